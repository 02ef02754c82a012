/*
 * Copies, stores, measures and draws a table that a run fills from data. Formatting creates a
 * record of this table's own type, the two methods that follow formatting and page splitting fill
 * it with a size for each visualizer, and the background picture of a cell is made from that size.
 * Highlights are separate: BeginDraw decides whether they are wanted, and the two DrawExtra
 * methods paint them.
 */
#include "quillmark/engine/model/report_table.h"

#include <algorithm>

#include "quillmark/engine/model/highlights.h"
#include "quillmark/engine/model/report_doc_object.h"
#include "quillmark/engine/model/report_table_formatting.h"
#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

// The base class makes its cells with this function. The static casts in Cell and ReportCells rely
// on it, since they do not check the type.
std::unique_ptr<TKXTableCellData> CreateReportCell() {
  return std::make_unique<TKXReportTableCellData>();
}

}  // namespace

TKXReportTableItemInfo::TKXReportTableItemInfo(int row_count, int col_count)
    : TKXTableItemInfo(kxsReportTable, CreateReportCell, row_count, col_count) {}

// Cells refer to visualizers and color changers by identifier, so these two collections are copied
// with their identifiers. With new ones, the copied cells could point to the wrong item or to
// none.
TKXReportTableItemInfo::TKXReportTableItemInfo(const TKXReportTableItemInfo& other)
    : TKXTableItemInfo(other) {
  AssignReportProperties(other);
  BackgroundVisualizers.AssignWithId(other.BackgroundVisualizers);
  BackgroundColorChangers.AssignWithId(other.BackgroundColorChangers);
}

std::unique_ptr<TCustomKXItemInfo> TKXReportTableItemInfo::Clone() const {
  return std::make_unique<TKXReportTableItemInfo>(*this);
}

void TKXReportTableItemInfo::AssignProperties(const TKXTableItemInfo& source) {
  const auto* report_table = source.As<TKXReportTableItemInfo>();
  // Any other kind of table supplies only the base properties. A table assigned to itself skips
  // this part.
  if (report_table && report_table != this) AssignReportProperties(*report_table);
  TKXTableItemInfo::AssignProperties(source);
}

// Shared by the copy constructor and AssignProperties. It leaves out visualizers and color
// changers, which the constructor copies itself.
void TKXReportTableItemInfo::AssignReportProperties(const TKXReportTableItemInfo& source) {
  Variables = source.Variables;
  RowGenerationRules.Assign(source.RowGenerationRules);
  CrossTabulation.Assign(source.CrossTabulation);
  QueriesVisible = source.QueriesVisible;
  Processed = source.Processed;
}

void TKXReportTableItemInfo::ConvertToDifferentUnits(const TKXStyle& style, TKXStyleUnits old_units,
                                                     TKXStyleUnits new_units, bool recursive) {
  TKXTableItemInfo::ConvertToDifferentUnits(style, old_units, new_units, recursive);
  // The base class knows nothing of the visualizers, so they are converted here with the same
  // style and units.
  for (TKXReportCustomValueVisualizer& visualizer : BackgroundVisualizers) {
    visualizer.ConvertToDifferentUnits(style, old_units, new_units);
  }
}

// The strings are the names given to the filer and need not match the fields, as the last one
// shows. The selection is left out, being a state of the editor and not of the table.
void TKXReportTableItemInfo::DefineProperties(TFiler& filer) {
  TKXTableItemInfo::DefineProperties(filer);
  filer.Property("RowGenerationRules", RowGenerationRules);
  filer.Property("Variables", Variables);
  filer.Property("BackgroundColorChangers", BackgroundColorChangers);
  filer.Object("CrossTabulation", CrossTabulation);
  filer.Property("QueriesVisible", QueriesVisible, false);
  filer.Property("Processed", Processed, false);
  filer.Property("BackgroundVisualizersProp", BackgroundVisualizers);
}

// The type must stay the one that the next two methods cast to; with another, their reference
// casts would throw std::bad_cast.
std::unique_ptr<TKXTableItemFormattingInfo> TKXReportTableItemInfo::CreateFormattingInfo() const {
  return std::make_unique<TKXReportTableItemFormattingInfo>();
}

void TKXReportTableItemInfo::AfterFormatting(TKXTableItemFormattingInfo& formatting) const {
  dynamic_cast<TKXReportTableItemFormattingInfo&>(formatting).MeasureCells(*this);
}

void TKXReportTableItemInfo::AfterPageSplitting(TKXTableItemFormattingInfo& formatting,
                                                std::span<const TKXTablePart> parts) const {
  dynamic_cast<TKXReportTableItemFormattingInfo&>(formatting).MeasurePieces(*this, parts);
}

void TKXReportTableItemInfo::AfterDrawCellBackground(
    const TKXPaintContext& context, const TRectF& rect, int row, int col,
    const TKXTableItemFormattingInfo& formatting) const {
  Cell(row, col).DrawExtraBackground(context, rect, formatting, 1);
}

std::optional<TKXCellBackgroundImage> TKXReportTableItemInfo::GetSecondCellBackgroundImage(
    int row, int col, const TKXTableItemFormattingInfo& formatting) const {
  const TKXReportTableCellData& cell = Cell(row, col);
  const TKXReportCustomValueVisualizer* visualizer = cell.GetVisualizer();
  if (!visualizer) return std::nullopt;
  // This is the room shared by all cells of the visualizer, not the size of this cell.
  const TSizeF room = TKXReportTableItemFormattingInfo::Of(formatting).SizeFor(*visualizer);
  // The size is worked out before any bitmap exists, so a picture that exceeds kMaxExportSize in
  // either direction costs no memory. MakeBitmap gets the same room, style and resolution, so that
  // the test applies to what it makes.
  const TSizeF size = visualizer->GetContentSize(room, cell.GetStyle(), kStandardPixelsPerInch);
  if (size.Width > kMaxExportSize || size.Height > kMaxExportSize) return std::nullopt;
  const TBitmap bitmap =
      visualizer->MakeBitmap(room, cell.Value(), cell.GetStyle(), kStandardPixelsPerInch);
  if (bitmap.IsEmpty()) return std::nullopt;
  // A visualizer keeps whatever ordinals a file gives it.
  return TKXCellBackgroundImage{bitmap.ToPicture(),
                                std::clamp(visualizer->HAlign, kxchLeft, kxchRight),
                                std::clamp(visualizer->VAlign, kxcvTop, kxcvBottom)};
}

bool TKXReportTableItemInfo::BeginDraw(bool plain) const {
  // A table without parent data belongs to no document, so there are no settings to consult.
  if (plain || Processed || !GetParentData()) return false;
  const TKanthexKXData* root = GetParentData()->GetAbsoluteRootData();
  // Looks the object up without creating it, because drawing must not change the document. A
  // document without one shows no highlights.
  const auto* settings = root ? root->DocObjects.Find<TKXReportDocObject>() : nullptr;
  return settings && settings->HighlightRules;
}

void TKXReportTableItemInfo::DrawExtraInCell(const TKXPaintContext& context, const TRectF& rect,
                                             int row, int col) const {
  const TKXReportTableCellData& cell = Cell(row, col);
  // Only a cell with a query of its own is filled here.
  if (!cell.DataQuery().empty()) FillHighlight(context.Graphics, rect, cell.HighlightColor());
}

void TKXReportTableItemInfo::DrawExtra(const TKXPaintContext& context, TPointF corner,
                                       const TKXTablePart& part,
                                       const TKXTableItemFormattingInfo& formatting) const {
  // The painter is a temporary, so nothing carries over from one part to the next.
  TKXHighlightPainter(*this, context.Graphics, corner, part, formatting).Paint();
}

}  // namespace quillmark
