#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillmark {

class TGlyphTexts;

/// `tail`, the end of a PDF file from Qt that begins `offset` bytes into it, with the ToUnicode map
/// of each font that `texts` knows made from it, and the cross-reference table moved to match. Qt
/// writes its fonts there, after the last page.
std::string WithGlyphTexts(std::string_view tail, std::size_t offset, const TGlyphTexts& texts);

}  // namespace quillmark
