#pragma once

#include "quillmark/engine/core/query_processor.h"

namespace quillmark {

enum TKXReportCalendarQueryType : std::uint8_t { kxrcqtDaysInMonth, kxrcqtMonths, kxrcqtWeek };

/// Serves the data queries with the prefix "calendar", which need no data source:
///
///     calendar:days in month 2 of 2024    day, day_of_week, week
///     calendar:months                     month, name, short_name
///     calendar:week                       day_of_week, name, short_name
///
/// Weeks begin on Monday, which is day 1. Names are those of the process's locale. It throws
/// `EKanthexError` when it is used with an invalid query, beyond its records, or with a getter that
/// does not fit the field.
class TKXReportCalendarQueryProcessor : public TKXReportStandardQueryProcessor {
 public:
  using TKXReportStandardQueryProcessor::TKXReportStandardQueryProcessor;

  bool Execute() override;
  /// Whether the last `Execute` understood the text.
  bool IsValidQuery() const override { return query_.has_value(); }
  int GetRecordCount() const override { return query_ ? query_->RecordCount : 0; }
  bool MoveToFirstRecord() override;
  bool MoveToNextRecord() override { return MoveBy(1); }
  bool MoveBy(unsigned distance) override;

  int GetFieldCount() const override;
  TKXFieldHandle GetField(std::u16string_view field_name) const override;
  TKXFieldHandle GetField(int index) const override;
  TKXReportFieldType GetFieldType(TKXFieldHandle field) const override;
  TKXUnicodeString GetFieldName(TKXFieldHandle field) const override;

  bool IsFieldEmpty(TKXFieldHandle field) const override;
  TKXUnicodeString GetAsString(TKXFieldHandle field) const override;
  std::int64_t GetAsInteger(TKXFieldHandle field) const override;

 private:
  struct TQuery {
    TKXReportCalendarQueryType Type;
    int RecordCount;
    int FirstDayOfWeek = 1;  // On which the month of a days query begins.
  };

  static std::optional<TQuery> Parse(std::u16string_view text);
  const TQuery& Query() const;
  void CheckRecord() const;

  std::optional<TQuery> query_;
  int record_index_ = 0;
};

/// Called when the library starts, and when it ends.
void RegisterCalendarQueryProcessor();
void UnregisterCalendarQueryProcessor();

}  // namespace quillmark
