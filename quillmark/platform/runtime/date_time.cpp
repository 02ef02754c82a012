/*
 * Converts between day counts held in a double and calendar or clock parts, with whole days and
 * milliseconds as the common ground. Decoding goes through `TrySplit`, which checks the range and
 * rounds, and encoding goes through `Join`, which puts day and time back together. The `Try`
 * functions report bad input as an empty optional, and `Require` turns that into an exception for
 * their throwing twins.
 */
#include "quillmark/platform/runtime/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kEpoch = chrono::year(1899) / 12 / 30;
constexpr std::int64_t kFirstDay = (chrono::sys_days(chrono::year(1) / 1 / 1) - kEpoch).count();
constexpr std::int64_t kEndDay = (chrono::sys_days(chrono::year(10'000) / 1 / 1) - kEpoch).count();

struct TDayAndTime {
  std::int64_t Day;
  std::int64_t Millisecond;  ///< From midnight.
};

std::optional<TDayAndTime> TrySplit(TDateTime value) {
  // Written as a negation so that NaN, which fails both comparisons, is refused. `kFirstDay` is
  // negative, so the times of that day lie below it, down to but not including `kFirstDay - 1`.
  if (!(value.Days > kFirstDay - 1 && value.Days < kEndDay)) return std::nullopt;
  // The cast cuts towards zero: -1.25 gives day -1, and the remainder 0.25, taken without its
  // sign, gives 06:00.
  const auto day = static_cast<std::int64_t>(value.Days);
  const std::int64_t time =
      std::llround(std::abs(value.Days - static_cast<double>(day)) * kMillisecondsPerDay);
  if (time < kMillisecondsPerDay) return TDayAndTime{day, time};
  // Rounding reached midnight, so 1.9999999999 becomes day 2 at 00:00, unless that day is past the
  // end.
  if (day + 1 < kEndDay) return TDayAndTime{day + 1, 0};
  return std::nullopt;
}

template <typename T>
T Require(std::optional<T> value) {
  if (!value) throw EConvertError("The date or time is out of range");
  return *value;
}

TDayAndTime Split(TDateTime value) { return Require(TrySplit(value)); }

TDateTime Join(std::int64_t day, std::int64_t millisecond) {
  const double fraction = static_cast<double>(millisecond) / kMillisecondsPerDay;
  // Before day 0 the fraction is subtracted: day -1 with 21,600,000 ms gives -1.25, which
  // `TrySplit` takes apart again.
  return {static_cast<double>(day) + (day < 0 ? -fraction : fraction)};
}

bool IsWithin(int value, int first, int last) { return value >= first && value <= last; }

bool IsMonth(int year, int month) { return IsWithin(year, 1, 9999) && IsWithin(month, 1, 12); }

}  // namespace

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
  // The month must be checked first, because `DaysInAMonth` throws for a bad one instead of
  // returning.
  if (!IsMonth(year, month) || !IsWithin(day, 1, DaysInAMonth(year, month))) return std::nullopt;
  return Join((chrono::sys_days(chrono::year(year) / month / day) - kEpoch).count(), 0);
}

std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int millisecond) {
  if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59) ||
      !IsWithin(millisecond, 0, 999)) {
    return std::nullopt;
  }
  return Join(0, ((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
}

bool IsValidDateTime(TDateTime value) { return TrySplit(value).has_value(); }

TDateTime EncodeDate(int year, int month, int day) {
  return Require(TryEncodeDate(year, month, day));
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  return Require(TryEncodeTime(hour, minute, second, millisecond));
}

TDateParts DecodeDate(TDateTime value) {
  const chrono::year_month_day date = kEpoch + chrono::days(Split(value).Day);
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

TTimeParts DecodeTime(TDateTime value) {
  const auto time = static_cast<int>(Split(value).Millisecond);
  return {time / 3'600'000, time / 60'000 % 60, time / 1000 % 60, time % 1000};
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
  return Join(Split(date).Day, Split(time).Millisecond);
}

TDateTime DateOf(TDateTime value) { return Join(Split(value).Day, 0); }

TDateTime TimeOf(TDateTime value) { return Join(0, Split(value).Millisecond); }

std::int64_t DateTimeToMilliseconds(TDateTime value) {
  const auto [day, millisecond] = Split(value);
  // The time is added on both sides of day 0: -1.25 gives -86,400,000 + 21,600,000 = -64,800,000.
  return day * kMillisecondsPerDay + millisecond;
}

std::optional<TDateTime> TryMillisecondsToDateTime(std::int64_t milliseconds) {
  constexpr std::int64_t kFirst = kFirstDay * kMillisecondsPerDay;
  if (milliseconds < kFirst || milliseconds >= kEndDay * kMillisecondsPerDay) return std::nullopt;
  // Counting from the first day keeps the dividend from being negative, as division would
  // otherwise round towards zero. So -1 ms becomes day -1 at 86,399,999 ms.
  const std::int64_t elapsed = milliseconds - kFirst;
  return Join(kFirstDay + elapsed / kMillisecondsPerDay, elapsed % kMillisecondsPerDay);
}

TDateTime MillisecondsToDateTime(std::int64_t milliseconds) {
  return Require(TryMillisecondsToDateTime(milliseconds));
}

int DayOfTheWeek(TDateTime value) {
  return static_cast<int>(chrono::weekday(kEpoch + chrono::days(Split(value).Day)).iso_encoding());
}

int DaysInAMonth(int year, int month) {
  if (!IsMonth(year, month)) throw EConvertError("The year or month is out of range");
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int CompareDateTime(TDateTime a, TDateTime b) {
  // Comparing the doubles would order days before 1899-12-30 wrongly within a day, and would tell
  // -0.25 from 0.25, which both mean 06:00 on day 0.
  const std::int64_t difference = DateTimeToMilliseconds(a) - DateTimeToMilliseconds(b);
  return static_cast<int>(std::clamp<std::int64_t>(difference, -1, 1));
}

TDateTime Now() {
  const auto now = chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Adding the zone's offset to the UTC time makes the count one of local wall-clock time.
  return MillisecondsToDateTime((now + chrono::seconds(local.tm_gmtoff) - kEpoch).count());
}

}  // namespace quillmark
