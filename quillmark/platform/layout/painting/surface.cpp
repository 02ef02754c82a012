/*
 * Puts fills, rules, text and links for a layout on a painter. Fills and rules go to the canvas at
 * once, while glyphs may wait in `glyphs_`, so a caller that needs text beneath something else has
 * to flush it first. A zoom changes the painter's transform and `visible_` together and puts both
 * back when it ends.
 */
#include "quillmark/platform/layout/painting/surface.h"

#include <QPainter>

#include "quillmark/platform/layout/painting/pdf_link.h"

namespace quillmark {
namespace {

TRectF VisibleRect(const QPainter& painter) {
  // The inverse transform gives the window in the units now drawn in: at a scale of 0.5, a window
  // 100 wide shows 200 units.
  QRectF rect = painter.worldTransform().inverted().mapRect(QRectF(painter.window()));
  if (painter.hasClipping()) rect &= painter.clipBoundingRect();
  return {static_cast<float>(rect.left()), static_cast<float>(rect.top()),
          static_cast<float>(rect.right()), static_cast<float>(rect.bottom())};
}

}  // namespace

TSurface::TSurface(TLayoutContext& layout, TCanvas& canvas, const TKXPaintOptions& options)
    : layout_(layout),
      canvas_(canvas),
      paint_context_{canvas, layout.Style(), layout.Resolution(), options.ColorMode},
      is_plain_(options.Plain),
      glyphs_(canvas.Painter()),
      visible_(VisibleRect(canvas.Painter())) {}

void TSurface::Fill(const TRectF& rect, TAlphaColor color, TKXOpacity opacity) {
  if (color == kNoColor || opacity <= 0) return;
  canvas_.FillRectColor(canvas_.SnapRectToPixels(rect),
                        KX_GetColor(color, paint_context_.ColorMode), GetPhysicalOpacity(opacity));
}

void TSurface::DrawRule(const TRectF& rect, TAlphaColor color) {
  TRectF snapped = canvas_.SnapRectToPixels(rect);
  // Measured again from the snapped corner, the thickness depends on the rule's size alone, not on
  // its place.
  const TRectF from_corner =
      canvas_.SnapRectToPixels(TRectF::At({snapped.Left, snapped.Top}, rect.Size()));
  // Just the thin side is replaced; the long side keeps its own snapped end.
  if (rect.Width() < rect.Height()) {
    snapped.Right = from_corner.Right;
  } else {
    snapped.Bottom = from_corner.Bottom;
  }
  // A thin rule can snap to nothing, and is then painted where it truly lies.
  const bool would_vanish = snapped.Width() <= 0 || snapped.Height() <= 0;
  canvas_.FillRectColor(would_vanish ? rect : snapped, KX_GetColor(color, paint_context_.ColorMode),
                        GetPhysicalOpacity(kOpaque));
}

void TSurface::DrawText(const TPiece& piece, TPointF origin) {
  glyphs_.Add(piece, origin, KX_GetColor(piece.Font->Style.Color, paint_context_.ColorMode));
}

void TSurface::AddLink(const TRectF& rect, std::u16string_view target) {
  AddPdfLink(canvas_.Painter(), rect, target);
}

TSurface::Zoom::Zoom(TSurface& surface, TPointF corner, float scale)
    : surface_(surface), visible_(surface.visible_) {
  // Waiting glyphs were placed for the old transform, so they go out before it changes.
  surface_.FlushText();
  QPainter& painter = surface_.canvas_.Painter();
  painter.save();
  painter.translate(corner.X, corner.Y);
  painter.scale(scale, scale);
  surface_.visible_ = VisibleRect(painter);
}

// Does not flush: text added under the zoom has to be flushed before this, as `PaintScaled` does.
TSurface::Zoom::~Zoom() {
  surface_.canvas_.Painter().restore();
  surface_.visible_ = visible_;
}

}  // namespace quillmark
