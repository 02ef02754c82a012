#pragma once

#include <cstdint>
#include <optional>

namespace quillmark {

/// Days from 1899-12-30, with the time of day as the fraction. Before that day the fraction still
/// counts forward from midnight: -1.25 is 1899-12-29 06:00. Years run from 1 to 9999.
struct TDateTime {
  double Days = 0;

  bool operator==(const TDateTime&) const = default;
};

struct TDateParts {
  int Year = 1899;
  int Month = 12;
  int Day = 30;

  bool operator==(const TDateParts&) const = default;
};

struct TTimeParts {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;

  bool operator==(const TTimeParts&) const = default;
};

inline constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
inline constexpr int kDaysPerWeek = 7;
inline constexpr int kMonthsPerYear = 12;

std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int millisecond = 0);
std::optional<TDateTime> TryMillisecondsToDateTime(std::int64_t milliseconds);

/// Whether the value lies within the years 1 to 9999.
bool IsValidDateTime(TDateTime value);

// From here on, parts or values that are out of range throw `EConvertError`. Values are first
// rounded to the millisecond.

TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
TDateParts DecodeDate(TDateTime value);
TTimeParts DecodeTime(TDateTime value);

/// The day of `date` at the time of day of `time`.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

/// Milliseconds from 1899-12-30 00:00, on an axis that is linear on both sides of it.
std::int64_t DateTimeToMilliseconds(TDateTime value);
TDateTime MillisecondsToDateTime(std::int64_t milliseconds);

/// 1 is Monday, 7 is Sunday.
int DayOfTheWeek(TDateTime value);
int DaysInAMonth(int year, int month);

/// -1, 0 or 1, to the millisecond.
int CompareDateTime(TDateTime a, TDateTime b);
inline bool SameDateTime(TDateTime a, TDateTime b) { return CompareDateTime(a, b) == 0; }

/// The local date and time.
TDateTime Now();

}  // namespace quillmark
