#pragma once

#include <optional>
#include <string_view>

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// Word processors give the 256 characters of a symbol font the private codes from this one on.
inline constexpr char16_t kFirstPrivateSymbol = 0xF000;

/// Whether the character is one of those codes.
constexpr bool IsSymbolCode(char16_t c) {
  return c >= kFirstPrivateSymbol + u' ' && c <= kFirstPrivateSymbol + 0xFF;
}

/// The character that a code of a symbol font stands for, for the fonts of symbols that documents
/// name but few machines have. A code is a byte, or the private character that word processors
/// give that byte in such a font (U+F020 to U+F0FF). Nothing for another font, for a code that
/// is no symbol, and for a symbol that has no character of its own.
std::optional<char32_t> SymbolCharacter(std::u16string_view font_name, char32_t code);

/// Whether `SymbolCharacter` knows any symbol of the font.
bool HasSymbolCharacters(std::u16string_view font_name);

/// The text with each private character that stands for a symbol of the font replaced by the
/// symbol's character, for those who draw it without the font.
TKXUnicodeString WithSymbolCharacters(std::u16string_view font_name, std::u16string_view text);

}  // namespace quillmark
