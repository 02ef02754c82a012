#pragma once

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

struct TKXLink {
  TKXUnicodeString Target;
  TKXUnicodeString Hint;
};

/// The link of a word processor's field `HYPERLINK "address" \l "bookmark" \o "hint"`. Any other
/// instruction gives one without a target.
TKXLink ParseLinkField(std::u16string_view instruction);

}  // namespace quillmark
