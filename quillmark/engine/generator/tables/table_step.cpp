/*
 * Fills one table in a single pass: the valid rules are applied first, in the table's order, and
 * the rows they did not cover are processed afterwards. Rules add and remove rows while the pass
 * goes on, so a rule's own row number is turned into its current position through the shared
 * record of applied rules. The cell filler and the cross-tab helper are shared by rules and static
 * rows. A false result from a step ends the pass at once, while a table found pointless is deleted
 * only after the object working on it is gone.
 */
#include "quillmark/engine/generator/tables/table_step.h"

#include <algorithm>

#include "quillmark/engine/generator/crosstab/cross_tab_step.h"
#include "quillmark/engine/generator/tables/column_copies.h"
#include "quillmark/engine/generator/tables/row_generation.h"
#include "quillmark/engine/generator/tables/rule_application_info.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

void ApplyColorChangers(TKXReportTableItemInfo& table) {
  if (table.BackgroundColorChangers.IsEmpty()) return;
  table.ForEachCell([&](const TKXTableCellData&, int row, int col) {
    TKXReportTableCellData& cell = table.Cell(row, col);
    const TKXReportColorChangerItem* changer = cell.GetColorChanger();
    // A cell without a changer, or whose changer yields no color for its value, keeps the color
    // and opacity it has.
    if (const auto color = changer ? changer->GetColor(cell.ColorValue()) : std::nullopt) {
      cell.Color = color->Color;
      cell.Opacity = color->Opacity;
    }
  });
}

/// Applies the rules of one table, then fills the rows that they have left alone.
class TKXTableStep {
 public:
  TKXTableStep(TKXRunContext& run, TKXReportTableItemInfo& table)
      : run_(run),
        table_(table),
        filler_(run, table),
        cross_tab_(filler_),
        info_(0, table.GetRowCount()) {}

  bool Run() {
    if (!ValidateRules()) return false;
    // Validation keeps the order of the rules, so the table's first rule, if it is valid, stands
    // at the front. The cross-tab has to know, because only that rule's query is handed to
    // InsertColumns.
    if (!cross_tab_.Prepare(!valid_rules_.empty() && IsFirst(*valid_rules_.front()))) return false;
    for (TKXRowGenerationRule* rule : valid_rules_) {
      if (!ProcessRule(*rule)) return false;
      // Static rows and colors are skipped and Processed stays unset, since the caller is about to
      // delete the table.
      if (must_go_) return true;
    }
    if (!info_.ForEachStaticRow([this](int row) { return ProcessStaticRow(row); })) return false;
    // Comes after both the rules and the static rows, so that the cells of either kind are
    // covered.
    ApplyColorChangers(table_);
    table_.Processed = true;
    return true;
  }

  /// Whether a rule without records has made the table pointless.
  bool MustGo() const { return must_go_; }

 private:
  bool IsFirst(const TKXRowGenerationRule& rule) const {
    // Compares addresses, not contents, so two rules with equal settings are still told apart.
    return &rule == &table_.RowGenerationRules[0];
  }

  // A faulty rule is reported and left out, and the others still run. Only a false answer from
  // ShowError ends the run.
  bool ValidateRules() {
    for (TKXRowGenerationRule& rule : table_.RowGenerationRules) {
      const std::optional<TKXReportGeneratorError> problem = FindProblem(rule);
      if (!problem) valid_rules_.push_back(&rule);
      if (problem && !run_.ShowError(*problem, &rule)) return false;
    }
    return true;
  }

  std::optional<TKXReportGeneratorError> FindProblem(const TKXRowGenerationRule& rule) const {
    // Under a cross-tab with levels a rule may have no sub-rules at all, not even valid ones.
    const bool allows_sub_rules = !table_.CrossTabulation.HasLevels();
    if (!rule.IsValid() ||
        !(allows_sub_rules ? rule.AreSubRulesValid() : rule.SubRules.IsEmpty())) {
      return kxrgeRuleInvalidRange;
    }
    const auto overlaps = [&](const TKXRowGenerationRule* other) { return rule.Overlaps(*other); };
    // Looks only at rules already accepted, so the earlier of two overlapping rules wins. With
    // rules on rows 1-3, 3-5 and 5-6 the second is rejected, and the third is then accepted
    // because the second no longer counts.
    if (std::ranges::any_of(valid_rules_, overlaps)) return kxrgeRuleOverlaps;
    return std::nullopt;
  }

  bool ProcessRule(TKXRowGenerationRule& rule) {
    TKXDataQuery query = run_.CreateQuery(rule.DataQuery, &rule);
    // Without a processor the rule is skipped and not recorded as applied; Proceed decides whether
    // the run goes on.
    if (!query.Proceed || !query.Processor) return query.Proceed;
    // The columns come from the first rule's query. If a later rule finds them missing, the
    // cross-tab counts as failed, and the rule's rows are deleted before its query is executed.
    if (!IsFirst(rule)) cross_tab_.FailUnlessInserted();
    if (cross_tab_.Failed()) {
      DeleteRows(rule);
      return true;
    }
    run_.ShowExecutingQuery(&rule, nullptr);
    if (!run_.ExecuteQuery(query)) return query.Proceed;
    if (!run_.ExecuteScript(&rule.Script_OnStart)) return false;
    if (IsFirst(rule) && !cross_tab_.InsertColumns(query)) return false;

    // Read now because both paths below move the processor out of the query.
    const bool has_records = query.Processor->GetRecordCount() > 0;
    // The current row count is compared, not the original one. If a table of 5 rows has lost 2 to
    // an earlier rule, an empty rule of 3 rows covers all that is left, and the table is given up
    // instead of being emptied.
    if (!has_records && (rule.Essential || table_.GetRowCount() == rule.RowCount)) {
      return GiveUpTable(rule, query);
    }
    return ApplyRule(rule, query, has_records) && run_.ExecuteScript(&rule.Script_OnEnd);
  }

  bool GiveUpTable(TKXRowGenerationRule& rule, TKXDataQuery& query) {
    run_.Session.Push(std::move(query.Processor), &table_, nullptr, rule.Name);
    const TScopeExit pop([this] { run_.Session.Pop(); });
    ShowNoRecords(run_, rule);
    // The script runs while the query is still on the session. If it stops the run, must_go_ stays
    // false and the table is not deleted.
    must_go_ = run_.ExecuteScript(&rule.Script_OnEnd);
    return must_go_;
  }

  bool ApplyRule(TKXRowGenerationRule& rule, TKXDataQuery& query, bool has_records) {
    run_.Session.Push(std::move(query.Processor), &table_, nullptr, rule.Name);
    // Closes the query on each way out of this method, including the early return for deleted
    // rows.
    const TScopeExit pop([&] { cross_tab_.CloseQuery(rule); });
    if (!has_records) ShowNoRecords(run_, rule);
    if (!has_records || cross_tab_.Failed()) {
      DeleteRows(rule);
      return true;
    }
    const TKXGeneratedRows rows = GenerateRows(rule, query, info_.GetActualRow(rule.FirstRow));
    // An empty result means that the run stops, and nothing is recorded then. A result of zero
    // rows is still recorded.
    if (rows) info_.AddApplied(rule, *rows);
    return rows.has_value();
  }

  TKXGeneratedRows GenerateRows(TKXRowGenerationRule& rule, const TKXDataQuery& query, int row) {
    // Cross-tab columns take precedence: when they exist, CopyColCount is not looked at.
    if (cross_tab_.HasColumns()) return cross_tab_.ApplyRule(rule, query, row);
    if (rule.CopyColCount > 0) return GenerateRuleRecordsInCopies(filler_, rule, query, row);
    return GenerateRuleRecords(filler_, rule, query, {row, 0, rule.RowCount, table_.GetColCount()});
  }

  void DeleteRows(const TKXRowGenerationRule& rule) {
    table_.DeleteRows(info_.GetActualRow(rule.FirstRow), rule.RowCount);
    // Recorded with zero rows, so that later calls of GetActualRow can allow for the rows that are
    // gone.
    info_.AddApplied(rule, 0);
  }

  bool ProcessStaticRow(int row) {
    if (cross_tab_.HasColumns()) return cross_tab_.ProcessStaticRow(row);
    return filler_.ProcessCells({row, 0, 1, table_.GetColCount()});
  }

  TKXRunContext& run_;
  TKXReportTableItemInfo& table_;
  TKXCellFiller filler_;
  // Must stay declared after filler_, which its constructor receives: members are initialized in
  // the order of declaration.
  TKXCrossTabStep cross_tab_;
  TKXRuleApplicationInfo info_;
  std::vector<TKXRowGenerationRule*> valid_rules_;
  bool must_go_ = false;
};

}  // namespace

bool ProcessReportTable(TKXRunContext& run, TKXReportTableItemInfo& table, TKXEnumStep& step) {
  step.Descend = false;
  {
    // The inner block ends the life of this object, which holds references to the table, before
    // the table is deleted below.
    TKXTableStep table_step(run, table);
    if (!table_step.Run()) return false;
    if (!table_step.MustGo()) return true;
  }
  table.GetParentData()->DeleteItems(step.ItemNo, 1);
  step.StopItem = true;
  return true;
}

}  // namespace quillmark
