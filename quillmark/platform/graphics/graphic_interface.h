#pragma once

#include <cstdint>
#include <span>

#include "quillmark/platform/graphics/color.h"
#include "quillmark/platform/graphics/geometry.h"

namespace quillmark {

class TKXGraphicFM;

enum TKXPenStyle : std::uint8_t {
  kxpsSolid = 0,
  kxpsDash = 1,
  kxpsNone = 5,
  kxpsInsideFrame = 6,  ///< Solid; rectangles, ellipses and sectors keep it within their bounds.
};

struct TKXPen {
  TAlphaColor Color = kBlack;
  TKXPenStyle Style = kxpsSolid;
  float Width = 1;

  bool operator==(const TKXPen&) const = default;
};

inline constexpr TKXPen kNoPen = {kNoColor, kxpsNone, 0};

/// A linear gradient across a rectangle, from its left or top edge.
struct TKXGradient {
  TAlphaColor StartColor = kNoColor;
  TAlphaColor EndColor = kNoColor;
  TRectF Rect;
  bool Vertical = false;
  int StartOpacity = 255;
  int EndOpacity = 255;

  bool operator==(const TKXGradient&) const = default;
};

/// All that shapes, visualizers and highlights draw with. Angles are degrees, 0 at three o'clock,
/// growing clockwise. Opacities are bytes, on top of a color's own alpha. A figure with a
/// coordinate that is not finite draws nothing.
class TKXGraphicInterface {
 public:
  virtual ~TKXGraphicInterface() = default;

  virtual void SetPen(const TKXPen& pen) = 0;
  virtual TKXPen GetPen() const = 0;
  void SetPenColor(TAlphaColor color) {
    TKXPen pen = GetPen();
    pen.Color = color;
    SetPen(pen);
  }

  virtual void SetBrush(TAlphaColor color, int opacity) = 0;
  /// The color of the last `SetBrush`.
  virtual TAlphaColor GetBrushColor() const = 0;
  /// Fills the following figures, until `SetBrush` or another gradient replaces it.
  virtual void SetGradientBrush(const TKXGradient& gradient) = 0;
  virtual void SetAntiAliasing(bool on) = 0;

  // These use neither pen nor brush.
  virtual void FillRectColor(const TRectF& rect, TAlphaColor color, int opacity) = 0;
  virtual void FillGradientRect(const TKXGradient& gradient) = 0;
  /// Stretches the picture over the rectangle. A metafile draws nothing.
  virtual void DrawPicture(const TKXGraphicFM& picture, const TRectF& rect) = 0;

  // Filled with the brush and outlined with the pen.
  virtual void DrawRectangle(const TRectF& rect) = 0;
  virtual void DrawEllipse(const TRectF& rect) = 0;
  virtual void DrawPolygon(std::span<const TPointF> points) = 0;
  virtual void DrawPieSector(const TRectF& rect, float start, float sweep) = 0;

  // Drawn with the pen.
  virtual void DrawLine(TPointF from, TPointF to) = 0;
  virtual void DrawArc(const TRectF& rect, float start, float sweep) = 0;

  // A path is built of figures; one inside another is a hole. Lines and arcs go on from the end of
  // the open figure, or open one.
  virtual void BeginPath() = 0;
  virtual void PathEllipse(const TRectF& rect) = 0;
  virtual void PathArc(const TRectF& rect, float start, float sweep) = 0;
  virtual void PathLineTo(TPointF from, TPointF to) = 0;
  virtual void PathPolygon(std::span<const TPointF> points) = 0;
  virtual void PathCloseFigure() = 0;
  virtual void EndPath() = 0;
  /// Fills and outlines the path.
  virtual void DrawPath() = 0;

  /// Pen, brush, anti-aliasing and clip, as a stack. `TKXCanvasState` pairs the two calls.
  virtual void SaveCanvasState() = 0;
  virtual void RestoreCanvasState() = 0;
  /// Keeps what follows within `rect` as well, until the state saved last is restored. Without a
  /// saved state it does nothing.
  virtual void ClipRect(const TRectF& rect) = 0;

  /// The nearest corner of a device pixel.
  virtual TPointF SnapPointToPixels(TPointF point) const = 0;
  TRectF SnapRectToPixels(const TRectF& rect) const {
    const TPointF first = SnapPointToPixels({rect.Left, rect.Top});
    const TPointF last = SnapPointToPixels({rect.Right, rect.Bottom});
    return {first.X, first.Y, last.X, last.Y};
  }
};

/// Borrows a canvas: when the scope ends, its pen, brush, anti-aliasing and clip are as they were.
class [[nodiscard]] TKXCanvasState {
 public:
  explicit TKXCanvasState(TKXGraphicInterface& graphics) : graphics_(graphics) {
    graphics_.SaveCanvasState();
  }
  TKXCanvasState(const TKXCanvasState&) = delete;
  TKXCanvasState& operator=(const TKXCanvasState&) = delete;
  ~TKXCanvasState() { graphics_.RestoreCanvasState(); }

 private:
  TKXGraphicInterface& graphics_;
};

}  // namespace quillmark
