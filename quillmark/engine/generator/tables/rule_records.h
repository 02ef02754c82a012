#pragma once

#include "quillmark/engine/generator/record_loop.h"
#include "quillmark/engine/generator/tables/cell_filler.h"

namespace quillmark {

/// How many rows a rule's template rows have become. Nothing when the run is to stop.
using TKXGeneratedRows = std::optional<int>;

/// Makes the record count of the session's innermost query exact, if that is possible.
bool ForceRecordCount(TKXRunContext& run);
/// Reports that it is not. The rule's template rows then stay as they are.
TKXGeneratedRows ShowRecordCountIsRequired(TKXRunContext& run,
                                           const TKXRowGenerationCustomRule& rule);

/// Closes the progress of a rule that has no records, and is the session's innermost query.
void ShowNoRecords(TKXRunContext& run, TKXRowGenerationCustomRule& rule);

/// What surrounds a rule's records however they are laid out: scripts, events and progress.
class TKXRuleRecords {
 public:
  /// The rule's query is the session's innermost.
  TKXRuleRecords(TKXRunContext& run, TKXRowGenerationCustomRule& rule, const TKXDataQuery& query);

  /// As announced; may be `kUnknownRecordCount`.
  int Count() const { return loop_.RecordCount(); }

  /// For each record, `void place(int rec_no)` puts its template cells into the table and
  /// `bool fill()` fills them.
  template <typename Place, typename Fill>
  bool Run(const Place& place, const Fill& fill) {
    if (loop_.CountIsKnown() && !ShowProgress(kxrpsApplying, 0)) return false;
    return loop_.Run(progress_, [&](int rec_no) {
      if (!ExecuteScript(kxrsBeforeRecord)) return false;
      place(rec_no);
      run_.FireProcessRecord(query_.Text, &rule_, nullptr);
      return fill() && ExecuteScript(kxrsAfterRecord);
    });
  }

  /// Tells the application which rows the rule has made.
  TKXGeneratedRows Finish(int first_row, int row_count);

 private:
  bool ShowProgress(TKXReportProgressStep step, int percent);
  bool ExecuteScript(TKXReportScript script);

  TKXRunContext& run_;
  TKXRowGenerationCustomRule& rule_;
  const TKXReportScripts* scripts_;  // Null for a sub-rule.
  const TKXDataQuery& query_;
  int level_;
  TKXRecordLoop loop_;
  TKXProgressMeter progress_;
};

}  // namespace quillmark
