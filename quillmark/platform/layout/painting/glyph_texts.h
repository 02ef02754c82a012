#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QPdfWriter>
#include <QRawFont>

#include "quillmark/platform/layout/text/font_face.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// Glyphs of a page that give back their text only as a whole.
struct TActualText {
  std::size_t First;                   ///< Among the glyphs drawn on the page, in the order drawn.
  std::vector<std::uint32_t> Numbers;  ///< The glyphs' numbers in their font's file.
  TKXUnicodeString Text;
};

struct TPageTexts {
  std::size_t Glyphs = 0;  ///< Drawn on the page.
  std::vector<TActualText> Spans;
};

/// One use of a glyph in a PDF file.
struct TGlyphUse {
  std::uint32_t Number;  ///< The glyph's number in the font's file.
  bool Reads;            ///< The font's map gives the glyph the text of this use.
};

/// What each glyph painted in a PDF file stands for, so that the file's text layer gives back the
/// text as it was typed. Qt makes that layer from each font's own character map, which knows
/// neither shaped glyphs nor characters beyond U+FFFF.
class TGlyphTexts {
 public:
  /// In the order of painting. A glyph's map gives it the text of its first use that has a say.
  /// One without, within a span that is marked with its text as a whole, gives its text only to a
  /// glyph that has none yet. A use that stands for nothing is never read from the map.
  TGlyphUse Add(const QRawFont& font, std::uint32_t glyph, std::u16string_view text,
                bool has_say = true);

  /// Glyphs drawn on the page in one go, by their numbers, with the spans among them.
  void Draw(std::span<const std::uint32_t> numbers, std::span<const TGlyphSpan> spans);
  /// What the page drawn up to now needs; the next page starts afresh.
  TPageTexts TakePage() { return std::exchange(page_, {}); }

  /// The characters drawn as the empty box, since no font has them, and the first of them.
  int MissingCount() const { return missing_count_; }
  char32_t FirstMissing() const { return first_missing_; }

  /// The ToUnicode map of the font that Qt names `base_font`, in place of `qt_map`, Qt's own.
  /// Nothing when the glyphs that Qt numbered are not those painted here, in that order.
  std::optional<std::string> UnicodeMap(std::string_view base_font, std::string_view qt_map) const;

 private:
  /// Qt numbers the glyphs of a font file in the order of their first use, after the empty box.
  struct Font {
    QRawFont Raw;
    std::vector<std::uint32_t> Glyphs;    // By number in the file.
    std::vector<TKXUnicodeString> Texts;  // By number in the file.
    std::vector<bool> IsSaid;             // By number: a use with a say gave the text.
    std::unordered_map<std::uint32_t, std::uint32_t> Numbers;
  };

  Font& FontOf(const QRawFont& font);

  std::deque<Font> fonts_;
  std::vector<std::pair<QRawFont, Font*>> engines_;  // Qt may open a file more than once.
  std::unordered_map<std::string, Font*> by_name_;   // Qt's name of a file.
  Font* last_ = nullptr;
  TPageTexts page_;
  int missing_count_ = 0;
  char32_t first_missing_ = 0;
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
