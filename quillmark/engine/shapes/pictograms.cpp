/*
 * Builds check marks, faces, flags and people from polygons, ellipses, arcs and lines. Positions
 * come from the frame, whose Middle share sets the stroke thickness, the place of mouth and eyes,
 * the depth of the cloth or the width of the body, depending on the figure. Parts are issued back
 * to front, so a face comes before its mouth and eyes, and a body before its head.
 */
#include "quillmark/engine/shapes/pictograms.h"

#include <array>
#include <vector>

namespace quillmark {
namespace {

using std::numbers::sqrt2;

// Moves the middle of the points' bounding box onto the middle of the rectangle, without scaling.
// The span must not be empty, because minmax needs an element; it returns copies, so the loop may
// overwrite the points.
void CenterPointsInRect(std::span<TPointF> points, const TRectF& rect) {
  const auto [left, right] = std::ranges::minmax(points, {}, &TPointF::X);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &TPointF::Y);
  const TPointF from = TRectF{left.X, top.Y, right.X, bottom.Y}.Center();
  const TPointF to = rect.Center();
  for (TPointF& point : points) point = {point.X + (to.X - from.X), point.Y + (to.Y - from.Y)};
}

// Where the ray from the center, `degrees` clockwise from 3 o'clock, meets the inner ellipse.
TPointF CornerOfMouth(const TShapeFrame& frame, double degrees) {
  // With half axes 40 and 30 the distance is 1200 / 30 = 40 at 0 degrees and 1200 / 40 = 30 at 90.
  // Both axes must be above zero.
  const double sin = std::sin(ToRadians(degrees));
  const double cos = std::cos(ToRadians(degrees));
  const auto [x, y] = frame.Inner;
  const double distance = x * y / std::hypot(x * sin, y * cos);
  return PointAt(frame.Center.X + distance * cos, frame.Center.Y + distance * sin);
}

void DrawMouth(TKXGraphicInterface& graphics, const TShapeFrame& frame, TKXReportShape mood) {
  const TPointF center = frame.Center;
  const TShapeRadii inner = frame.Inner;
  const TPointF low = PointAt(center.X, center.Y + frame.Outer.Y / 2);
  switch (mood) {
    case kxrshEmoticonStraight: {
      // Takes half of the face's reach at this height: with Outer.X 50 and Middle 0.6 the face
      // extends 40 to each side and the mouth 20.
      const double half = frame.Outer.X * std::cos(std::asin(frame.Middle)) / 2;
      const double y = center.Y + inner.Y;
      return graphics.DrawLine(PointAt(center.X + half, y), PointAt(center.X - half, y));
    }
    case kxrshEmoticonSad:
      return graphics.DrawArc(RectAround(low, {0.6 * inner.X, 0.4 * inner.Y}), 180, 180);
    case kxrshEmoticonShout:
      return graphics.DrawEllipse(RectAround(low, {inner.X / 2, inner.Y / 2}));
    case kxrshEmoticonWink:
      return graphics.DrawArc(frame.Scaled(frame.Middle), 0, 120);
    default:
      // Moods without a case of their own get this arc. A laugh closes it with a chord between its
      // ends, 20 and 20 + 140 = 160 degrees.
      graphics.DrawArc(frame.Scaled(frame.Middle), 20, 140);
      if (mood == kxrshEmoticonLaugh) {
        graphics.DrawLine(CornerOfMouth(frame, 20), CornerOfMouth(frame, 160));
      }
  }
}

void DrawEyes(TKXGraphicInterface& graphics, const TShapeFrame& frame, TKXReportShape mood) {
  // The eyes sit on the upper diagonals of an ellipse half the size of the inner one: in a 100 by
  // 100 rectangle with Middle 0.6, they are 10.6 pixels beside and above the center.
  const TRectF corners = frame.Scaled(frame.Middle / (2 * sqrt2));
  const TPointF left = {corners.Left, corners.Top};
  const TPointF right = {corners.Right, corners.Top};
  const double inner = std::min(frame.Inner.X, frame.Inner.Y);
  const double radius = std::max(inner / (mood == kxrshEmoticonShout ? 4 : 8), 1.0);

  graphics.DrawEllipse(RectAround(left, {radius, radius}));
  if (mood == kxrshEmoticonWink) {
    graphics.DrawLine(right, PointAt(right.X + 3 * radius, right.Y));
  } else {
    graphics.DrawEllipse(RectAround(right, {radius, radius}));
  }
}

// Lists the outline in drawing order. The first two kinds are triangles, one standing on its tip
// and one on its base; the others have a trunk that tapers or widens to the hips, then a straight
// block for the legs.
std::vector<TPointF> MakeBody(const TShapeFrame& frame, TKXReportShape kind) {
  // Across in inner radii from the middle, down in heights from the top.
  const auto at = [&](double across, double down) {
    return PointAt(frame.Center.X + across * frame.Inner.X,
                   frame.Rect.Top + down * frame.Rect.Height());
  };
  if (kind == kxrshMan1) return {at(-1, 1.0 / 3), at(1, 1.0 / 3), at(0, 1)};
  if (kind == kxrshWoman1) return {at(0, 1.0 / 3), at(-1, 1), at(1, 1)};

  const double shoulders = kind == kxrshMan2 ? 1 : 0.62;
  const double hips = kind == kxrshMan2 ? 0.62 : 1;
  return {at(-shoulders, 0.3), at(shoulders, 0.3), at(hips, 0.67), at(0.5, 0.67),
          at(0.5, 1),          at(-0.5, 1),        at(-0.5, 0.67), at(-hips, 0.67)};
}

}  // namespace

void DrawCheck(TKXGraphicInterface& graphics, const TShapeFrame& frame) {
  const TRectF& rect = frame.Rect;
  // How far the stroke's width reaches along each axis.
  const double slant = frame.Inner.Y / sqrt2;
  const double knee = rect.Left + rect.Width() / 3.0;
  const double short_end = rect.Top + rect.Height() * 2 / 3.0;
  // The lower bound keeps the corner at long_end - slant from rising above the rectangle: for 90
  // by 90 and Middle 1, slant is 31.8, so long_end lies 31.8 below the top instead of 30.
  const double long_end = rect.Top + std::max(rect.Height() / 3.0, slant);

  std::array points = {PointAt(knee, rect.Bottom),
                       PointAt(rect.Left, short_end),
                       PointAt(rect.Left + slant, short_end - slant),
                       PointAt(knee, rect.Bottom - 2 * slant),
                       PointAt(rect.Right - slant, long_end - slant),
                       PointAt(rect.Right, long_end)};
  CenterPointsInRect(points, rect);
  graphics.DrawPolygon(points);
}

void DrawEmoticon(TKXGraphicInterface& graphics, const TShapeFrame& frame, TKXReportShape mood) {
  graphics.DrawEllipse(frame.Rect);
  // Leaves a bare face when there is no inner ellipse, which also keeps CornerOfMouth from
  // dividing by zero.
  if (frame.Inner.Vanish()) return;
  DrawMouth(graphics, frame, mood);
  DrawEyes(graphics, frame, mood);
}

void DrawFlag(TKXGraphicInterface& graphics, const TShapeFrame& frame) {
  const auto [left, top, right, bottom] = frame.Rect;
  const double hoist = left + frame.Rect.Width() / 10.0;
  const double hem = top + frame.Rect.Height() * frame.Middle;
  const double middle = (top + hem) / 2;

  std::vector<TPointF> cloth = {PointAt(hoist, top)};
  // Up to 3 points make a pennant, 4 a rectangle, and more a swallowtail: in a rectangle 100 wide
  // the cloth starts at 10 and its notch reaches back to 65.8.
  if (frame.Points <= 3) {
    cloth.push_back(PointAt(right, middle));
  } else {
    cloth.push_back({right, top});
    if (frame.Points > 4) cloth.push_back(PointAt(right - 0.38 * (right - hoist), middle));
    cloth.push_back(PointAt(right, hem));
  }
  cloth.push_back(PointAt(hoist, hem));
  graphics.DrawPolygon(cloth);

  const float pole_width = std::max(frame.Rect.Width() / 20, 2.0F);
  graphics.DrawRectangle({left, top, left + pole_width, bottom});
}

void DrawPerson(TKXGraphicInterface& graphics, const TShapeFrame& frame, TKXReportShape kind) {
  graphics.DrawPolygon(MakeBody(frame, kind));

  // The head depends on the height alone, so Middle widens the body but not the head. At a height
  // of 100, the head of a triangle figure ends at 25 and its body starts at 33.3.
  const double head_share = kind == kxrshMan1 || kind == kxrshWoman1 ? 0.125 : 0.127;
  const double radius = std::max(frame.Rect.Height() * head_share, 1.0);
  const TPointF head = PointAt(frame.Center.X, frame.Rect.Top + radius);
  graphics.DrawEllipse(RectAround(head, {radius, radius}));
}

}  // namespace quillmark
