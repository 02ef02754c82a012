#include "quillmark/platform/layout/painting/glyph_painter.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <QGlyphRun>
#include <QPainter>

#include "quillmark/platform/layout/painting/glyph_texts.h"

namespace quillmark {
namespace {

/// The painter keeps glyph positions as fixed-point numbers, which end at three times this.
constexpr double kMostGlyphDistance = 1e7;

/// From left to right, as readers expect, and as Qt gives the glyphs of a word that runs from left
/// to right. Qt gives those of one that runs from right to left in the order typed, within each
/// run of one font.
std::vector<const TGlyphSpan*> InDrawingOrder(const TShapedText& shaped, bool right_to_left) {
  std::vector<const TGlyphSpan*> order;
  order.reserve(shaped.Spans.size());
  for (const TGlyphSpan& span : shaped.Spans) order.push_back(&span);
  if (!right_to_left) return order;
  const auto left = [&](const TGlyphSpan* span) {
    float x = shaped.Glyphs[span->First].Offset.X;
    for (std::size_t i = 1; i < span->Count; ++i)
      x = std::min(x, shaped.Glyphs[span->First + i].Offset.X);
    return x;
  };
  std::reverse(order.begin(), order.end());
  std::stable_sort(order.begin(), order.end(),
                   [&](const TGlyphSpan* a, const TGlyphSpan* b) { return left(a) < left(b); });
  return order;
}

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
    if (!texts_) {
      for (const TShapedGlyph& glyph : font.Face.Shape(piece.Text, right_to_left).Glyphs) {
        ink.font = glyph.Font;
        AddGlyph(ink, glyph.Index, x + glyph.Offset.X, y + glyph.Offset.Y, {}, false);
      }
      return;
    }
    const TShapedText& shaped = font.Face.ShapeWithTexts(piece.Text, right_to_left);
    for (const TGlyphSpan* span : InDrawingOrder(shaped, right_to_left))
      AddSpan(ink, x, y, shaped, *span, right_to_left);
    return;
  }
  for (const char16_t& c : piece.Text) {
    const TPlainGlyph glyph = font.Face.PlainGlyph(c);
    const std::u16string_view text = ShowsAsSpace(c) ? u" " : std::u16string_view(&c, 1);
    if (!AddGlyph(ink, glyph.Index, x, y, text, true) && texts_)
      spans_.push_back({indexes_.size() - 1, 1, TKXUnicodeString(text)});
    x += glyph.Advance;
  }
}

void TGlyphPainter::AddSpan(Ink& ink, double x, double y, const TShapedText& shaped,
                            const TGlyphSpan& span, bool right_to_left) {
  const auto glyphs = std::span(shaped.Glyphs).subspan(span.First, span.Count);
  const bool is_one_run = std::all_of(glyphs.begin(), glyphs.end(), [&](const TShapedGlyph& glyph) {
    return glyph.Font == glyphs.front().Font;
  });
  std::size_t flushes = 0;  // When the span began.
  for (std::size_t k = 0; k < glyphs.size(); ++k) {
    const std::size_t i = right_to_left ? glyphs.size() - 1 - k : k;
    const TShapedGlyph& glyph = glyphs[i];
    ink.font = glyph.Font;
    std::u16string_view text = shaped.Texts[span.First + i];
    if (!is_one_run) {
      // A span cannot be marked across runs of glyphs, so the first drawn stands for all of it.
      text = k == 0 ? std::u16string_view(span.Text) : std::u16string_view();
    }
    const bool has_say = !is_one_run || !span.IsWhole;
    const bool reads =
        AddGlyph(ink, glyph.Index, x + glyph.Offset.X, y + glyph.Offset.Y, text, has_say);
    if (k == 0) flushes = flushes_;
    // Where its font's map reads a glyph otherwise, the glyph is marked alone.
    if (!reads) spans_.push_back({indexes_.size() - 1, 1, TKXUnicodeString(text)});
  }
  // A span split between two runs of glyphs by their distance is left out.
  if (is_one_run && span.IsWhole && flushes == flushes_)
    spans_.push_back({indexes_.size() - span.Count, span.Count, span.Text});
}

bool TGlyphPainter::AddGlyph(const Ink& ink, std::uint32_t index, double x, double y,
                             std::u16string_view text, bool has_say) {
  if (ink != ink_ || std::abs(x - first_x_) + std::abs(y - first_y_) > kMostGlyphDistance) Flush();
  bool reads = true;
  if (texts_) {
    const TGlyphUse use = texts_->Add(*ink.font, index, text, has_say);
    numbers_.push_back(use.Number);
    reads = use.Reads;
  }
  if (indexes_.empty()) {
    ink_ = ink;
    first_x_ = x;
    first_y_ = y;
  }
  indexes_.push_back(index);
  positions_.emplace_back(x - first_x_, y - first_y_);
  return reads;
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
