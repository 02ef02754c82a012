// The changes to a report table that an editor can undo.

#include <optional>

#include "quillmark/engine/model/report_table.h"
#include "quillmark/platform/document/undo.h"

namespace quillmark {
namespace {

// How each part of a table passes between the table and an undo record.

void Transfer(const TPersistent& from, TPersistent& to) { to.Assign(from); }

void Transfer(const TKXReportCustomValueVisualizerCollection& from,
              TKXReportCustomValueVisualizerCollection& to) {
  to.AssignWithId(from);
}

/// Both lists end with the lines; only `to` has their objects.
void Transfer(TStringList& from, TStringList& to) {
  to = std::move(from);
  from = to;
}

/// Keeps one part of a report table as it was before a change.
template <typename Part, Part TKXReportTableItemInfo::*kMember>
class TKXUndoModifyTablePart final : public TKXUndoModifyItemProps {
 public:
  template <typename Value>
  static void Change(TKXReportTableItemInfo& table, Value& value) {
    // A part set to itself stays as it is, with the objects of its variables: such a change, and
    // its undo and redo, keep nothing and restore nothing.
    const bool unchanged = &value == &(table.*kMember);
    if (table.IsInEditor()) {
      auto record = std::make_unique<TKXUndoModifyTablePart>();
      if (!unchanged) Transfer(table.*kMember, record->kept_.emplace());
      table.AddTableUndoInfo(std::move(record));
    }
    if (!unchanged) Transfer(value, table.*kMember);
    table.Changed();
  }

  void Undo(TCustomKXData& data) override {
    auto* table = data.GetItem(ItemNo).template As<TKXReportTableItemInfo>();
    if (!table) throw EInvalidCast("The item is not a report table");
    if (kept_) {
      Change(*table, *kept_);
    } else {
      Change(*table, table->*kMember);
    }
  }

 private:
  std::optional<Part> kept_;  ///< None when the change set the part to itself.
};

using TKXUndoModifyRowGenerationRules =
    TKXUndoModifyTablePart<TKXRowGenerationRules, &TKXReportTableItemInfo::RowGenerationRules>;
using TKXUndoModifyVariables =
    TKXUndoModifyTablePart<TStringList, &TKXReportTableItemInfo::Variables>;
using TKXUndoModifyVisualizers =
    TKXUndoModifyTablePart<TKXReportValueVisualizers,
                           &TKXReportTableItemInfo::BackgroundVisualizers>;
using TKXUndoModifyColorChangers =
    TKXUndoModifyTablePart<TKXReportColorChangers,
                           &TKXReportTableItemInfo::BackgroundColorChangers>;
using TKXUndoModifyCrossTab =
    TKXUndoModifyTablePart<TKXCrossTab, &TKXReportTableItemInfo::CrossTabulation>;

}  // namespace

void TKXReportTableItemInfo::SetRowGenerationRules(const TKXRowGenerationRules& rules) {
  TKXUndoModifyRowGenerationRules::Change(*this, rules);
}

void TKXReportTableItemInfo::SetVariables(TStringList& variables) {
  TKXUndoModifyVariables::Change(*this, variables);
}

void TKXReportTableItemInfo::SetBackgroundVisualizers(
    const TKXReportValueVisualizers& visualizers) {
  TKXUndoModifyVisualizers::Change(*this, visualizers);
}

void TKXReportTableItemInfo::SetBackgroundColorChangers(
    const TKXReportColorChangers& color_changers) {
  TKXUndoModifyColorChangers::Change(*this, color_changers);
}

void TKXReportTableItemInfo::SetCrossTabulation(const TKXCrossTab* cross_tab) {
  const TKXCrossTab none;
  TKXUndoModifyCrossTab::Change(*this, cross_tab ? *cross_tab : none);
}

void TKXReportTableItemInfo::SetCellDataQuery(std::u16string_view query, int row, int col) {
  SetCellStrProperty("DataQuery", query, row, col);
}

void TKXReportTableItemInfo::SetCellName(std::u16string_view name, int row, int col) {
  SetCellStrProperty("Name", name, row, col);
}

void TKXReportTableItemInfo::SetCellHighlightColor(TAlphaColor color, int row, int col) {
  SetCellIntProperty("HighlightColor", color, row, col);
}

void TKXReportTableItemInfo::SetCellVisualizer(TKXValueVisualizerId id, int row, int col) {
  SetCellIntProperty("VisualizerId", id, row, col);
}

void TKXReportTableItemInfo::SetCellColorChanger(TKXValueVisualizerId id, int row, int col) {
  SetCellIntProperty("ColorChangerId", id, row, col);
}

void TKXReportTableItemInfo::DoAssignCellAttributes(int row, int col,
                                                    const TKXTableCellData& source,
                                                    bool include_size, int div_col_span,
                                                    int div_row_span) {
  TKXTableItemInfo::DoAssignCellAttributes(row, col, source, include_size, div_col_span,
                                           div_row_span);
  const auto* report_cell = dynamic_cast<const TKXReportTableCellData*>(&source);
  if (!report_cell) throw EInvalidCast("The cell is not a report cell");
  SetCellDataQuery(report_cell->DataQuery(), row, col);
  SetCellVisualizer(report_cell->VisualizerId(), row, col);
  SetCellColorChanger(report_cell->ColorChangerId(), row, col);
  SetCellHighlightColor(report_cell->HighlightColor(), row, col);
}

}  // namespace quillmark
