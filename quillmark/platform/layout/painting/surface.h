#pragma once

#include "quillmark/platform/document/paint_context.h"
#include "quillmark/platform/graphics/canvas.h"
#include "quillmark/platform/layout/layout_context.h"
#include "quillmark/platform/layout/paint_options.h"
#include "quillmark/platform/layout/painting/glyph_painter.h"

namespace quillmark {

/// A canvas while a layout is painted on it. It shows colors in the mode that was asked for.
class TSurface {
 public:
  TSurface(TLayoutContext& layout, TCanvas& canvas, const TKXPaintOptions& options);

  TLayoutContext& Layout() const { return layout_; }
  /// For the items that paint themselves.
  const TKXPaintContext& PaintContext() const { return paint_context_; }
  bool IsPlain() const { return is_plain_; }

  /// Nothing above or below shows.
  double VisibleTop() const { return visible_.Top; }
  double VisibleBottom() const { return visible_.Bottom; }

  void Fill(const TRectF& rect, TAlphaColor color, TKXOpacity opacity = kOpaque);
  /// A horizontal or vertical line that has the same thickness wherever it falls among the pixels.
  void DrawRule(const TRectF& rect, TAlphaColor color);
  /// The glyphs may wait until `FlushText`.
  void DrawText(const TPiece& piece, TPointF origin);
  void FlushText() { glyphs_.Flush(); }
  /// Only a PDF page can hold one.
  void AddLink(const TRectF& rect, std::u16string_view target);

  /// Calls `paint(origin)`, which paints in full size from the origin that it is given. The result
  /// shows at `corner`, in that scale.
  template <typename Paint>
  void PaintScaled(TPointF corner, float scale, const Paint& paint) {
    if (scale == 1) return paint(corner);
    const Zoom zoom(*this, corner, scale);
    paint(TPointF{});
    FlushText();
  }

 private:
  class Zoom {
   public:
    Zoom(TSurface& surface, TPointF corner, float scale);
    Zoom(const Zoom&) = delete;
    ~Zoom();

   private:
    TSurface& surface_;
    TRectF visible_;
  };

  TLayoutContext& layout_;
  TCanvas& canvas_;
  TKXPaintContext paint_context_;
  bool is_plain_;
  TGlyphPainter glyphs_;
  TRectF visible_;
};

}  // namespace quillmark
