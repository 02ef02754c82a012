/*
 * Reads the instructions of two kinds of field word by word. `TakeWord` shortens the caller's view
 * with each word, so a switch gets its argument simply by taking the next one. The first word
 * decides whether the instruction is of the wanted kind.
 */
#include "quillmark/platform/formats/link_field.h"

#include <algorithm>

#include "quillmark/platform/document/styles/symbol_fonts.h"
#include "quillmark/platform/document/styles/text_style.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

/// Takes a word, or a quoted text with backslash escapes, from the start.
TKXUnicodeString TakeWord(std::u16string_view& text) {
  text = TrimLeft(text);
  const bool quoted = text.starts_with(u'"');
  TKXUnicodeString word;
  std::size_t i = quoted ? 1 : 0;
  for (; i < text.size() && (quoted ? text[i] != u'"' : text[i] > u' '); ++i) {
    const std::u16string_view pair = text.substr(i, 2);
    // Only a doubled backslash and an escaped quote lose their backslash. Any other one is kept as
    // text.
    if (quoted && (pair == u"\\\\" || pair == u"\\\"")) ++i;
    word += text[i];
  }
  // The closing quote or space goes too. The minimum covers a word that runs to the end, where
  // there is nothing more to remove. Text that is not empty always gets shorter, so the callers'
  // loops end.
  text.remove_prefix(std::min(i + 1, text.size()));
  return word;
}

}  // namespace

TKXLink ParseLinkField(std::u16string_view instruction) {
  if (!SameText(TakeWord(instruction), u"HYPERLINK")) return {};
  TKXLink link;
  TKXUnicodeString bookmark;
  while (!instruction.empty()) {
    TKXUnicodeString word = TakeWord(instruction);
    if (word == u"\\l") {
      bookmark = TakeWord(instruction);
    } else if (word == u"\\o") {
      link.Hint = TakeWord(instruction);
    } else if (word == u"\\t" || word == u"\\*") {
      // The argument is taken and dropped, or it would pass for the address.
      TakeWord(instruction);
    } else if (link.Target.empty() && !word.starts_with(u'\\')) {
      link.Target = std::move(word);
    }
  }
  // "page.htm" with the bookmark "top" gives "page.htm#top". A bookmark alone gives "#top", a
  // place within the document.
  if (!bookmark.empty()) link.Target += u'#' + bookmark;
  return link;
}

std::optional<TSymbolField> ParseSymbolField(std::u16string_view instruction) {
  if (!SameText(TakeWord(instruction), u"SYMBOL")) return std::nullopt;
  const std::optional<std::int32_t> code = TryStrToInt(TakeWord(instruction));
  constexpr std::int32_t kLastCharacter = 0x10FFFF;
  if (!code || *code < 0x20 || *code > kLastCharacter || IsSurrogate(*code)) return std::nullopt;
  TSymbolField field;
  bool is_unicode = false;
  while (!instruction.empty()) {
    const TKXUnicodeString word = TakeWord(instruction);
    if (word == u"\\f") {
      field.FontName = TakeWord(instruction).substr(0, kMaxImportedNameLength);
    } else if (word == u"\\s") {
      // A missing or unreadable size becomes 0, the same as none.
      const float size = static_cast<float>(TryStrToInt(TakeWord(instruction)).value_or(0));
      field.Size = std::clamp(size, 0.0F, kMaxLayoutFontSize);
    } else if (word == u"\\u") {
      is_unicode = true;
    }
  }
  const bool is_byte = !is_unicode && *code <= 0xFF;
  const bool in_symbol_font = TFontInfo{.FontName = field.FontName}.IsSymbolFont();
  AppendCodePoint(field.Text, is_byte && in_symbol_font ? *code | kFirstPrivateSymbol : *code);
  return field;
}

}  // namespace quillmark
