// Dates and times from text: the inverse of date_format.cpp.

#include <span>

#include "quillmark/platform/runtime/date_format.h"
#include "quillmark/platform/runtime/date_picture.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

using enum TDateToken::Kind;

/// Two-digit years lie in the hundred years that start here.
constexpr int kFirstShortYear = 1950;

/// Matches the start of a text against one picture. Blanks between elements do not matter.
class TDateReader {
 public:
  TDateReader(std::u16string_view text, const TFormatSettings& settings)
      : rest_(text), settings_(settings) {}

  // True once the whole picture has matched, though text may remain in `Rest`. After a failure
  // part of the text is already consumed, so callers start each picture with a new reader.
  bool Read(std::u16string_view text) {
    TDatePicture picture(text);
    while (const auto token = picture.Next()) {
      rest_ = TrimLeft(rest_);
      if (!ReadToken(*token)) return false;
    }
    return true;
  }

  std::u16string_view Rest() const { return rest_; }

  std::optional<TDateTime> Date() const {
    return TryEncodeDate(date_.Year, date_.Month, date_.Day);
  }

  std::optional<TDateTime> Time() const {
    // An hour such as 13 contradicts a marker, be it am or pm.
    if (is_afternoon_ && time_.Hour > 12) return std::nullopt;
    // With a marker, 12 am becomes 0, 12 pm stays 12 and 3 pm becomes 15.
    const int hour = is_afternoon_ ? time_.Hour % 12 + (*is_afternoon_ ? 12 : 0) : time_.Hour;
    return TryEncodeTime(hour, time_.Minute, time_.Second, time_.Millisecond);
  }

 private:
  bool ReadToken(const TDateToken& token) {
    const std::size_t length = token.Text.size();
    switch (token.Type) {
      case kYear:
        return ReadYear(length <= 2);
      case kMonth:
        if (length <= 2) return ReadNumber(date_.Month, 2) > 0;
        date_.Month = ReadName(length == 3 ? settings_.ShortMonthNames : settings_.LongMonthNames);
        return date_.Month > 0;
      case kDay:
        if (length <= 2) return ReadNumber(date_.Day, 2) > 0;
        // The day's name must be there, but it is not compared with the date.
        return ReadName(length == 3 ? settings_.ShortDayNames : settings_.LongDayNames) > 0;
      case kHour:
        return ReadNumber(time_.Hour, 2) > 0;
      case kMinute:
        return ReadNumber(time_.Minute, 2) > 0;
      case kSecond:
        return ReadSeconds();
      case kMillisecond:
        return ReadNumber(time_.Millisecond, 3) > 0;
      case kDateSeparator:
        // Some locales end a date with one; people leave that out.
        return Skip({&settings_.DateSeparator, 1}) || rest_.empty();
      case kTimeSeparator:
        // A colon will do even where the settings have another separator.
        return Skip({&settings_.TimeSeparator, 1}) || Skip(u":");
      case kLocaleAmPm:
      case kSpelledAmPm:
        // A missing marker is no failure, so a picture with one also reads times on the 24-hour
        // clock.
        ReadOptionalMarker();
        return true;
      default:
        // Blanks in the picture need none in the text. Other literal text is trimmed, since `Read`
        // has already dropped the blanks before it.
        return IsBlank(token.Text) || Skip(Trim(token.Text));
    }
  }

  /// Returns the count of digits.
  int ReadNumber(int& number, int max_digits) {
    int count = 0;
    // Stops at `max_digits` and leaves further digits for the next token: with two allowed, "1230"
    // gives 12 and leaves "30".
    for (number = 0; count < max_digits && !rest_.empty() && IsDigit(rest_.front()); ++count) {
      number = number * 10 + (rest_.front() - u'0');
      rest_.remove_prefix(1);
    }
    has_read_number_ = true;
    return count;
  }

  /// A leading year must be written in full, or "10-11-12" would be anybody's guess.
  bool ReadYear(bool picture_is_short) {
    // Must come before `ReadNumber`, which sets `has_read_number_` itself.
    const bool may_be_short = picture_is_short || has_read_number_;
    const int digits = ReadNumber(date_.Year, 4);
    // Four digits always pass and two only where a short year may stand; one or three fail.
    if (digits != 2 || !may_be_short) return digits == 4;
    // Counts on from 1950: 50 gives 1950 + 100 % 100 = 1950, 49 gives 1950 + 99 = 2049, and 24
    // gives 2024.
    date_.Year = kFirstShortYear + (date_.Year + 100 - kFirstShortYear % 100) % 100;
    return true;
  }

  bool ReadSeconds() {
    if (ReadNumber(time_.Second, 2) == 0) return false;
    // A fraction needs a digit after its separator; otherwise the separator stays in the text for
    // what comes next.
    if (rest_.size() < 2 || !IsDigit(rest_[1])) return true;
    TKXUnicodeString separator;
    AppendCodePoint(separator, settings_.DecimalSeparator);
    if (!Skip(u".") && !Skip(separator)) return true;
    // Scales a short fraction to thousandths: ".5" becomes 500 and ".25" becomes 250. Digits after
    // the third are dropped below without rounding.
    for (int digits = ReadNumber(time_.Millisecond, 3); digits < 3; ++digits) {
      time_.Millisecond *= 10;
    }
    while (!rest_.empty() && IsDigit(rest_.front())) rest_.remove_prefix(1);
    return true;
  }

  /// The number of the name, from 1; 0 when none is there. From the last, so "XII" precedes "X".
  int ReadName(std::span<const TKXUnicodeString> names) {
    auto number = static_cast<int>(names.size());
    while (number > 0 && !Skip(names[number - 1])) --number;
    return number;
  }

  void ReadOptionalMarker() {
    // The settings' own marker is tried before the English one. If none of them matches,
    // `is_afternoon_` stays unset and `Time` takes the hour as it stands.
    if (Skip(settings_.TimePMString) || Skip(u"pm")) {
      is_afternoon_ = true;
    } else if (Skip(settings_.TimeAMString) || Skip(u"am")) {
      is_afternoon_ = false;
    }
  }

  bool Skip(std::u16string_view word) {
    // An empty word must not match: with an empty `TimePMString`, every time would otherwise
    // become an afternoon.
    if (word.empty() || !SameText(rest_.substr(0, word.size()), word)) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  std::u16string_view rest_;
  const TFormatSettings& settings_;
  TDateParts date_;
  TTimeParts time_;
  std::optional<bool> is_afternoon_;  // Nothing on the 24-hour clock.
  bool has_read_number_ = false;
};

// `Rest` is a view into the caller's text and is valid only as long as that text.
struct TLeadingDate {
  TDateTime Date;
  std::u16string_view Rest;
};

// Tries the ISO form before the settings' short form, so a full year in front is never taken for a
// day. A picture that matches but yields no valid date does not end the search.
std::optional<TLeadingDate> ReadLeadingDate(std::u16string_view text,
                                            const TFormatSettings& settings) {
  const std::u16string_view pictures[] = {u"yyyy-mm-dd", settings.ShortDateFormat};
  for (const std::u16string_view picture : pictures) {
    TDateReader reader(text, settings);
    if (picture.empty() || !reader.Read(picture)) continue;
    if (const auto date = reader.Date()) return TLeadingDate{*date, reader.Rest()};
  }
  return std::nullopt;
}

}  // namespace

std::optional<TDateTime> TryStrToDate(std::u16string_view text, const TFormatSettings& settings) {
  const std::optional<TLeadingDate> leading = ReadLeadingDate(text, settings);
  if (!leading || !IsBlank(leading->Rest)) return std::nullopt;
  return leading->Date;
}

std::optional<TDateTime> TryStrToTime(std::u16string_view text, const TFormatSettings& settings) {
  const std::u16string_view pictures[] = {settings.LongTimeFormat, settings.ShortTimeFormat,
                                          u"h:n:s ampm", u"h:n ampm"};
  for (const std::u16string_view picture : pictures) {
    TDateReader reader(text, settings);
    // The first picture that uses up the whole text decides, even if its time is then invalid, as
    // for "13:00 pm". One without seconds cannot drop them unseen, because they would remain in
    // `Rest`.
    if (!picture.empty() && reader.Read(picture) && IsBlank(reader.Rest())) return reader.Time();
  }
  return std::nullopt;
}

std::optional<TDateTime> TryStrToDateTime(std::u16string_view text,
                                          const TFormatSettings& settings) {
  if (const std::optional<TLeadingDate> leading = ReadLeadingDate(text, settings)) {
    const std::u16string_view rest = leading->Rest;
    if (IsBlank(rest)) return leading->Date;
    // `Read` skips blanks only before a token, so the one after the date is still here. In
    // "2024-01-31T10:15" the rest is "T10:15", and "10:15" is read as the time.
    const bool is_separated = rest.front() == u' ' || rest.front() == u'T';
    const auto time = is_separated ? TryStrToTime(rest.substr(1), settings) : std::nullopt;
    if (time) return ComposeDateTime(leading->Date, *time);
  }
  // Reached without a leading date, or when what follows the date is no time; the whole text must
  // then be a time.
  return TryStrToTime(text, settings);
}

}  // namespace quillmark
