#pragma once

#include <string>

#include "quillmark/platform/document/styles/style_sheet.h"

namespace quillmark::rtf {

// The small pieces that the RTF writer is made of. All of them are ASCII.

/// `OffsetInTwips` for a size, which is never negative.
int SizeInTwips(const TKXStyle& style, TKXStyleLength length);

/// A control word with its number. `name` includes the backslash.
std::string Word(std::string_view name, int number);

/// Control characters become spaces.
void AppendEscaped(std::string& out, std::u16string_view text);
std::string Escaped(std::u16string_view text);

/// A bookmark's name as the instruction of a link can hold it.
std::string BookmarkName(std::u16string_view name);
/// The instruction of a link field. Neither text can end its argument or add another.
std::string LinkInstruction(std::u16string_view target, std::u16string_view hint);

}  // namespace quillmark::rtf
