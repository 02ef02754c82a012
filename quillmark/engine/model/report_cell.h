#pragma once

#include "quillmark/engine/visualizers/visualizer_base.h"
#include "quillmark/platform/document/tables/cell.h"
#include "quillmark/platform/runtime/block_pool.h"

namespace quillmark {

class TKXReportColorChangerItem;
class TKXReportCustomValueVisualizer;
class TKXReportTableItemInfo;

/// A cell of a report table. Its copies share their attributes, and a cell that has neither
/// attributes nor values allocates nothing for them.
class TKXReportTableCellData final : public TKXTableCellData,
                                     public TPooled<TKXReportTableCellData> {
 public:
  static constexpr TAlphaColor kDefaultHighlightColor = 0xFF89C541;

  TKXReportTableCellData() = default;

  /// When there is one, a run repeats the cell's content for each of its records.
  const TKXUnicodeString& DataQuery() const { return shared_->attributes.data_query; }
  void SetDataQuery(std::u16string_view query) { shared_.Edit().attributes.data_query = query; }

  /// By which fields address the cell's query: `{Name:Field}`.
  const TKXUnicodeString& Name() const { return shared_->attributes.name; }
  void SetName(std::u16string_view name) { shared_.Edit().attributes.name = name; }

  /// Shows, in a template, that the cell has a query.
  TAlphaColor HighlightColor() const { return shared_->attributes.highlight_color; }
  void SetHighlightColor(TAlphaColor color) { shared_.Edit().attributes.highlight_color = color; }

  TKXValueVisualizerId VisualizerId() const { return shared_->attributes.visualizer_id; }
  void SetVisualizerId(TKXValueVisualizerId id) { shared_.Edit().attributes.visualizer_id = id; }

  TKXValueVisualizerId ColorChangerId() const { return shared_->attributes.color_changer_id; }
  void SetColorChangerId(TKXValueVisualizerId id) {
    shared_.Edit().attributes.color_changer_id = id;
  }

  // What the identifiers refer to in the cell's table; null when they refer to nothing.
  TKXReportCustomValueVisualizer* GetVisualizer() const;
  TKXReportColorChangerItem* GetColorChanger() const;

  // What a run has computed for the visualizer and for the color changer. Only the first is stored.
  const Variant& Value() const { return shared_->values.value; }
  void SetValue(Variant value) { shared_.Edit().values.value = std::move(value); }
  const Variant& ColorValue() const { return shared_->values.color_value; }
  void SetColorValue(Variant value) { shared_.Edit().values.color_value = std::move(value); }

  /// Null for a cell in no table.
  TKXReportTableItemInfo* GetReportTable() const;

  std::unique_ptr<TKXTableCellData> Clone() const override;
  /// From a report cell it also takes the attributes above, but not the values.
  void AssignAttributesFrom(const TKXTableCellData& cell, bool include_size, int div_col_span,
                            int div_row_span) override;
  /// Data query, name and values stay.
  void ResetProperties() override;
  void DefineProperties(TFiler& filer) override;

  bool HasExtraBackground() const override { return GetVisualizer() != nullptr; }
  void DrawExtraBackground(const TKXPaintContext& context, const TRectF& rect,
                           const TKXTableItemFormattingInfo& formatting,
                           int local_page_no) const override;

 private:
  struct Attributes {
    TKXUnicodeString data_query;
    TKXUnicodeString name;
    TKXValueVisualizerId visualizer_id = kNoVisualizerId;
    TKXValueVisualizerId color_changer_id = kNoVisualizerId;
    TAlphaColor highlight_color = kDefaultHighlightColor;

    bool operator==(const Attributes&) const = default;
  };
  struct Values {
    Variant value;
    Variant color_value;

    bool operator==(const Values&) const = default;
  };
  /// One pointer for both: most cells share both with the template's cell.
  struct Shared {
    Attributes attributes;
    Values values;
  };

  TSharedValue<Shared> shared_;
};

extern template class TPooled<TKXReportTableCellData>;

}  // namespace quillmark
