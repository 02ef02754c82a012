#include "quillmark/engine/providers/calendar_query_processor.h"

#include <algorithm>

#include "quillmark/engine/core/plugin_manager.h"
#include "quillmark/platform/runtime/class_registry.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/format_settings.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

constexpr std::u16string_view kPrefix = u"calendar";

// The first field of every query is the number of the record.
constexpr int kNumberField = 0;
constexpr int kDayOfWeekField = 1;
constexpr int kLongNameField = 1;
constexpr int kFieldCount = 3;

// In the order of TKXReportCalendarQueryType.
constexpr std::u16string_view kFieldNames[][kFieldCount] = {
    {u"day", u"day_of_week", u"week"},
    {u"month", u"name", u"short_name"},
    {u"day_of_week", u"name", u"short_name"},
};

[[noreturn]] void ThrowInvalidField() {
  throw EKanthexError("Invalid field for a calendar query processor");
}

class TWordReader {
 public:
  explicit TWordReader(std::u16string_view text) : rest_(text) {}

  /// Empty at the end of the text.
  std::u16string_view Word() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(u' '), rest_.size()));
    const std::u16string_view word = rest_.substr(0, rest_.find(u' '));
    rest_.remove_prefix(word.size());
    return word;
  }

  bool Preposition() {
    const std::u16string_view word = Word();
    return SameText(word, u"in") || SameText(word, u"of");
  }

  std::optional<int> Number() {
    const std::u16string_view word = Word();
    return std::ranges::all_of(word, IsDigit) ? TryStrToInt(word) : std::nullopt;
  }

 private:
  std::u16string_view rest_;
};

/// Reads "in month 2 of 2024", and gives the first day of that month.
std::optional<TDateTime> ReadMonth(TWordReader& reader) {
  if (!reader.Preposition() || !SameText(reader.Word(), u"month")) return std::nullopt;
  const std::optional<int> month = reader.Number();
  if (!month || !reader.Preposition()) return std::nullopt;
  const std::optional<int> year = reader.Number();
  return year ? TryEncodeDate(*year, *month, 1) : std::nullopt;
}

std::string CalendarClassName() { return ClassNameOf(typeid(TKXReportCalendarQueryProcessor)); }

}  // namespace

bool TKXReportCalendarQueryProcessor::Execute() {
  query_ = Parse(DataQuery());
  record_index_ = 0;
  return IsValidQuery();
}

bool TKXReportCalendarQueryProcessor::MoveToFirstRecord() {
  Query();
  record_index_ = 0;
  return true;
}

bool TKXReportCalendarQueryProcessor::MoveBy(unsigned distance) {
  const int count = Query().RecordCount;
  record_index_ += static_cast<int>(std::min<unsigned>(distance, count - record_index_));
  return record_index_ < count;
}

int TKXReportCalendarQueryProcessor::GetFieldCount() const {
  return std::ssize(kFieldNames[Query().Type]);
}

TKXFieldHandle TKXReportCalendarQueryProcessor::GetField(std::u16string_view field_name) const {
  for (int i = 0; i < kFieldCount; ++i) {
    if (SameText(kFieldNames[Query().Type][i], field_name)) return TKXFieldHandle(i);
  }
  return nullptr;
}

TKXFieldHandle TKXReportCalendarQueryProcessor::GetField(int index) const {
  return index < GetFieldCount() ? TKXFieldHandle(index) : nullptr;
}

TKXReportFieldType TKXReportCalendarQueryProcessor::GetFieldType(TKXFieldHandle field) const {
  if (!GetField(field.Index())) ThrowInvalidField();
  const bool is_number = Query().Type == kxrcqtDaysInMonth || field.Index() == kNumberField;
  return is_number ? kxrftInteger : kxrftText;
}

TKXUnicodeString TKXReportCalendarQueryProcessor::GetFieldName(TKXFieldHandle field) const {
  if (!GetField(field.Index())) ThrowInvalidField();
  return TKXUnicodeString(kFieldNames[Query().Type][field.Index()]);
}

bool TKXReportCalendarQueryProcessor::IsFieldEmpty(TKXFieldHandle) const {
  CheckRecord();
  return false;
}

TKXUnicodeString TKXReportCalendarQueryProcessor::GetAsString(TKXFieldHandle field) const {
  CheckRecord();
  if (GetFieldType(field) != kxrftText) ThrowInvalidField();
  const TFormatSettings& settings = FormatSettings();
  const bool is_long = field.Index() == kLongNameField;
  if (Query().Type == kxrcqtMonths) {
    return (is_long ? settings.LongMonthNames : settings.ShortMonthNames)[record_index_];
  }
  const int from_sunday = (record_index_ + 1) % kDaysPerWeek;
  return (is_long ? settings.LongDayNames : settings.ShortDayNames)[from_sunday];
}

std::int64_t TKXReportCalendarQueryProcessor::GetAsInteger(TKXFieldHandle field) const {
  CheckRecord();
  if (GetFieldType(field) != kxrftInteger) ThrowInvalidField();
  if (field.Index() == kNumberField) return record_index_ + 1;
  const int since_first_monday = Query().FirstDayOfWeek - 1 + record_index_;
  if (field.Index() == kDayOfWeekField) return since_first_monday % kDaysPerWeek + 1;
  return since_first_monday / kDaysPerWeek + 1;
}

std::optional<TKXReportCalendarQueryProcessor::TQuery> TKXReportCalendarQueryProcessor::Parse(
    std::u16string_view text) {
  TWordReader reader(text);
  const std::u16string_view subject = reader.Word();
  if (SameText(subject, u"months")) return TQuery{kxrcqtMonths, kMonthsPerYear};
  if (SameText(subject, u"week")) return TQuery{kxrcqtWeek, kDaysPerWeek};
  if (!SameText(subject, u"days")) return std::nullopt;

  const std::optional<TDateTime> first_day = ReadMonth(reader);
  if (!first_day) return std::nullopt;
  const TDateParts date = DecodeDate(*first_day);
  return TQuery{kxrcqtDaysInMonth, DaysInAMonth(date.Year, date.Month), DayOfTheWeek(*first_day)};
}

const TKXReportCalendarQueryProcessor::TQuery& TKXReportCalendarQueryProcessor::Query() const {
  if (!query_) throw EKanthexError("Data query is invalid");
  return *query_;
}

void TKXReportCalendarQueryProcessor::CheckRecord() const {
  if (record_index_ >= Query().RecordCount) throw EKanthexError("Invalid record index");
}

void RegisterCalendarQueryProcessor() {
  RegisterClass<TKXReportCalendarQueryProcessor>();
  KXReportPluginManager().RegisterQueryProcessor(kPrefix, CalendarClassName());
}

void UnregisterCalendarQueryProcessor() {
  KXReportPluginManager().UnRegisterQueryProcessor(kPrefix, CalendarClassName());
  UnRegisterClass<TKXReportCalendarQueryProcessor>();
}

}  // namespace quillmark
