#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "quillmark/platform/document/styles/text_style.h"
#include "quillmark/platform/graphics/geometry.h"

class QRawFont;

namespace quillmark {

/// Faces are measured once, unhinted, at this size, and scaled from there to any size and device.
inline constexpr int kUnitsPerEm = 2'048;

/// Spaces, and the control characters that show as spaces.
constexpr bool ShowsAsSpace(char16_t c) {
  return c <= u' ' || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

struct TPlainGlyph {
  std::uint32_t Index = 0;
  float Advance = -1;  ///< Negative when the character needs shaping.
};

struct TShapedGlyph {
  const QRawFont* Font;  ///< The face's own, or one that has what it lacks.
  std::uint32_t Index;
  TPointF Offset;  ///< From the left end of the baseline.
};

/// Glyphs that stand together for a part of a word: a cluster, or clusters whose glyphs are
/// interleaved.
struct TGlyphSpan {
  std::size_t First;
  std::size_t Count;
  /// In the order read from left to right when the span is whole or in more than one font.
  TKXUnicodeString Text;
  /// The glyphs give back the text only as a whole, being drawn in another order than its
  /// characters, such as a vowel sign drawn before its consonant, or one standing for nothing.
  bool IsWhole = false;
};

/// How far a line of text reaches above and below its baseline.
struct TLineExtent {
  float Ascent = 0;
  float Descent = 0;
};

struct TShapedText {
  std::vector<TShapedGlyph> Glyphs;
  float Width = 0;
  float Ascent = 0;
  float Descent = 0;
  /// As word processors measure single lines, from the other fonts only.
  TLineExtent OthersSingleLine;
  /// Each glyph's share of the word, filled when first asked for: together they are the word. A
  /// glyph that stands for no character of its own has none.
  std::vector<TKXUnicodeString> Texts;
  /// Filled with `Texts`: the glyphs in the order drawn, as spans one after another, whose texts
  /// together are the word.
  std::vector<TGlyphSpan> Spans;
};

struct TFaceMetrics {
  float Ascent = 0;  ///< With the gap between lines.
  float Descent = 0;
  TLineExtent SingleLine;  ///< As word processors measure it.
  float UnderlineOffset = 0;
  float StrikeOutOffset = 0;
  float StrokeWidth = 0;
};

/// A font family in one weight and slant. Text is plain when each character has a glyph of its own
/// whatever its neighbours, which takes a table lookup; all other text is shaped. As in word
/// processors by default, nothing is kerned.
class TFontFace {
 public:
  explicit TFontFace(const TFontInfo& style);
  ~TFontFace();

  const TFaceMetrics& Metrics() const { return metrics_; }
  const QRawFont& RawFont() const;

  TPlainGlyph PlainGlyph(char16_t c) {
    return c < plain_.size() && plain_[c] ? *plain_[c] : LookUp(c);
  }
  /// Nothing when the text is not plain.
  std::optional<float> PlainWidth(std::u16string_view text);

  /// One word in one direction. The result is good until the next call. A character that no
  /// installed font has is the face's empty box, and the first one in a process is warned of.
  const TShapedText& Shape(std::u16string_view word, bool right_to_left);
  /// `Shape` with its `Texts`, as a PDF file's text layer needs them.
  const TShapedText& ShapeWithTexts(std::u16string_view word, bool right_to_left);

 private:
  struct Shaper;

  TPlainGlyph LookUp(char16_t c);
  TShapedText& Find(std::u16string_view word, bool right_to_left);

  std::unique_ptr<Shaper> shaper_;
  TFaceMetrics metrics_;
  std::vector<std::optional<TPlainGlyph>> plain_;  // By character.
};

}  // namespace quillmark
