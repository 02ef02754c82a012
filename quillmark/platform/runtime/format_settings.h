#pragma once

#include <array>

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// Whole characters, any of Unicode's; 0 writes none.
struct TNumberSeparators {
  char32_t DecimalSeparator = U'.';
  char32_t ThousandSeparator = U',';
};

/// How numbers and dates are written, and how texts are ordered.
struct TFormatSettings : TNumberSeparators {
  /// The settings of a locale such as "de_DE". "C" and "POSIX" give English with ISO dates.
  static TFormatSettings ForLocale(std::string_view name);

  std::string LocaleName;  ///< For collation and case mapping; empty is the root locale.

  char16_t DateSeparator = u'-';  ///< What "/" in a date picture stands for.
  char16_t TimeSeparator = u':';  ///< What ":" in a date picture stands for.
  TKXUnicodeString ShortDateFormat;
  TKXUnicodeString LongDateFormat;
  TKXUnicodeString ShortTimeFormat;
  TKXUnicodeString LongTimeFormat;
  TKXUnicodeString TimeAMString;
  TKXUnicodeString TimePMString;
  std::array<TKXUnicodeString, 12> ShortMonthNames;
  std::array<TKXUnicodeString, 12> LongMonthNames;
  std::array<TKXUnicodeString, 7> ShortDayNames;  ///< From Sunday.
  std::array<TKXUnicodeString, 7> LongDayNames;   ///< From Sunday.
  int FirstDayOfWeek = 1;                         ///< 1 is Monday, 7 is Sunday.
};

/// The process's settings: those of its locale, until they are replaced. The reference stays valid
/// for the life of the process.
const TFormatSettings& FormatSettings();

/// Replaces the process's settings. Safe while other threads format.
void SetFormatSettings(TFormatSettings settings);

}  // namespace quillmark
