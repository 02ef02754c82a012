/*
 * Writes a date and time by a picture, token by token, into a buffer that is then copied to the
 * result. The value is split into its parts once, and each token picks one of them, a name from
 * the settings, or a whole further picture from the settings, which goes through the same loop. An
 * hour depends on its surroundings: it is written on the 12-hour clock if an am/pm marker belongs
 * to it. The short functions at the end are fixed pictures for the same writer.
 */
#include "quillmark/platform/runtime/date_format.h"

#include <charconv>

#include "quillmark/platform/runtime/date_picture.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

using enum TDateToken::Kind;

/// Whether an am/pm marker comes before the next hour does.
bool MarkerFollows(TDatePicture rest) {
  // `rest` is a copy, so looking ahead does not move the caller's place in the picture.
  while (const auto token = rest.Next()) {
    if (token->IsAmPm() || token->Type == kHour) return token->IsAmPm();
  }
  return false;
}

class TDateWriter {
 public:
  TDateWriter(TDateTime value, const TFormatSettings& settings)
      : value_(value), date_(DecodeDate(value)), time_(DecodeTime(value)), settings_(settings) {}

  TKXUnicodeString Format(std::u16string_view picture) && {
    // Written to a buffer that the thread keeps, so that the result, which a report often keeps,
    // takes one allocation of its own size.
    thread_local TKXUnicodeString buffer;
    // Keeps the capacity, so later calls on this thread need not allocate the buffer again.
    buffer.clear();
    out_ = &buffer;
    WritePicture(picture);
    TKXUnicodeString result(buffer);
    if (buffer.capacity() > kMostKeptChars) buffer = {};
    return result;
  }

 private:
  /// A long picture's buffer is not kept.
  static constexpr std::size_t kMostKeptChars = 256;

  // The marker state is local to a call, so a marker inside one of the settings' forms does not
  // change hours in the picture around it.
  void WritePicture(std::u16string_view text) {
    TDatePicture picture(text);
    bool twelve_hours = false;
    bool marker_precedes = false;  // One that no earlier hour has claimed, as in "ampm h:nn".
    while (const auto token = picture.Next()) {
      if (token->Type == kHour) {
        // In "h ampm h" the first hour takes the marker that follows it, and the second, with none
        // before or after it to claim, is written on the 24-hour clock.
        twelve_hours = std::exchange(marker_precedes, false) || MarkerFollows(picture);
        // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
        WriteNumber(twelve_hours ? (time_.Hour + 11) % 12 + 1 : time_.Hour, *token);
      } else {
        // A marker right after a 12-hour hour already belongs to that hour; otherwise it waits for
        // the next one.
        if (token->IsAmPm()) marker_precedes = !twelve_hours;
        WriteToken(*token);
      }
    }
  }

  void WriteToken(const TDateToken& token) {
    const std::size_t length = token.Text.size();
    const bool is_morning = time_.Hour < 12;
    switch (token.Type) {
      case kYear:
        return length <= 2 ? WriteNumber(date_.Year % 100, 2) : WriteNumber(date_.Year, 4);
      case kMonth:
        if (length <= 2) return WriteNumber(date_.Month, token);
        return Write(
            (length == 3 ? settings_.ShortMonthNames : settings_.LongMonthNames)[date_.Month - 1]);
      case kDay:
        return WriteDay(token);
      case kMinute:
        return WriteNumber(time_.Minute, token);
      case kSecond:
        return WriteNumber(time_.Second, token);
      case kMillisecond:
        return WriteNumber(time_.Millisecond, length == 1 ? 1 : 3);
      case kDateSeparator:
        return WriteSeparator(settings_.DateSeparator);
      case kTimeSeparator:
        return WriteSeparator(settings_.TimeSeparator);
      case kLocaleAmPm:
        return Write(is_morning ? settings_.TimeAMString : settings_.TimePMString);
      case kSpelledAmPm:
        // The token spells both markers around one character. Of "am/pm", 5 long, the morning
        // takes 2 characters from 0 and the afternoon 2 from 3.
        return Write(token.Text.substr(is_morning ? 0 : length / 2 + 1, length / 2));
      case kTimeForm:
        return WriteForm(length == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat);
      case kGeneralForm:
        return WriteGeneralForm();
      default:
        return Write(token.Text);
    }
  }

  void WriteDay(const TDateToken& token) {
    const std::size_t length = token.Text.size();
    if (length <= 2) {
      WriteNumber(date_.Day, token);
    } else if (length <= 4) {
      const auto& names = length == 3 ? settings_.ShortDayNames : settings_.LongDayNames;
      // The names start with the day numbered 7, which the remainder turns into index 0; 1 to 6
      // stay as they are.
      Write(names[DayOfTheWeek(value_) % 7]);
    } else {
      WriteForm(length == 5 ? settings_.ShortDateFormat : settings_.LongDateFormat);
    }
  }

  void WriteGeneralForm() {
    WriteForm(settings_.ShortDateFormat);
    // Milliseconds do not count: half a second past midnight still gives the date alone.
    if (time_.Hour == 0 && time_.Minute == 0 && time_.Second == 0) return;
    Write(u" ");
    WriteForm(settings_.LongTimeFormat);
  }

  /// One of the settings' own pictures. Those cannot refer to each other.
  void WriteForm(std::u16string_view picture) {
    // A form met inside a form writes nothing; a short date format that contained "ddddd" would
    // otherwise call itself without end.
    if (in_form_) return;
    const TScopedValue in_form(in_form_, true);
    WritePicture(picture);
  }

  void WriteNumber(int number, const TDateToken& token) {
    WriteNumber(number, token.Text.size() == 1 ? 1 : 2);
  }

  void WriteNumber(int number, int min_digits) {
    // Room for 9999, the largest year; the other parts are shorter.
    char digits[4];
    const char* const end = std::to_chars(digits, std::end(digits), number).ptr;
    // Pads on the left and never cuts: with two digits at least, 7 becomes "07" and 123 stays
    // whole.
    for (auto count = end - digits; count < min_digits; ++count) *out_ += u'0';
    for (const char* digit = digits; digit != end; ++digit) *out_ += *digit;
  }

  void WriteSeparator(char16_t separator) {
    if (separator) *out_ += separator;
  }

  void Write(std::u16string_view text) { *out_ += text; }

  TDateTime value_;
  TDateParts date_;
  TTimeParts time_;
  const TFormatSettings& settings_;
  bool in_form_ = false;
  TKXUnicodeString* out_ = nullptr;
};

}  // namespace

TKXUnicodeString FormatDateTime(std::u16string_view picture, TDateTime value,
                                const TFormatSettings& settings) {
  // An empty picture stands for the general form, as in `DateTimeToStr`.
  return TDateWriter(value, settings).Format(picture.empty() ? u"c" : picture);
}

TKXUnicodeString DateToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(u"ddddd", value, settings);
}

TKXUnicodeString TimeToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(u"tt", value, settings);
}

TKXUnicodeString DateTimeToStr(TDateTime value, const TFormatSettings& settings) {
  return FormatDateTime(u"c", value, settings);
}

}  // namespace quillmark
