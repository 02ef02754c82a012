/*
 * Splits template text into pieces and takes apart what stands inside a field. A caller gets one
 * piece at a time and advances by its `Length`; the word functions shorten the view they are
 * given, so each call goes on where the last one stopped.
 */
#include "quillmark/engine/generator/fields/field_syntax.h"

#include <algorithm>

namespace quillmark {
namespace {

TKXTemplatePiece PlainText(std::u16string_view text) { return {text, text.size()}; }

bool IsDoubled(std::u16string_view text, std::size_t index) {
  return index + 1 < text.size() && text[index + 1] == text[index];
}

/// `rest` starts behind the opening quote. Without a closing one, all of it is taken.
TKXUnicodeString ExtractQuotedText(std::u16string_view& rest) {
  TKXUnicodeString text;
  for (;;) {
    const std::size_t quote = std::min(rest.find(u'\''), rest.size());
    // For `it''s' int`, the first pass adds "it" and one quote, and the second adds "s" and stops,
    // leaving " int". At the end of the text `quote` equals the size, which `IsDoubled` answers
    // with false.
    const bool goes_on = IsDoubled(rest, quote);
    text += rest.substr(0, quote);
    rest.remove_prefix(std::min(quote + (goes_on ? 2 : 1), rest.size()));
    if (!goes_on) return text;
    text += u'\'';
  }
}

}  // namespace

TKXTemplatePiece FirstPiece(std::u16string_view text) {
  if (!text.starts_with(u'{')) return PlainText(text.substr(0, text.find(u'{')));
  if (IsDoubled(text, 0)) return {text.substr(0, 1), 2};

  bool has_doubled_braces = false;
  // In "{a}}b}" the pair at 2 is skipped and the brace at 5 closes the field: the text is "a}}b"
  // and the length 6. The doubled braces stay in the text and are only flagged.
  for (std::size_t end = text.find(u'}'); end != text.npos; end = text.find(u'}', end + 2)) {
    if (!IsDoubled(text, end)) return {text.substr(1, end - 1), end + 1, true, has_doubled_braces};
    has_doubled_braces = true;
  }
  return PlainText(text);
}

TKXUnicodeString InBraces(std::u16string_view field_text) {
  return TKXUnicodeString(u"{").append(field_text).append(u"}");
}

TKXUnicodeString ExtractFirstWord(std::u16string_view& rest) {
  rest = TrimLeft(rest);
  if (rest.starts_with(u'\'')) {
    rest.remove_prefix(1);
    return ExtractQuotedText(rest);
  }
  const std::u16string_view word = rest.substr(0, rest.find(u' '));
  // Drops the one space behind the word as well; the minimum covers a word that ends the text.
  rest.remove_prefix(std::min(word.size() + 1, rest.size()));
  return TKXUnicodeString(word);
}

TKXTypeAndFormat ExtractTypeAndFormat(std::u16string_view rest) {
  TKXTypeAndFormat result;
  TKXUnicodeString format;
  if (TKXUnicodeString word = ExtractFirstWord(rest); word.starts_with(u'"')) {
    // A format may contain spaces, so its first part was cut off as a word. `"# ##0"` comes apart
    // as `"#` and `##0"`, and the space put back here makes it whole.
    format = std::move(word) + u' ';
  } else {
    result.TypeWord = std::move(word);
  }
  format += rest;
  if (IsBlank(format)) return result;

  const auto unquoted = BetweenDoubleQuotes(Trim(format));
  result.Format = unquoted.value_or(u"");
  result.FormatIsValid = unquoted.has_value();
  return result;
}

std::optional<std::u16string_view> BetweenDoubleQuotes(std::u16string_view text) {
  // The size test keeps a single quote character from counting as both ends. Two of them give an
  // empty text, not a missing one.
  if (text.size() < 2 || text.front() != u'"' || text.back() != u'"') return std::nullopt;
  return text.substr(1, text.size() - 2);
}

}  // namespace quillmark
