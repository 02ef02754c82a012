// Format settings from the locale data of ICU.

#include <algorithm>
#include <span>

#include <unicode/ucal.h>
#include <unicode/udat.h>
#include <unicode/unum.h>

#include "quillmark/platform/runtime/format_settings.h"

namespace quillmark {
namespace {

// The base that `ForLocale` starts from, and what stays in place when a reader below returns
// early. Month names run from January and day names from Sunday, the order in which `ReadCalendar`
// overwrites them.
TFormatSettings InvariantSettings() {
  TFormatSettings settings;
  settings.ShortDateFormat = u"yyyy/mm/dd";
  settings.LongDateFormat = u"dddd, d mmmm yyyy";
  settings.ShortTimeFormat = u"hh:nn";
  settings.LongTimeFormat = u"hh:nn:ss";
  settings.TimeAMString = u"AM";
  settings.TimePMString = u"PM";
  settings.LongMonthNames = {u"January",   u"February", u"March",    u"April",
                             u"May",       u"June",     u"July",     u"August",
                             u"September", u"October",  u"November", u"December"};
  settings.LongDayNames = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                           u"Thursday", u"Friday", u"Saturday"};
  const auto abbreviate = [](const TKXUnicodeString& name) { return name.substr(0, 3); };
  std::ranges::transform(settings.LongMonthNames, settings.ShortMonthNames.begin(), abbreviate);
  std::ranges::transform(settings.LongDayNames, settings.ShortDayNames.begin(), abbreviate);
  return settings;
}

/// What an ICU function writes to the buffer that follows its `arguments`; empty when it fails.
TKXUnicodeString Fetch(auto function, auto... arguments) {
  // A longer text makes ICU report an overflow, which counts as a failure here and gives an empty
  // string. A text that fills the buffer exactly has no terminator but is still kept whole, since
  // its length is passed on.
  constexpr int kCapacity = 256;
  char16_t buffer[kCapacity];
  UErrorCode status = U_ZERO_ERROR;
  const int length = function(arguments..., buffer, kCapacity, &status);
  return U_SUCCESS(status) ? TKXUnicodeString(buffer, length) : TKXUnicodeString();
}

// ICU takes the time style before the date style, the reverse of the parameters here. The fixed
// zone keeps the machine's default zone out of it. If opening fails the pointer is null, so
// callers ask `isValid` first.
icu::LocalUDateFormatPointer OpenDateFormat(const std::string& locale, UDateFormatStyle date,
                                            UDateFormatStyle time) {
  UErrorCode status = U_ZERO_ERROR;
  return icu::LocalUDateFormatPointer(
      udat_open(time, date, locale.c_str(), u"UTC", -1, nullptr, 0, &status));
}

TKXUnicodeString Pattern(const std::string& locale, UDateFormatStyle date, UDateFormatStyle time) {
  const auto format = OpenDateFormat(locale, date, time);
  return format.isValid() ? Fetch(udat_toPattern, format.getAlias(), false) : u"";
}

// The earliest match in the pattern wins, whatever its rank among the candidates: "d.M.yy" gives
// '.' for "/.-". Without a match the first candidate is the default, so `candidates` must not be
// empty.
char16_t FindSeparator(std::u16string_view pattern, std::u16string_view candidates) {
  const std::size_t at = pattern.find_first_of(candidates);
  return at == pattern.npos ? candidates.front() : pattern[at];
}

/// Our spelling of a pattern letter that stands `count` times. Eras and zones have none.
TKXUnicodeString FieldPicture(char16_t letter, std::size_t count) {
  const auto is_one_of = [&](std::u16string_view set) { return set.find(letter) != set.npos; };
  const auto repeat = [&](char16_t c) { return TKXUnicodeString(count, c); };
  // The count is ignored, so a two-digit "yy" also becomes a four-digit year.
  if (is_one_of(u"y")) return u"yyyy";
  if (is_one_of(u"ML")) return repeat(u'm');
  if (is_one_of(u"Ec")) return count < 4 ? u"ddd" : u"dddd";
  if (is_one_of(u"HhKk")) return repeat(u'h');
  // Minutes become 'n' because 'm' is taken by the months: "HH:mm" turns into "hh:nn".
  if (is_one_of(u"m")) return repeat(u'n');
  if (is_one_of(u"ds")) return repeat(letter);
  if (is_one_of(u"abB")) return u"ampm";
  return {};
}

TKXUnicodeString LiteralPicture(char16_t c) {
  constexpr char16_t kNarrowSpace = 0x202F;
  constexpr char16_t kRightToLeftMark = 0x200F;
  if (c == kRightToLeftMark) return {};
  if (c == kNarrowSpace) return u" ";
  // Bare, these would read as fields or as separator placeholders in the picture, so they are
  // quoted to stay literal.
  if (IsAsciiLetter(c) || c == u'/' || c == u':') return {u'"', c, u'"'};
  return {c};
}

/// Translates an ICU pattern, and writes `placeholder` for each `separator` in it.
TKXUnicodeString ToPicture(std::u16string_view pattern, char16_t separator = 0,
                           char16_t placeholder = 0) {
  TKXUnicodeString picture;
  bool quoted = false;
  while (!pattern.empty()) {
    const char16_t c = pattern.front();
    std::size_t length = 1;
    if (c == u'\'') {
      quoted = !quoted;
    } else if (!quoted && IsAsciiLetter(c)) {
      // A run that reaches the end of the pattern makes the search return `npos`, which `min`
      // turns into the remaining length.
      length = std::min(pattern.find_first_not_of(c), pattern.size());
      picture += FieldPicture(c, length);
    } else if (!quoted && c == separator) {
      picture += placeholder;
    } else {
      picture += LiteralPicture(c);
    }
    pattern.remove_prefix(length);
  }
  // A field without a picture leaves its neighbouring blank behind: "HH:mm z" first becomes "hh:nn
  // " and loses the blank here.
  return TKXUnicodeString(Trim(picture));
}

void ReadPictures(const std::string& locale, TFormatSettings& settings) {
  const TKXUnicodeString date = Pattern(locale, UDAT_SHORT, UDAT_NONE);
  const TKXUnicodeString time = Pattern(locale, UDAT_NONE, UDAT_MEDIUM);
  // Checked before anything is assigned, so that separators and pictures are not left half from
  // the locale and half from the defaults.
  if (date.empty() || time.empty()) return;
  settings.DateSeparator = FindSeparator(date, u"/.-");
  settings.TimeSeparator = FindSeparator(time, u":.");
  // Needs `DateSeparator` from above. With '.' as the separator, "dd.MM.yy" becomes "dd/mm/yyyy",
  // where the slash stands for whatever the separator is.
  settings.ShortDateFormat = ToPicture(date, settings.DateSeparator, u'/');
  // No separator is passed, so the punctuation of the long date stays literal: "d. MMMM y" becomes
  // "d. mmmm yyyy".
  settings.LongDateFormat = ToPicture(Pattern(locale, UDAT_FULL, UDAT_NONE));
  settings.ShortTimeFormat =
      ToPicture(Pattern(locale, UDAT_NONE, UDAT_SHORT), settings.TimeSeparator, u':');
  settings.LongTimeFormat = ToPicture(time, settings.TimeSeparator, u':');
}

void ReadCalendar(const std::string& locale, TFormatSettings& settings) {
  const auto format = OpenDateFormat(locale, UDAT_SHORT, UDAT_SHORT);
  if (!format.isValid()) return;
  const auto read = [&](UDateFormatSymbolType type, int index, std::span<TKXUnicodeString> names) {
    // `index` is ICU's number for the first name and goes up with each slot of the span, so the
    // size of the span decides how many names are read.
    for (auto& name : names) name = Fetch(udat_getSymbols, format.getAlias(), type, index++);
  };
  read(UDAT_STANDALONE_MONTHS, UCAL_JANUARY, settings.LongMonthNames);
  read(UDAT_STANDALONE_SHORT_MONTHS, UCAL_JANUARY, settings.ShortMonthNames);
  // ICU counts weekdays from 1 for Sunday, while months start at 0.
  read(UDAT_STANDALONE_WEEKDAYS, UCAL_SUNDAY, settings.LongDayNames);
  read(UDAT_STANDALONE_SHORT_WEEKDAYS, UCAL_SUNDAY, settings.ShortDayNames);
  read(UDAT_AM_PMS, UCAL_AM, {&settings.TimeAMString, 1});
  read(UDAT_AM_PMS, UCAL_PM, {&settings.TimePMString, 1});

  const int first = ucal_getAttribute(udat_getCalendar(format.getAlias()), UCAL_FIRST_DAY_OF_WEEK);
  // Turns ICU's Sunday = 1 to Saturday = 7 into Monday = 1 to Sunday = 7: Monday is 2 - 1 = 1,
  // Saturday 7 - 1 = 6, and Sunday, which would be 0, becomes 7.
  settings.FirstDayOfWeek = first == UCAL_SUNDAY ? 7 : first - UCAL_SUNDAY;
}

void ReadSeparators(const std::string& locale, TNumberSeparators& separators) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUNumberFormatPointer format(
      unum_open(UNUM_DECIMAL, nullptr, 0, locale.c_str(), nullptr, &status));
  if (U_FAILURE(status)) return;
  const auto read = [&](UNumberFormatSymbol symbol, char32_t& separator) {
    const TKXUnicodeString text = Fetch(unum_getSymbol, format.getAlias(), symbol);
    std::u16string_view rest = text;
    // Takes just the first code point of the symbol, and keeps the previous separator if there is
    // none.
    separator = TakeCodePoint(rest).value_or(separator);
  };
  read(UNUM_DECIMAL_SEPARATOR_SYMBOL, separators.DecimalSeparator);
  read(UNUM_GROUPING_SEPARATOR_SYMBOL, separators.ThousandSeparator);
}

}  // namespace

TFormatSettings TFormatSettings::ForLocale(std::string_view name) {
  // Cuts off the encoding and modifier of a POSIX name: "de_DE.UTF-8" becomes "de_DE". Without
  // either, `find_first_of` gives `npos` and the name stays whole.
  name = name.substr(0, name.find_first_of(".@"));
  TFormatSettings settings = InvariantSettings();
  if (name.empty() || name == "C" || name == "POSIX") return settings;

  settings.LocaleName = name;
  // Some locales default to another calendar or other digits. The keywords pin both, so that the
  // twelve month names are Gregorian and the separators are those used with Latin digits.
  const std::string locale = settings.LocaleName + "@calendar=gregorian;numbers=latn";
  ReadPictures(locale, settings);
  ReadCalendar(locale, settings);
  ReadSeparators(locale, settings);
  return settings;
}

}  // namespace quillmark
