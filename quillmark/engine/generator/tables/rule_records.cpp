/*
 * Wraps the records of a rule in progress reports, scripts and events, and handles queries whose
 * record count is unknown or zero. Run reports the start and Finish the end, so Finish belongs
 * after a Run that returned true.
 */
#include "quillmark/engine/generator/tables/rule_records.h"

namespace quillmark {

bool ForceRecordCount(TKXRunContext& run) {
  TKXReportQueryProcessor& processor = *run.Session.Top().QueryProcessor;
  const auto is_known = [&] { return processor.GetRecordCount() != kUnknownRecordCount; };
  // The count is read again after forcing, because success alone does not show that it is now
  // known.
  return is_known() || (processor.ForceRecordCount() && is_known());
}

TKXGeneratedRows ShowRecordCountIsRequired(TKXRunContext& run,
                                           const TKXRowGenerationCustomRule& rule) {
  if (!run.ShowError(kxrgeRecordCountIsRequired, run.Session.Top().QueryProcessor.get())) return {};
  // The untouched template rows count as the rule's result, so that the caller's row positions
  // stay right.
  return rule.RowCount;
}

void ShowNoRecords(TKXRunContext& run, TKXRowGenerationCustomRule& rule) {
  run.ShowDataQueryProgress(&rule, nullptr, kxrpsFinished, run.Session.Count(), 100);
}

// The level is fixed here, so queries opened while a record is filled do not change it. It must
// stay declared before progress_, which is built from it.
TKXRuleRecords::TKXRuleRecords(TKXRunContext& run, TKXRowGenerationCustomRule& rule,
                               const TKXDataQuery& query)
    : run_(run),
      rule_(rule),
      scripts_(dynamic_cast<const TKXRowGenerationRule*>(&rule)),
      query_(query),
      level_(run.Session.UnfinishedCount()),
      loop_(run, query),
      progress_(run, level_) {}

TKXGeneratedRows TKXRuleRecords::Finish(int first_row, int row_count) {
  if (loop_.CountIsKnown() && !ShowProgress(kxrpsApplying, 100)) return {};
  run_.FireRuleFinished(query_.Text, rule_, first_row, row_count);
  if (!ShowProgress(kxrpsFinished, 100)) return {};
  return row_count;
}

bool TKXRuleRecords::ShowProgress(TKXReportProgressStep step, int percent) {
  return run_.ShowDataQueryProgress(&rule_, nullptr, step, level_, percent);
}

bool TKXRuleRecords::ExecuteScript(TKXReportScript script) {
  // A sub-rule has no scripts, which counts as success.
  return !scripts_ || run_.ExecuteScript(&scripts_->GetScript(script));
}

}  // namespace quillmark
