/*
 * Computes the date and time functions of expressions: the current moment, dates and times built
 * from numbers, parts of a date, and names of months and weekdays. `CalcDateFunction` picks a
 * helper by item type, and a helper answers with either a value or an error code in a `TOutcome`.
 * Parts and names give Null for a Null argument before any conversion is tried.
 */
#include <algorithm>
#include <limits>

#include "quillmark/engine/expression/operations.h"
#include "quillmark/platform/runtime/date_format.h"

namespace quillmark {
namespace {

constexpr int kDaysPerLeapYear = 366;

/// An operand as a part of a date or a time. What is too large for an `int` stays out of range.
std::optional<int> DatePart(const TOperands& operands, int index) {
  const std::optional<std::int64_t> value = operands.Integer(index);
  if (!value) return std::nullopt;
  // The clamp comes before the cast, which could otherwise wrap a huge number into a plausible
  // part: 4294967298 would become 2, but is held at 2147483647. Whatever lies below -1 becomes -1.
  return static_cast<int>(std::clamp<std::int64_t>(*value, -1, std::numeric_limits<int>::max()));
}

TOutcome FromParts(TKXParserItemType type, const TOperands& operands) {
  const std::optional<int> a = DatePart(operands, 0);
  const std::optional<int> b = DatePart(operands, 1);
  const std::optional<int> c = DatePart(operands, 2);
  if (!a || !b || !c) return kxreeWrongOperandType;
  const auto value = type == kxpitMakeTime ? TryEncodeTime(*a, *b, *c) : TryEncodeDate(*a, *b, *c);
  if (!value) return kxreeArgumentOutOfRange;
  return *value;
}

/// Gives a day number, not a date, so that arithmetic works on it.
TOutcome MakeDate(const TOperands& operands) {
  const std::optional<int> year = DatePart(operands, 0);
  const std::optional<int> day = DatePart(operands, 1);
  if (!year || !day) return kxreeWrongOperandType;
  const std::optional<TDateTime> new_year = TryEncodeDate(*year, 1, 1);
  // Day 366 is accepted whether or not the year is a leap year, and in a common year it runs over:
  // year 2023, day 366 gives 1 January 2023 plus 365 days, which is 1 January 2024.
  if (!new_year || *day < 1 || *day > kDaysPerLeapYear) return kxreeArgumentOutOfRange;
  return new_year->Days + (*day - 1);
}

/// Weeks begin on Monday.
int WeekOfMonth(TDateParts date) {
  // In a month that starts on a Wednesday, two days of the first week belong to the month before.
  // The 5th, a Sunday, gives (2 + 5 - 1) / 7 + 1 = 1, and the 6th gives 7 / 7 + 1 = 2.
  const int days_before_first = DayOfTheWeek(EncodeDate(date.Year, date.Month, 1)) - 1;
  return (days_before_first + date.Day - 1) / kDaysPerWeek + 1;
}

std::optional<TDateTime> ReadDate(const Variant& value) {
  if (value.IsString()) return TryStrToDateTime(value.Text());
  const TDateTime date{value.ToDouble()};
  return IsValidDateTime(date) ? std::optional(date) : std::nullopt;
}

TOutcome PartOfDate(TKXParserItemType type, const Variant& argument) {
  if (VarIsClearOrNull(argument)) return Null;
  const std::optional<TDateTime> date = ReadDate(argument);
  if (!date) return kxreeWrongArgumentType;
  switch (type) {
    case kxpitGetDay:
      return DecodeDate(*date).Day;
    case kxpitGetMonth:
      return DecodeDate(*date).Month;
    case kxpitGetYear:
      return DecodeDate(*date).Year;
    case kxpitGetHour:
      return DecodeTime(*date).Hour;
    case kxpitGetMinute:
      return DecodeTime(*date).Minute;
    case kxpitGetSecond:
      return DecodeTime(*date).Second;
    case kxpitGetDayOfWeek:
      return DayOfTheWeek(*date);
    case kxpitGetWeekOfMonth:
      return WeekOfMonth(DecodeDate(*date));
    default:
      return kxreeUnknownOperation;
  }
}

TOutcome Name(TKXParserItemType type, const TOperands& operands) {
  if (VarIsClearOrNull(operands[0])) return Null;
  const std::optional<std::int64_t> number = operands.Integer(0);
  if (!number) return kxreeWrongArgumentType;
  const bool of_month = type == kxpitMonthName || type == kxpitMonthShortName;
  if (*number < 1 || *number > (of_month ? kMonthsPerYear : kDaysPerWeek))
    return kxreeArgumentOutOfRange;

  const TFormatSettings& settings = FormatSettings();
  if (type == kxpitMonthName) return settings.LongMonthNames[*number - 1];
  if (type == kxpitMonthShortName) return settings.ShortMonthNames[*number - 1];
  const auto& from_sunday =
      type == kxpitDayOfWeekName ? settings.LongDayNames : settings.ShortDayNames;
  // The arrays of day names start with Sunday, while the argument counts from Monday as 1. The
  // remainder leaves 1 to 6 as they are and turns 7 into index 0.
  return from_sunday[*number % kDaysPerWeek];
}

}  // namespace

TOutcome CalcDateFunction(TKXParserItemType type, const TOperands& operands) {
  switch (type) {
    case kxpitNow:
      return Now();
    case kxpitCurDate:
      return DateOf(Now());
    case kxpitCurTime:
      return TimeOf(Now());
    case kxpitMakeDate:
      return MakeDate(operands);
    case kxpitMakeTime:
    case kxpitDateFromParts:
      return FromParts(type, operands);
    case kxpitMonthName:
    case kxpitMonthShortName:
    case kxpitDayOfWeekName:
    case kxpitDayOfWeekShortName:
      return Name(type, operands);
    default:
      // The remaining types take a single date; `PartOfDate` answers `kxreeUnknownOperation` for a
      // type it has no case for.
      return PartOfDate(type, operands[0]);
  }
}

}  // namespace quillmark
