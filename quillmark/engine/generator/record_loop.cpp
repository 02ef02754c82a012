/*
 * Decides when a record loop reports its progress, binds the loop to the session's innermost
 * query, and judges whether running out of records is an error.
 */
#include "quillmark/engine/generator/record_loop.h"

#include <utility>

namespace quillmark {
namespace {

constexpr int kRecordsBetweenReports = 1000;

}  // namespace

bool TKXProgressMeter::Step(std::int64_t index, std::int64_t total) {
  int reported = kUnknownPercent;
  if (total == kUnknownRecordCount) {
    // The countdown starts at 0, so step 0 reports at once; after that 1000 steps pass silently
    // and step 1001 reports again.
    if (countdown_-- > 0) return true;
    countdown_ = kRecordsBetweenReports;
  } else {
    // The index counts from 0 and the division drops the fraction: of 200 records, index 2 gives 1
    // and the last, 199, gives 99.
    const int percent = total > 0 ? static_cast<int>(index * 100 / total) : 0;
    if (percent <= percent_) return true;
    reported = std::exchange(percent_, percent);
  }
  return run_.ShowDataQueryProgress(nullptr, cell_, kxrpsApplying, level_, reported);
}

TKXRecordLoop::TKXRecordLoop(TKXRunContext& run, const TKXDataQuery& query)
    : run_(run),
      query_(query),
      context_(run.Session.Top()),
      count_(context_.QueryProcessor->GetRecordCount()) {}

// With an unknown count this is the normal end of the loop; with a known one, records are missing
// and the error handler decides whether to go on.
bool TKXRecordLoop::EndedEarly() {
  return !CountIsKnown() || run_.ShowError(kxrgeQueryExecution, query_.Owner, query_.Text);
}

}  // namespace quillmark
