#pragma once

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

// An edit mask is "pattern;save;blank", such as "(000) 000-0000;0;_". The last two are optional.

/// Whether values hold the mask's literal characters already (save is not "0").
bool MaskGetMaskSave(std::u16string_view mask);
/// The character that shows an unfilled position.
char16_t MaskGetMaskBlank(std::u16string_view mask);

/// Pads or cuts a value that holds its literals to the length of the mask.
TKXUnicodeString PadInputLiterals(std::u16string_view mask, std::u16string_view value,
                                  char16_t blank);
/// Spreads a value without literals over the mask's positions.
TKXUnicodeString MaskDoFormatText(std::u16string_view mask, std::u16string_view value,
                                  char16_t blank);

}  // namespace quillmark
