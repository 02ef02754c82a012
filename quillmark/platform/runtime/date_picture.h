#pragma once

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// One element of a date picture.
struct TDateToken {
  enum Kind : std::uint8_t {
    kLiteral,
    kYear,
    kMonth,
    kDay,
    kHour,
    kMinute,
    kSecond,
    kMillisecond,
    kDateSeparator,
    kTimeSeparator,
    kLocaleAmPm,   ///< "ampm"
    kSpelledAmPm,  ///< "am/pm" or "a/p"
    kTimeForm,     ///< "t" or "tt"
    kGeneralForm,  ///< "c"
  };

  bool IsAmPm() const { return Type == kLocaleAmPm || Type == kSpelledAmPm; }

  Kind Type;
  std::u16string_view Text;  ///< As written, without quotes.
};

/// Splits a date picture into its elements, for writing dates and for reading them.
class TDatePicture {
 public:
  explicit TDatePicture(std::u16string_view picture) : rest_(picture) {}

  /// Nothing at the end.
  std::optional<TDateToken> Next();

 private:
  TDateToken Take(TDateToken::Kind type, std::size_t length);
  TDateToken TakeQuoted();
  TDateToken TakeLetters();

  std::u16string_view rest_;
  bool after_hour_ = false;
};

}  // namespace quillmark
