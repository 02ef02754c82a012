#include "quillmark/platform/layout/painting/glyph_painter.h"

#include <cmath>

#include <QGlyphRun>
#include <QPainter>

#include "quillmark/platform/layout/painting/glyph_texts.h"

namespace quillmark {
namespace {

/// The painter keeps glyph positions as fixed-point numbers, which end at three times this.
constexpr double kMostGlyphDistance = 1e7;

}  // namespace

TGlyphPainter::TGlyphPainter(QPainter& painter)
    : painter_(painter), texts_(GlyphTextsOf(painter)) {}
TGlyphPainter::~TGlyphPainter() = default;

void TGlyphPainter::Add(const TPiece& piece, TPointF origin, TAlphaColor color) {
  const TTextFont& font = *piece.Font;
  Ink ink = {&font.Face.RawFont(), font.ScaleX, font.ScaleY, color};
  // Whole units are exact enough, and short in a PDF file.
  double x = std::rint(double{origin.X} / font.ScaleX);
  const double y = std::rint(double{origin.Y} / font.ScaleY);
  if (piece.IsShaped) {
    const bool right_to_left = piece.IsRightToLeft();
    const TShapedText& shaped = texts_ ? font.Face.ShapeWithTexts(piece.Text, right_to_left)
                                       : font.Face.Shape(piece.Text, right_to_left);
    auto span = texts_ ? shaped.Spans.begin() : shaped.Spans.end();
    std::size_t flushes = 0;  // When the span began.
    for (std::size_t i = 0; i < shaped.Glyphs.size(); ++i) {
      const TShapedGlyph& glyph = shaped.Glyphs[i];
      ink.font = glyph.Font;
      AddGlyph(ink, glyph.Index, x + glyph.Offset.X, y + glyph.Offset.Y,
               texts_ ? std::u16string_view(shaped.Texts[i]) : std::u16string_view());
      if (span == shaped.Spans.end()) continue;
      if (i == span->First) flushes = flushes_;
      if (i + 1 == span->First + span->Count) {
        // A span split between two runs of glyphs is left out.
        if (flushes == flushes_)
          spans_.push_back({indexes_.size() - span->Count, span->Count, span->Text});
        ++span;
      }
    }
    return;
  }
  for (const char16_t& c : piece.Text) {
    const TPlainGlyph glyph = font.Face.PlainGlyph(c);
    AddGlyph(ink, glyph.Index, x, y, ShowsAsSpace(c) ? u" " : std::u16string_view(&c, 1));
    x += glyph.Advance;
  }
}

void TGlyphPainter::AddGlyph(const Ink& ink, std::uint32_t index, double x, double y,
                             std::u16string_view text) {
  if (ink != ink_ || std::abs(x - first_x_) + std::abs(y - first_y_) > kMostGlyphDistance) Flush();
  if (texts_) numbers_.push_back(texts_->Add(*ink.font, index, text));
  if (indexes_.empty()) {
    ink_ = ink;
    first_x_ = x;
    first_y_ = y;
  }
  indexes_.push_back(index);
  positions_.emplace_back(x - first_x_, y - first_y_);
}

void TGlyphPainter::Flush() {
  if (indexes_.empty()) return;
  QGlyphRun run;
  run.setRawFont(*ink_.font);
  run.setRawData(indexes_.data(), positions_.data(), static_cast<int>(indexes_.size()));
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setPen(QColor::fromRgba(ink_.color));
  painter_.scale(ink_.scale_x, ink_.scale_y);
  painter_.translate(first_x_, first_y_);
  painter_.drawGlyphRun({}, run);
  painter_.restore();
  if (texts_) texts_->Draw(numbers_, spans_);
  ++flushes_;
  indexes_.clear();
  positions_.clear();
  numbers_.clear();
  spans_.clear();
}

}  // namespace quillmark
