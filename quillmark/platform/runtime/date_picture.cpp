/*
 * Cuts a picture into tokens from left to right, one for each call of `Next`, which picks a helper
 * by the first remaining character. The helper consumes the token from the front of `rest_` and
 * returns a view into the caller's text, so that text must outlive the tokens. A flag kept between
 * calls tells minutes from months.
 */
#include "quillmark/platform/runtime/date_picture.h"

#include <algorithm>
#include <utility>

#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {

using enum TDateToken::Kind;

std::optional<TDateToken> TDatePicture::Next() {
  if (rest_.empty()) return std::nullopt;
  const char16_t c = rest_.front();
  if (IsAsciiLetter(c)) return TakeLetters();
  if (c == u'\'' || c == u'"') return TakeQuoted();
  if (c == u'/') return Take(kDateSeparator, 1);
  return Take(c == u':' ? kTimeSeparator : kLiteral, 1);
}

TDateToken TDatePicture::Take(TDateToken::Kind type, std::size_t length) {
  const TDateToken token{type, rest_.substr(0, length)};
  rest_.remove_prefix(token.Text.size());
  return token;
}

TDateToken TDatePicture::TakeQuoted() {
  // Without a closing quote the literal runs to the end: for `'abc` the search fails, `close`
  // becomes 4 and the text is `abc`.
  const std::size_t close = std::min(rest_.find(rest_.front(), 1), rest_.size());
  return {kLiteral, Take(kLiteral, close + 1).Text.substr(1, close - 1)};
}

TDateToken TDatePicture::TakeLetters() {
  const auto lower = [](char16_t c) { return c | 0x20; };
  const int letter = lower(rest_.front());
  // Separators and quoted text leave the flag alone, so the `mm` in `hh:mm` still follows an hour;
  // any other letter run clears it.
  const bool after_hour = std::exchange(after_hour_, letter == u'h');
  if (letter == u'a') {
    const auto starts_with = [&](std::u16string_view word) {
      return SameText(rest_.substr(0, word.size()), word);
    };
    if (starts_with(u"am/pm")) return Take(kSpelledAmPm, 5);
    if (starts_with(u"a/p")) return Take(kSpelledAmPm, 3);
    return starts_with(u"ampm") ? Take(kLocaleAmPm, 4) : Take(kLiteral, 1);
  }

  std::size_t length = 1;
  while (length < rest_.size() && lower(rest_[length]) == letter) ++length;
  // Three or more letters stay a month even after an hour.
  if (letter == u'm' && after_hour && length <= 2) return Take(kMinute, length);
  constexpr std::pair<char16_t, TDateToken::Kind> kLetters[] = {
      {u'y', kYear},        {u'm', kMonth},    {u'd', kDay},
      {u'h', kHour},        {u'n', kMinute},   {u's', kSecond},
      {u'z', kMillisecond}, {u't', kTimeForm}, {u'c', kGeneralForm}};
  for (const auto& [known, type] : kLetters) {
    if (letter == known) return Take(type, length);
  }
  return Take(kLiteral, length);
}

}  // namespace quillmark
