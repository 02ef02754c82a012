/*
 * Parses ISO dates and times strictly from left to right. The small readers cut what they have
 * matched off the front of the view, and a mismatch ends the parse with `std::nullopt`. Whether
 * the numbers make a date or time is left to `TryEncodeDate` and `TryEncodeTime`.
 */
#include "quillmark/platform/data/iso_date_time.h"

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {
namespace {

bool Skip(std::string_view& text, char c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

// Takes exactly `count` digits, so "2024-2-9" is refused. On failure `text` stays as it was, but
// `number` may have changed.
bool ReadDigits(std::string_view& text, std::size_t count, int& number) {
  if (text.size() < count) return false;
  number = 0;
  for (const char c : text.substr(0, count)) {
    if (!IsDigit(c)) return false;
    number = number * 10 + (c - '0');
  }
  text.remove_prefix(count);
  return true;
}

std::optional<TDateTime> ReadDate(std::string_view& text) {
  TDateParts date;
  if (!ReadDigits(text, 4, date.Year) || !Skip(text, '-') || !ReadDigits(text, 2, date.Month) ||
      !Skip(text, '-') || !ReadDigits(text, 2, date.Day)) {
    return std::nullopt;
  }
  return TryEncodeDate(date.Year, date.Month, date.Day);
}

int ReadMilliseconds(std::string_view& text) {
  int milliseconds = 0;
  // The weights run 100, 10, 1, 0: ".25" gives 200 + 50 = 250, and ".1239" gives 123, as its
  // fourth digit is read but adds nothing.
  for (int weight = 100, digit = 0; ReadDigits(text, 1, digit); weight /= 10) {
    milliseconds += digit * weight;
  }
  return milliseconds;
}

/// The time must be all that is left.
std::optional<TDateTime> ReadTime(std::string_view text) {
  TTimeParts time;
  if (!ReadDigits(text, 2, time.Hour) || !Skip(text, ':') || !ReadDigits(text, 2, time.Minute)) {
    return std::nullopt;
  }
  if (Skip(text, ':')) {
    if (!ReadDigits(text, 2, time.Second)) return std::nullopt;
    if (Skip(text, '.')) time.Millisecond = ReadMilliseconds(text);
  }
  if (!text.empty() && text != "Z") return std::nullopt;
  return TryEncodeTime(time.Hour, time.Minute, time.Second, time.Millisecond);
}

}  // namespace

std::optional<TIsoDateTime> ParseIsoDateTime(std::string_view text) {
  // A colon in third place means a time such as "13:05", since a date has a digit there.
  if (text.size() > 2 && text[2] == ':') {
    const auto time = ReadTime(text);
    if (!time) return std::nullopt;
    return TIsoDateTime{.Value = *time, .HasTime = true};
  }

  const auto date = ReadDate(text);
  if (!date) return std::nullopt;
  if (text.empty()) return TIsoDateTime{.Value = *date, .HasDate = true};

  if (!Skip(text, ' ') && !Skip(text, 'T')) return std::nullopt;
  const auto time = ReadTime(text);
  if (!time) return std::nullopt;
  return TIsoDateTime{ComposeDateTime(*date, *time), true, time->Days != 0};
}

}  // namespace quillmark
