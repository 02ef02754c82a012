#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QPdfWriter>
#include <QRawFont>

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// What each glyph painted in a PDF file stands for, so that the file's text layer gives back the
/// text as it was typed. Qt makes that layer from each font's own character map, which knows
/// neither shaped glyphs nor characters beyond U+FFFF.
class TGlyphTexts {
 public:
  /// In the order of painting. A glyph keeps the first text that it is given, and an empty one
  /// gives way to any other.
  void Add(const QRawFont& font, std::uint32_t glyph, std::u16string_view text);

  /// The ToUnicode map of the font that Qt names `base_font`, in place of `qt_map`, Qt's own.
  /// Nothing when the glyphs that Qt numbered are not those painted here, in that order.
  std::optional<std::string> UnicodeMap(std::string_view base_font, std::string_view qt_map) const;

 private:
  /// Qt numbers the glyphs of a font file in the order of their first use, after the empty box.
  struct Font {
    QRawFont Raw;
    std::vector<std::uint32_t> Glyphs;    // By number in the file.
    std::vector<TKXUnicodeString> Texts;  // By number in the file.
    std::unordered_map<std::uint32_t, std::uint32_t> Numbers;
  };

  Font& FontOf(const QRawFont& font);

  std::deque<Font> fonts_;
  std::vector<std::pair<QRawFont, Font*>> engines_;  // Qt may open a file more than once.
  std::unordered_map<std::string, Font*> by_name_;   // Qt's name of a file.
  Font* last_ = nullptr;
};

/// Notes what it paints. A painter that paints on one finds it with `GlyphTextsOf`.
class TTextPdfWriter final : public QPdfWriter {
 public:
  using QPdfWriter::QPdfWriter;

  TGlyphTexts Texts;
};

/// Null unless the painter paints on a `TTextPdfWriter`.
TGlyphTexts* GlyphTextsOf(const class QPainter& painter);

/// The name of the font in a PDF file, with the characters that a name cannot hold left out.
std::string PostScriptName(const QRawFont& font);

}  // namespace quillmark
