#pragma once

#include "quillmark/engine/generator/run_context.h"

namespace quillmark {

/// Reports `kxrpsApplying` as a loop goes through its records: whenever the percentage grows, or
/// now and then when their number is unknown.
class TKXProgressMeter {
 public:
  /// `cell` is for the loop of a cell's own query.
  TKXProgressMeter(TKXRunContext& run, int level, TKXReportTableCellData* cell = nullptr)
      : run_(run), cell_(cell), level_(level) {}

  /// After the step `index`, from 0, of `total`, which may be `kUnknownRecordCount`.
  bool Step(std::int64_t index, std::int64_t total);
  /// How far the last step had come, for a closing report.
  int Percent() const { return percent_; }

 private:
  TKXRunContext& run_;
  TKXReportTableCellData* cell_;
  int level_;
  int percent_ = 0;
  int countdown_ = 0;
};

/// Goes through the records of the session's innermost query, which stands on its first. It never
/// moves past the last of a known count, so that record can still be read afterwards.
class TKXRecordLoop {
 public:
  /// `query` gives the text and the owner for a report; it must outlive the loop.
  TKXRecordLoop(TKXRunContext& run, const TKXDataQuery& query);

  /// As announced; may be `kUnknownRecordCount`.
  int RecordCount() const { return count_; }
  bool CountIsKnown() const { return count_ != kUnknownRecordCount; }
  /// How many records were handed to the body. It stays below a known count after a stop, and when
  /// the records ended too early, which is reported as `kxrgeQueryExecution`.
  int RecordsVisited() const { return visited_; }

  /// Sets the query's `RecNo` and calls `bool body(int rec_no)` for each record.
  template <typename Body>
  bool Run(const Body& body) {
    while (visited_ < count_) {
      if (visited_ > 0 && !context_.QueryProcessor->MoveToNextRecord()) return EndedEarly();
      context_.RecNo = visited_++;
      if (!body(context_.RecNo)) return false;
    }
    return true;
  }

  /// The same, with a step of the meter after each record.
  template <typename Body>
  bool Run(TKXProgressMeter& progress, const Body& body) {
    return Run([&](int rec_no) { return body(rec_no) && progress.Step(rec_no, count_); });
  }

 private:
  bool EndedEarly();

  TKXRunContext& run_;
  const TKXDataQuery& query_;
  TKXReportGenerationSessionItem& context_;
  int count_;
  int visited_ = 0;
};

}  // namespace quillmark
