#pragma once

#include "quillmark/engine/model/cross_tab.h"
#include "quillmark/engine/model/report_cell.h"
#include "quillmark/engine/model/row_generation_rule.h"
#include "quillmark/engine/visualizers/color_changer.h"
#include "quillmark/engine/visualizers/value_visualizer.h"
#include "quillmark/platform/document/tables/table.h"

namespace quillmark {

inline constexpr int kxsReportTable = -61;

/// A table that a run fills from data:
///
///     auto& table = document.AddItem(std::make_unique<TKXReportTableItemInfo>(2, 1));
///     table.Cell(0, 0).SetText(u"Product");
///     table.Cell(1, 0).SetText(u"{name}");
///     auto& rule = table.RowGenerationRules.Add();
///     rule.DataQuery = u"select name from products";
///     rule.FirstRow = 1;
class TKXReportTableItemInfo final : public TKXTableItemInfo {
 public:
  explicit TKXReportTableItemInfo(int row_count = 0, int col_count = 0);
  /// Keeps the identifiers of visualizers and color changers, and selects nothing.
  TKXReportTableItemInfo(const TKXReportTableItemInfo& other);

  // What an editor has selected is drawn with an outline. A rule unselects itself when it goes.
  const TKXRowGenerationCustomRule* SelectedRule = nullptr;
  bool CrossTabSelected = false;

  TKXRowGenerationRules RowGenerationRules{this};
  TKXCrossTab CrossTabulation{this};
  /// Lines of name=value. In the table's rules they hide the generator's variables.
  TStringList Variables;
  TKXReportValueVisualizers BackgroundVisualizers{this};
  TKXReportColorChangers BackgroundColorChangers{this};
  bool QueriesVisible = false;  ///< Only stored, for editors.
  /// Set when a run has finished the table: highlights are off and visualizers draw values.
  bool Processed = false;

  /// `GetCells`, with the cell's own type.
  TKXReportTableCellData* ReportCells(int row, int col) {
    return static_cast<TKXReportTableCellData*>(GetCells(row, col));
  }
  const TKXReportTableCellData* ReportCells(int row, int col) const {
    return static_cast<const TKXReportTableCellData*>(GetCells(row, col));
  }
  /// The cell that covers the position.
  TKXReportTableCellData& Cell(int row, int col) {
    return static_cast<TKXReportTableCellData&>(TKXTableItemInfo::Cell(row, col));
  }
  const TKXReportTableCellData& Cell(int row, int col) const {
    return static_cast<const TKXReportTableCellData&>(TKXTableItemInfo::Cell(row, col));
  }

  // Changes that an editor can undo, a step each. Outside an editor they are simply made.

  void SetRowGenerationRules(const TKXRowGenerationRules& rules);
  /// Takes the objects of the lines away from `variables`.
  void SetVariables(TStringList& variables);
  /// This and the next keep the identifiers that the items have in the given collection.
  void SetBackgroundVisualizers(const TKXReportValueVisualizers& visualizers);
  void SetBackgroundColorChangers(const TKXReportColorChangers& color_changers);
  /// Null removes the cross-tab.
  void SetCrossTabulation(const TKXCrossTab* cross_tab);

  void SetCellDataQuery(std::u16string_view query, int row, int col);
  void SetCellName(std::u16string_view name, int row, int col);
  void SetCellHighlightColor(TAlphaColor color, int row, int col);
  void SetCellVisualizer(TKXValueVisualizerId id, int row, int col);
  void SetCellColorChanger(TKXValueVisualizerId id, int row, int col);

  /// From a report table it also takes all of the above, except visualizers and color changers.
  void AssignProperties(const TKXTableItemInfo& source) override;

  std::unique_ptr<TKXTableItemFormattingInfo> CreateFormattingInfo() const override;
  void AfterFormatting(TKXTableItemFormattingInfo& formatting) const override;
  void AfterPageSplitting(TKXTableItemFormattingInfo& formatting,
                          std::span<const TKXTablePart> parts) const override;
  void AfterDrawCellBackground(const TKXPaintContext& context, const TRectF& rect, int row, int col,
                               const TKXTableItemFormattingInfo& formatting) const override;

  /// Highlights show in a template whose document object asks for them.
  bool BeginDraw(bool plain) const override;
  void DrawExtraInCell(const TKXPaintContext& context, const TRectF& rect, int row,
                       int col) const override;
  void DrawExtra(const TKXPaintContext& context, TPointF corner, const TKXTablePart& part,
                 const TKXTableItemFormattingInfo& formatting) const override;

  bool HasSecondCellBackgrounds() const override { return !BackgroundVisualizers.IsEmpty(); }
  std::optional<TKXCellBackgroundImage> GetSecondCellBackgroundImage(
      int row, int col, const TKXTableItemFormattingInfo& formatting) const override;

  std::unique_ptr<TCustomKXItemInfo> Clone() const override;
  void ConvertToDifferentUnits(const TKXStyle& style, TKXStyleUnits old_units,
                               TKXStyleUnits new_units, bool recursive) override;
  void DefineProperties(TFiler& filer) override;

 private:
  /// Throws `EInvalidCast` unless the source is a report cell.
  void DoAssignCellAttributes(int row, int col, const TKXTableCellData& source, bool include_size,
                              int div_col_span, int div_row_span) override;
  void AssignReportProperties(const TKXReportTableItemInfo& source);
};

}  // namespace quillmark
