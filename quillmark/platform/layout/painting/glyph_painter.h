#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "quillmark/platform/layout/text/piece.h"
#include "quillmark/platform/layout/text/text_font.h"

class QPainter;
class QPointF;

namespace quillmark {

/// Draws the glyphs of pieces. It gathers those of one font and color, because a call to the
/// painter costs more than the glyphs of a cell, and makes a PDF file longer too.
class TGlyphTexts;

class TGlyphPainter {
 public:
  explicit TGlyphPainter(QPainter& painter);
  ~TGlyphPainter();

  /// `origin` is the left end of the piece's own baseline.
  void Add(const TPiece& piece, TPointF origin, TAlphaColor color);
  /// Due before anything is painted over the text, and before the painter's coordinates change.
  void Flush();

 private:
  struct Ink {
    const QRawFont* font = nullptr;
    float scale_x = 1;
    float scale_y = 1;
    TAlphaColor color = kNoColor;

    bool operator==(const Ink&) const = default;
  };

  /// The glyphs of one span of a shaped piece, which starts at `x` and `y`, from left to right. A
  /// span that is whole is marked with its text, and so is each glyph that the map of its font
  /// reads otherwise.
  void AddSpan(Ink& ink, double x, double y, const TShapedText& shaped, const TGlyphSpan& span,
               bool right_to_left);
  /// `x` and `y` are in the units of the face. `text` is what the glyph stands for, and whether it
  /// has a say in its font's map (`TGlyphTexts::Add`). False when the map reads it otherwise.
  bool AddGlyph(const Ink& ink, std::uint32_t index, double x, double y, std::u16string_view text,
                bool has_say);

  QPainter& painter_;
  TGlyphTexts* texts_;  // Null unless the painter paints a PDF file of ours.
  Ink ink_;
  double first_x_ = 0;  // The positions count from here.
  double first_y_ = 0;
  std::vector<std::uint32_t> indexes_;
  std::vector<QPointF> positions_;
  // For a PDF file: the glyphs' numbers in their font's file, and the spans among them.
  std::vector<std::uint32_t> numbers_;
  std::vector<TGlyphSpan> spans_;
  std::size_t flushes_ = 0;  // Of glyphs, that a span must not be split by.
};

}  // namespace quillmark
