/*
 * Carries a table's cross-tab from its definition to its summary rows. Prepare comes first, then
 * InsertColumns once the first rule's query has been executed; ApplyRule and ProcessStaticRow read
 * the layout made there, so they need HasColumns(). A true result means that the run goes on, not
 * that the cross-tab works, which only `failed_` tells. The queries and matrices of rules that
 * allow summary rows are kept, so that static rows below the header can aggregate over them.
 */
#include "quillmark/engine/generator/crosstab/cross_tab_step.h"

#include "quillmark/engine/generator/crosstab/automatic_columns.h"
#include "quillmark/engine/generator/crosstab/column_insertion.h"
#include "quillmark/engine/generator/crosstab/declared_columns.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

TKXCrossTabStep::TKXCrossTabStep(const TKXCellFiller& filler)
    : filler_(filler), run_(filler.Run), cross_tab_(filler.Table.CrossTabulation) {}

TKXCrossTabStep::~TKXCrossTabStep() {
  for (; kept_query_count_ > 0; --kept_query_count_) run_.Session.Pop();
}

bool TKXCrossTabStep::Prepare(bool first_rule_is_valid) {
  if (!cross_tab_.HasLevels()) return true;
  if (!first_rule_is_valid) return Fail(kxrgeCrossTabNoRules);
  if (!cross_tab_.IsValid()) return Fail(kxrgeCrossTabInvalid);
  if (!cross_tab_.IsValidPosition()) return Fail(kxrgeCrossTabInvalidPosition);
  return cross_tab_.IsAutomatic() || TakeColumns(BuildDeclaredColumns(run_, filler_.Table));
}

bool TKXCrossTabStep::InsertColumns(const TKXDataQuery& first_query) {
  if (!cross_tab_.HasLevels()) return true;
  if (cross_tab_.IsAutomatic() && !CollectColumns(first_query)) return false;
  if (failed_) return true;
  // From here on HasColumns() is true. The layout refers to the tree, so `tree_` must stay in
  // place as long as the layout is used.
  layout_.emplace(cross_tab_, *tree_);
  return InsertCrossTabColumns(filler_, *tree_);
}

bool TKXCrossTabStep::CollectColumns(const TKXDataQuery& first_query) {
  failed_ = first_query.Processor->GetRecordCount() <= 0;
  if (failed_) return true;
  TKXReportTableItemInfo& table = filler_.Table;
  if (!TakeColumns(BuildAutomaticColumns(run_, table, first_query))) return false;
  if (failed_) {
    const int span = table.Cell(cross_tab_.FirstRow, cross_tab_.Column).ColSpan();
    table.DeleteCols(cross_tab_.Column, span);
  }
  return true;
}

void TKXCrossTabStep::FailUnlessInserted() { failed_ = cross_tab_.HasLevels() && !HasColumns(); }

bool TKXCrossTabStep::Fail(TKXReportGeneratorError code) {
  failed_ = true;
  return run_.ShowError(code, &filler_.Table);
}

bool TKXCrossTabStep::TakeColumns(TKXColumnTreeResult result) {
  tree_ = std::move(result.Tree);
  failed_ = tree_ == nullptr;
  if (failed_) return result.Proceed;
  // The table already has the template's columns: with a ColSpan of 2 and 12 columns in all, a
  // table of 5 grows to 15. The sum is made in 64 bits, as the total may lie just beyond `int`.
  const std::int64_t added = tree_->GetTotalColCount() - tree_->ColSpan;
  return filler_.Table.GetColCount() + added <= kMaxTableColumns ||
         Fail(kxrgeCrossTabTooManyTotalColumns);
}

TKXGeneratedRows TKXCrossTabStep::ApplyRule(TKXRowGenerationRule& rule, const TKXDataQuery& query,
                                            int row) {
  const auto matrix = std::make_shared<TKXCrossTabValues>();
  // Shared by the session's item and, when summary rows are allowed, by `matrices_`, through which
  // SetValueRange reaches it later.
  run_.Session.Top().CrossTabValuesIfc = matrix;
  if (rule.AllowSummaryRows) matrices_.push_back(matrix);
  return ApplyCrossTabRule(filler_, *layout_, rule, query, row, *matrix);
}

void TKXCrossTabStep::CloseQuery(const TKXRowGenerationRule& rule) {
  const bool keep = HasColumns() && rule.AllowSummaryRows;
  run_.Session.Pop(keep);
  if (keep) ++kept_query_count_;
}

bool TKXCrossTabStep::ProcessStaticRow(int row) {
  const TKXCellRange& header = layout_->Header();
  if (row >= header.EndRow() && kept_query_count_ > 0) return ProcessSummaryRow(row);
  SetValueRange(0, -1);
  // In header rows only the cells beside the cross-tab are filled here; other rows are filled
  // whole. Both have an empty range for aggregates.
  const bool is_header = row >= header.Row && row < header.EndRow();
  return is_header ? ProcessCellsBeside(filler_, *layout_, row)
                   : filler_.ProcessCells({row, 0, 1, filler_.Table.GetColCount()});
}

bool TKXCrossTabStep::ProcessSummaryRow(int row) {
  for (const TKXColumnBlock& block : layout_->Blocks()) {
    SetValueRange(block.FirstData, block.LastData);
    if (!filler_.ProcessCells(block.In({.Row = row}))) return false;
  }
  // Cells beside the blocks cover every data column, so the range is widened again.
  SetValueRange(0, layout_->DataCount() - 1);
  return ProcessCellsBeside(filler_, *layout_, row);
}

void TKXCrossTabStep::SetValueRange(int first_data, int last_data) {
  for (const auto& matrix : matrices_) matrix->SetRange(first_data, last_data);
}

}  // namespace quillmark
