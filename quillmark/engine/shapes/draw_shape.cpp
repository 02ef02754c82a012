#include "quillmark/engine/shapes/draw_shape.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "quillmark/engine/shapes/pictograms.h"
#include "quillmark/engine/shapes/shape_frame.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

using std::numbers::pi;
using std::numbers::sqrt2;

constexpr int kMinCorners = 3;

// Goes once round the center in equal steps, repeating a pattern of radii for each point of the
// figure. `lead` is how many steps before the start angle the first corner lies.
std::vector<TPointF> MakeRosette(const TShapeFrame& frame,
                                 std::initializer_list<TShapeRadii> pattern, double lead = 0) {
  const std::size_t count = pattern.size() * static_cast<std::size_t>(frame.Points);
  const double step = 2 * pi / static_cast<double>(count);
  std::vector<TPointF> points(count);
  for (std::size_t i = 0; i < count; ++i) {
    const TShapeRadii radii = std::data(pattern)[i % pattern.size()];
    points[i] = frame.On(radii, (static_cast<double>(i) - lead) * step);
  }
  return points;
}

template <typename AddFigures>
void DrawAsPath(TKXGraphicInterface& graphics, const AddFigures& add_figures) {
  graphics.BeginPath();
  add_figures();
  graphics.EndPath();
  graphics.DrawPath();
}

// The tips keep one pixel inside the figure that the star is cut out of.
void AddStarHole(TKXGraphicInterface& graphics, const TShapeFrame& frame) {
  const auto reduced = [](double radius) { return radius > 1 ? radius - 1 : radius; };
  const TShapeRadii tips = {reduced(frame.Outer.X), reduced(frame.Outer.Y)};
  if (!tips.Vanish()) graphics.PathPolygon(MakeRosette(frame, {tips, frame.Inner}));
}

void DrawDiscWithHole(TKXGraphicInterface& graphics, const TShapeFrame& frame,
                      TKXReportShape kind) {
  if (frame.Points > kMaxShapePoints) return;
  DrawAsPath(graphics, [&] {
    graphics.PathEllipse(frame.Rect);
    if (frame.Points < kMinCorners) return;
    if (kind == kxrshStarInCircle) {
      AddStarHole(graphics, frame);
    } else if (!frame.Inner.Vanish()) {
      graphics.PathPolygon(MakeRosette(frame, {frame.Inner}));
    }
  });
}

void DrawCornered(TKXGraphicInterface& graphics, const TShapeFrame& frame, TKXReportShape kind) {
  if (frame.Points < kMinCorners || frame.Points > kMaxShapePoints) return;
  const TShapeRadii outer = frame.Outer;
  const TShapeRadii inner = frame.Inner;
  if (kind == kxrshPolygon) {
    graphics.DrawPolygon(MakeRosette(frame, {outer}));
  } else if (kind == kxrshStar) {
    graphics.DrawPolygon(MakeRosette(frame, {outer, inner}));
  } else if (kind == kxrshStarInPolygon) {
    DrawAsPath(graphics, [&] {
      graphics.PathPolygon(MakeRosette(frame, {outer}));
      AddStarHole(graphics, frame);
    });
  } else if (!inner.Vanish()) {
    graphics.DrawPolygon(kind == kxrshRoughGear
                             ? MakeRosette(frame, {outer, outer, inner, inner}, 0.5)
                             : MakeRosette(frame, {outer, outer, inner}, 0.5));
  }
}

void DrawArrow(TKXGraphicInterface& graphics, const TShapeFrame& frame, TKXReportShape kind) {
  if (frame.Inner.Vanish()) return;
  // On the unit circle, with the arrow pointing forward; then turned and stretched to the frame.
  const auto at = [&](double aside, double forward) {
    const double radius = std::hypot(aside, forward);
    return frame.On({frame.Outer.X * radius, frame.Outer.Y * radius}, std::atan2(aside, forward));
  };
  const double shaft = frame.Middle;
  const double tail = -std::sqrt(1 - shaft * shaft);
  // The head's sides leave the tip at 45 degrees and end where the shaft begins.
  const double neck = kind == kxrshArrow1 ? 0 : shaft;
  const double barb = 1 - neck;
  graphics.DrawPolygon(std::array{at(0, 1), at(barb, neck), at(shaft, neck), at(shaft, tail),
                                  at(-shaft, tail), at(-shaft, neck), at(-barb, neck)});
}

void DrawSquare(TKXGraphicInterface& graphics, const TRectF& rect) {
  const TKXCanvasState borrowed(graphics);
  if (const TKXPen pen = graphics.GetPen(); pen.Style == kxpsSolid) {
    graphics.SetPen({pen.Color, kxpsInsideFrame, pen.Width});
  }
  graphics.DrawRectangle(graphics.SnapRectToPixels(rect));
}

// The corners of a bar through the center, `spread` radians from its normal on the given circle.
// A bar that is nearly level or upright is made exactly so, and `frame` turned to match.
std::array<TPointF, 4> MakeBar(TShapeFrame& frame, TShapeRadii circle, double spread) {
  const double whole = std::trunc(frame.Degrees);
  const bool square = std::abs(frame.Degrees - whole) < 0.01 && std::fmod(whole, 90) == 0;
  if (square) frame.Degrees = std::fmod(std::fmod(whole, 360) + 360, 360);

  const TPointF first = frame.On(circle, spread);
  const TPointF third = frame.On(circle, pi + spread);
  if (!square) return {first, frame.On(circle, pi - spread), third, frame.On(circle, -spread)};
  if (std::fmod(whole, 180) == 0) return {{first, {first.X, third.Y}, third, {third.X, first.Y}}};
  return {{first, {third.X, first.Y}, third, {first.X, third.Y}}};
}

// The stop sign's bar is a hole in the disc; the no sign has its holes on both sides of the bar.
void AddSignHoles(TKXGraphicInterface& graphics, TShapeFrame frame, TKXReportShape kind) {
  // Half the bar's thickness, in inner radii.
  const double half_thickness = (1 - frame.Middle) / 2 / frame.Middle;
  if (half_thickness > 1) return;
  const double radius = std::min(frame.Inner.X, frame.Inner.Y);
  const double spread = std::acos(half_thickness);
  const std::array bar = MakeBar(frame, {radius, radius}, spread);
  if (kind == kxrshStopRect) return graphics.PathPolygon(bar);

  const auto add_segment = [&](TPointF from, TPointF to, double middle_degrees) {
    const double half_sweep = spread * 180 / pi;
    graphics.PathLineTo(from, to);
    graphics.PathArc(RectAround(frame.Center, {radius, radius}),
                     static_cast<float>(frame.Degrees + middle_degrees - half_sweep),
                     static_cast<float>(2 * half_sweep));
    graphics.PathCloseFigure();
  };
  add_segment(bar[0], bar[3], 270);
  add_segment(bar[2], bar[1], 90);
}

void DrawSign(TKXGraphicInterface& graphics, const TShapeFrame& frame, TKXReportShape kind) {
  if (frame.Inner.Vanish()) return;
  DrawAsPath(graphics, [&] {
    graphics.PathEllipse(frame.Rect);
    AddSignHoles(graphics, frame, kind);
  });
}

}  // namespace

void DrawShape(TKXGraphicInterface& graphics, const TRectF& rect, const TKXShapeFigure& figure) {
  if (!rect.HasArea() || !std::isfinite(figure.StartAngle)) return;
  const TShapeFrame frame(rect, figure);
  switch (figure.Shape) {
    case kxrshCircle:
      return graphics.DrawEllipse(rect);
    case kxrshSquare:
      return DrawSquare(graphics, rect);
    case kxrshPolygon:
    case kxrshStar:
    case kxrshRoughGear:
    case kxrshBluntPointStar:
    case kxrshStarInPolygon:
      return DrawCornered(graphics, frame, figure.Shape);
    case kxrshArrow1:
    case kxrshArrow2:
      return DrawArrow(graphics, frame, figure.Shape);
    case kxrshRing:
      return DrawAsPath(graphics, [&] {
        graphics.PathEllipse(rect);
        graphics.PathEllipse(frame.Scaled(frame.Middle));
      });
    case kxrshPolygonInCircle:
    case kxrshStarInCircle:
      return DrawDiscWithHole(graphics, frame, figure.Shape);
    case kxrshStopRect:
    case kxrshNo:
      return DrawSign(graphics, frame, figure.Shape);
    case kxrshCheck:
      return DrawCheck(graphics, frame);
    case kxrshEmoticonSmile:
    case kxrshEmoticonLaugh:
    case kxrshEmoticonStraight:
    case kxrshEmoticonSad:
    case kxrshEmoticonShout:
    case kxrshEmoticonWink:
      return DrawEmoticon(graphics, frame, figure.Shape);
    case kxrshFlag:
      return DrawFlag(graphics, frame);
    case kxrshMan1:
    case kxrshWoman1:
    case kxrshMan2:
    case kxrshWoman2:
      return DrawPerson(graphics, frame, figure.Shape);
  }
}

}  // namespace quillmark
