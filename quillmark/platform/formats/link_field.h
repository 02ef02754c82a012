#pragma once

#include <optional>

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

struct TKXLink {
  TKXUnicodeString Target;
  TKXUnicodeString Hint;
};

/// The link of a word processor's field `HYPERLINK "address" \l "bookmark" \o "hint"`. Any other
/// instruction gives one without a target.
TKXLink ParseLinkField(std::u16string_view instruction);

/// A word processor's field `SYMBOL 252 \f "Wingdings" \s 12`, which stands for one character.
struct TSymbolField {
  TKXUnicodeString Text;      ///< A symbol font's code is its private character.
  TKXUnicodeString FontName;  ///< Empty when the field names none.
  float Size = 0;             ///< In points; 0 when the field gives none.
};

/// Nothing for any other instruction, and for a number that is no character.
std::optional<TSymbolField> ParseSymbolField(std::u16string_view instruction);

}  // namespace quillmark
