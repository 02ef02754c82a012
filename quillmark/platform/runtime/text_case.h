#pragma once

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// Case mapping character by character, the same in every locale: for names and keywords.
TKXUnicodeString KXLowerCaseW(std::u16string_view text);
TKXUnicodeString KXUpperCaseW(std::u16string_view text);

/// Whether the two are equal after `KXLowerCaseW`. Allocates nothing.
bool SameText(std::u16string_view a, std::u16string_view b);
/// The same for names in ASCII, such as those of classes and properties.
bool SameAsciiText(std::string_view a, std::string_view b);

/// Case mapping by the rules of the current locale: for text that people read.
TKXUnicodeString AnsiLowerCase(std::u16string_view text);
TKXUnicodeString AnsiUpperCase(std::u16string_view text);

/// Orders two texts as the current locale does, without regard to case: -1, 0 or 1.
int AnsiCompareText(std::u16string_view a, std::u16string_view b);

/// Bytes that compare as `AnsiCompareText` compares their texts, so they serve as hash keys.
std::string CollationKey(std::u16string_view text);

}  // namespace quillmark
