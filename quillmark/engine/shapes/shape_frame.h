#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "quillmark/engine/shapes/shape_properties.h"
#include "quillmark/platform/graphics/graphic_interface.h"

namespace quillmark {

constexpr double ToRadians(double degrees) { return degrees * std::numbers::pi / 180; }

/// The two half axes of an ellipse.
struct TShapeRadii {
  double X;
  double Y;

  bool Vanish() const { return X <= 0.001 || Y <= 0.001; }
};

constexpr TPointF PointAt(double x, double y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

constexpr TRectF RectAround(TPointF center, TShapeRadii radii) {
  const TPointF first = PointAt(center.X - radii.X, center.Y - radii.Y);
  const TPointF last = PointAt(center.X + radii.X, center.Y + radii.Y);
  return {first.X, first.Y, last.X, last.Y};
}

/// The measures that the figures of `DrawShape` are built from.
struct TShapeFrame {
  TShapeFrame(const TRectF& rect, const TKXShapeFigure& figure)
      : Rect(rect),
        Center(rect.Center()),
        Middle(std::clamp(figure.MiddlePercent, 0, 100) / 100.0),
        Outer{std::trunc(rect.Width() / 2), std::trunc(rect.Height() / 2)},
        Inner{Outer.X * Middle, Outer.Y * Middle},
        Points(figure.PointCount),
        Degrees(figure.StartAngle) {}

  /// The point of an ellipse about the center, `angle` radians clockwise from the first point.
  TPointF On(TShapeRadii radii, double angle) const {
    angle += ToRadians(Degrees);
    return PointAt(Center.X + radii.X * std::sin(angle), Center.Y - radii.Y * std::cos(angle));
  }

  /// The rectangle scaled about its center.
  TRectF Scaled(double factor) const {
    return RectAround(Center, {Rect.Width() / 2 * factor, Rect.Height() / 2 * factor});
  }

  TRectF Rect;
  TPointF Center;
  double Middle;      ///< From 0 to 1.
  TShapeRadii Outer;  ///< Whole numbers.
  TShapeRadii Inner;
  int Points;
  double Degrees;
};

}  // namespace quillmark
