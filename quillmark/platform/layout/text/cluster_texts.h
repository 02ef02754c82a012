#pragma once

#include <functional>
#include <string_view>

#include "quillmark/platform/layout/text/font_face.h"

class QFont;
class QTextLayout;
class QTextLine;

namespace quillmark {

/// Lays out a word as one line, without wrapping, in one direction.
QTextLine LayOutWord(QTextLayout& layout, bool right_to_left);

/// The font that a face keeps in place of one that shaping used; null for Qt's stand-in.
using TKeepRawFont = std::function<const QRawFont*(const QRawFont&)>;

/// Gives each glyph of `shaped`, which is `word` shaped with `font`, its share of the word's text,
/// and parts the glyphs into spans, noting those that give back their text only as a whole
/// (`TShapedText::Texts` and `Spans`). Never throws: when Qt tells too little, the word is one
/// span.
void AddClusterTexts(const QFont& font, const TKeepRawFont& keep, std::u16string_view word,
                     bool right_to_left, TShapedText& shaped);

}  // namespace quillmark
