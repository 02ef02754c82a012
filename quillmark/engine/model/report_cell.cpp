#include "quillmark/engine/model/report_cell.h"

#include "quillmark/engine/model/report_table.h"
#include "quillmark/engine/model/report_table_formatting.h"

namespace quillmark {

template class TPooled<TKXReportTableCellData>;

static_assert(sizeof(TKXReportTableCellData) <= 56, "a large report holds millions of cells");

TKXReportTableItemInfo* TKXReportTableCellData::GetReportTable() const {
  // Only report tables create report cells, and pasting keeps a table's own class of cells.
  return static_cast<TKXReportTableItemInfo*>(GetTable());
}

TKXReportCustomValueVisualizer* TKXReportTableCellData::GetVisualizer() const {
  if (VisualizerId() < 0 || !GetTable()) return nullptr;
  return GetReportTable()->BackgroundVisualizers.FindItemById(VisualizerId());
}

TKXReportColorChangerItem* TKXReportTableCellData::GetColorChanger() const {
  if (ColorChangerId() < 0 || !GetTable()) return nullptr;
  return GetReportTable()->BackgroundColorChangers.FindItemById(ColorChangerId());
}

std::unique_ptr<TKXTableCellData> TKXReportTableCellData::Clone() const {
  return std::make_unique<TKXReportTableCellData>(*this);
}

void TKXReportTableCellData::AssignAttributesFrom(const TKXTableCellData& cell, bool include_size,
                                                  int div_col_span, int div_row_span) {
  TKXTableCellData::AssignAttributesFrom(cell, include_size, div_col_span, div_row_span);
  if (const auto* source = dynamic_cast<const TKXReportTableCellData*>(&cell)) {
    if (source->shared_->values == shared_->values) {
      shared_ = source->shared_;
    } else if (source->shared_->attributes != shared_->attributes) {
      shared_.Edit().attributes = source->shared_->attributes;
    }
  }
}

void TKXReportTableCellData::ResetProperties() {
  Attributes reset{.data_query = DataQuery(), .name = Name()};
  if (reset != shared_->attributes) shared_.Edit().attributes = std::move(reset);
  TKXTableCellData::ResetProperties();
}

void TKXReportTableCellData::DefineProperties(TFiler& filer) {
  TKXTableCellData::DefineProperties(filer);

  // Copies are listed, so that what is shared stays shared unless it changes.
  Attributes attributes = shared_->attributes;
  Variant value = Value();
  filer.Property("DataQuery", attributes.data_query);
  filer.Property("Name", attributes.name);
  if (filer.Property("Value", value) && value != Value()) SetValue(std::move(value));
  filer.Property("VisualizerId", attributes.visualizer_id, kNoVisualizerId);
  filer.Property("ColorChangerId", attributes.color_changer_id, kNoVisualizerId);
  filer.Color("HighlightColor", attributes.highlight_color, kDefaultHighlightColor);
  if (attributes != shared_->attributes) shared_.Edit().attributes = std::move(attributes);
}

void TKXReportTableCellData::DrawExtraBackground(const TKXPaintContext& context, const TRectF& rect,
                                                 const TKXTableItemFormattingInfo& formatting,
                                                 int local_page_no) const {
  const TKXReportCustomValueVisualizer* visualizer = GetVisualizer();
  if (!visualizer || local_page_no > 1) return;
  visualizer->DisplayValue(
      context.Graphics, Value(), context.Style,
      {.Rect = rect,
       .MinCellSize = TKXReportTableItemFormattingInfo::Of(formatting).SizeFor(*visualizer),
       .Resolution = context.Resolution,
       .DrawingMode = GetReportTable()->Processed ? kxrdmValue : kxrdmDesign});
}

}  // namespace quillmark
