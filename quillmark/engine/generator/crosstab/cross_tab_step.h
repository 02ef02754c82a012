#pragma once

#include "quillmark/engine/generator/crosstab/cross_tab_rows.h"

namespace quillmark {

/// The cross-tab of a table that is being filled. Without levels it neither fails nor gets columns.
class TKXCrossTabStep {
 public:
  explicit TKXCrossTabStep(const TKXCellFiller& filler);
  TKXCrossTabStep(const TKXCrossTabStep&) = delete;
  TKXCrossTabStep& operator=(const TKXCrossTabStep&) = delete;
  /// Closes the queries that were kept for summary rows.
  ~TKXCrossTabStep();

  /// Checks the definition, and finds the columns unless they come from the first rule's records.
  bool Prepare(bool first_rule_is_valid);
  /// Widens the table, when the first rule's query has been executed.
  bool InsertColumns(const TKXDataQuery& first_query);
  /// For the later rules: if the first one could not be run, they have no columns to fill.
  void FailUnlessInserted();

  /// The rules of a failed cross-tab are deleted instead of applied.
  bool Failed() const { return failed_; }
  bool HasColumns() const { return layout_.has_value(); }

  /// The rule's query is the session's innermost, and has records.
  TKXGeneratedRows ApplyRule(TKXRowGenerationRule& rule, const TKXDataQuery& query, int row);
  /// Pops the rule's query, or keeps it as finished if summary rows may need its values.
  void CloseQuery(const TKXRowGenerationRule& rule);
  /// Fills a row that belongs to no rule; below the header it is a summary row.
  bool ProcessStaticRow(int row);

 private:
  /// From the records. Those that give no columns cost the table the template's columns as well.
  bool CollectColumns(const TKXDataQuery& first_query);
  bool Fail(TKXReportGeneratorError code);
  bool TakeColumns(TKXColumnTreeResult result);
  bool ProcessSummaryRow(int row);
  void SetValueRange(int first_data, int last_data);

  const TKXCellFiller& filler_;
  TKXRunContext& run_;
  const TKXCrossTab& cross_tab_;
  bool failed_ = false;
  std::unique_ptr<TKXCrossTabColumn> tree_;
  std::optional<TKXCrossTabLayout> layout_;
  std::vector<std::shared_ptr<TKXCrossTabValues>> matrices_;
  int kept_query_count_ = 0;
};

}  // namespace quillmark
