/*
 * Repeats a rule's template rows for its records and fills each copy, going down into sub-rules.
 * GenerateRuleRecords hands each copy to FillRecord, which fills plain cells directly or lets
 * TKXNestedRules apply the sub-rules, and these call GenerateRuleRecords again with their own
 * query pushed on the session. Row counts come back up so that the caller knows where the next
 * rows begin; an empty result stops the run, while 0 means that the rows were deleted.
 */
#include "quillmark/engine/generator/tables/row_generation.h"

#include "quillmark/engine/generator/tables/rule_application_info.h"
#include "quillmark/engine/generator/tables/side_cells.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

/// Fills one record's copy of a rule that has sub-rules.
class TKXNestedRules {
 public:
  TKXNestedRules(const TKXCellFiller& filler, const TKXCellRange& scope)
      : filler_(filler),
        run_(filler.Run),
        scope_(scope),
        info_(scope.Row, scope.RowCount),
        left_(filler.Table),
        right_(filler.Table) {}

  TKXGeneratedRows Apply(TKXRowGenerationNestedRules& rules) {
    const TKXRowGenerationNestedRule* previous = nullptr;
    for (TKXRowGenerationNestedRule& rule : rules) {
      // Joining needs template rows that touch: a rule with FirstRow 1 and RowCount 2 ends at 3,
      // so only a rule that starts at row 3 follows it.
      const bool follows = previous && previous->EndRow() == rule.FirstRow;
      if (!ApplyRule(rule, follows && rule.MergeWithPrevious)) return {};
      previous = &rule;
    }
    // The rows outside the applied sub-rules come last, when the sub-rules' queries are closed and
    // the parent's record is innermost again.
    const bool proceed = info_.ForEachStaticRow([this](int row) {
      return filler_.ProcessCells({row, scope_.Col, 1, scope_.ColCount});
    });
    return proceed ? TKXGeneratedRows(info_.GetRowCount()) : std::nullopt;
  }

 private:
  // True means that the run goes on, not that the rule was applied. If its query fails, AddApplied
  // is not reached, and its template rows are filled as static rows from the parent's record.
  bool ApplyRule(TKXRowGenerationNestedRule& rule, bool joins) {
    TKXDataQuery query = run_.CreateQuery(rule.DataQuery, &rule);
    if (!query.Proceed || !query.Processor) return query.Proceed;
    run_.ShowExecutingQuery(&rule, nullptr);
    if (!run_.ExecuteQuery(query)) return query.Proceed;

    // FirstRow counts from the top of the parent's template and must be translated, as earlier
    // sub-rules may have moved the rows. With 6 columns from column 0, 1 skipped left and 2 right,
    // the band is columns 1 to 3 and the right side starts at 4.
    const TKXCellRange band{info_.GetActualRow(rule.FirstRow), scope_.Col + rule.SkipLeftColCount,
                            rule.RowCount,
                            scope_.ColCount - rule.SkipLeftColCount - rule.SkipRightColCount};
    left_.Begin({band.Row, scope_.Col, band.RowCount, rule.SkipLeftColCount}, joins);
    right_.Begin({band.Row, band.EndCol(), band.RowCount, rule.SkipRightColCount}, joins);

    const TKXGeneratedRows rows = GenerateRows(rule, query, band);
    if (!rows) return false;
    info_.AddApplied(rule, *rows);
    return FillSides(*rows);
  }

  TKXGeneratedRows GenerateRows(TKXRowGenerationNestedRule& rule, TKXDataQuery& query,
                                const TKXCellRange& band) {
    const auto& context =
        run_.Session.Push(std::move(query.Processor), &filler_.Table, nullptr, rule.Name);
    const TScopeExit pop([this] { run_.Session.Pop(); });
    if (context.QueryProcessor->GetRecordCount() <= 0) {
      // This must happen while the query is still pushed, because the progress level is taken from
      // the session's count.
      ShowNoRecords(run_, rule);
      filler_.Table.DeleteRows(band.Row, band.RowCount);
      return 0;
    }
    if (!rule.SubRules.IsEmpty()) {
      left_.Save();
      right_.Save();
    }
    return GenerateRuleRecords(filler_, rule, query, band);
  }

  /// The sub-rule's query is closed by now, so the side cells see the parent's record.
  bool FillSides(int row_count) {
    for (TKXSideCells* side : {&left_, &right_}) {
      if (!filler_.ProcessCells(side->Merge(row_count))) return false;
      side->JoinPrevious();
    }
    return true;
  }

  const TKXCellFiller& filler_;
  TKXRunContext& run_;
  TKXCellRange scope_;
  TKXRuleApplicationInfo info_;
  TKXSideCells left_;
  TKXSideCells right_;
};

TKXGeneratedRows FillRecord(const TKXCellFiller& filler, TKXRowGenerationCustomRule& rule,
                            const TKXCellRange& cells) {
  if (!rule.SubRules.IsEmpty()) return TKXNestedRules(filler, cells).Apply(rule.SubRules);
  return filler.ProcessCells(cells) ? TKXGeneratedRows(cells.RowCount) : std::nullopt;
}

}  // namespace

TKXGeneratedRows GenerateRuleRecords(const TKXCellFiller& filler, TKXRowGenerationCustomRule& rule,
                                     const TKXDataQuery& query, const TKXCellRange& band) {
  TKXRuleRecords records(filler.Run, rule, query);
  std::optional<TKXCellTemplate> row_template;
  // The copy must be taken before the first record fills the band, since the later records start
  // from it.
  if (records.Count() > 1) row_template.emplace(filler.Table, band);

  // Rows are made as records arrive, so a wrong count costs no memory and leaves no empty rows.
  TKXCellRange cells = band;
  // The first record uses the template rows themselves. With a band of 2 rows at row 4, a first
  // record that grows to 3 rows puts the next copy at row 7; if that one keeps 2 rows, Finish gets
  // row 4 and 5 rows.
  const bool proceed = records.Run(
      [&](int rec_no) {
        if (rec_no > 0) row_template->InsertAt(cells.Row);
      },
      [&] {
        const TKXGeneratedRows rows = FillRecord(filler, rule, cells);
        cells.Row += rows.value_or(0);
        return rows.has_value();
      });
  return proceed ? records.Finish(band.Row, cells.Row - band.Row) : std::nullopt;
}

}  // namespace quillmark
