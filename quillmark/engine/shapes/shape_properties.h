#pragma once

#include <cstdint>

#include "quillmark/platform/runtime/persistent.h"

namespace quillmark {

/// Documents store the ordinals, so the order is fixed.
enum TKXReportShape : std::uint8_t {
  kxrshCircle,
  kxrshPolygon,
  kxrshStar,
  kxrshRoughGear,
  kxrshBluntPointStar,
  kxrshArrow1,
  kxrshArrow2,
  kxrshRing,
  kxrshPolygonInCircle,
  kxrshStarInCircle,
  kxrshStarInPolygon,
  kxrshSquare,
  kxrshStopRect,
  kxrshNo,
  kxrshCheck,
  kxrshEmoticonSmile,
  kxrshEmoticonLaugh,
  kxrshEmoticonStraight,
  kxrshEmoticonSad,
  kxrshEmoticonShout,
  kxrshEmoticonWink,
  kxrshFlag,
  kxrshMan1,
  kxrshWoman1,
  kxrshMan2,
  kxrshWoman2,
};

inline constexpr int kShapeCount = kxrshWoman2 + 1;

/// All that decides the outline of a shape.
struct TKXShapeFigure {
  TKXReportShape Shape = kxrshCircle;
  int PointCount = 5;  ///< Corners, star points or teeth.
  /// The inner figure in percent of the outer one: a hole, a mouth, an arrow's shaft.
  int MiddlePercent = 50;
  double StartAngle = 0;  ///< Degrees clockwise; at 0 the first point is straight up.

  bool operator==(const TKXShapeFigure&) const = default;
};

/// A figure as a stored property of a shape item, a shape control or a visualizer.
class TKXReportShapeProperties : public TPersistent {
 public:
  const TKXShapeFigure& Figure() const { return figure_; }
  void SetFigure(const TKXShapeFigure& figure);

  TKXReportShape Shape() const { return figure_.Shape; }
  void SetShape(TKXReportShape shape) { Change(figure_.Shape, shape); }
  int PointCount() const { return figure_.PointCount; }
  void SetPointCount(int count) { Change(figure_.PointCount, count); }
  int MiddlePercent() const { return figure_.MiddlePercent; }
  void SetMiddlePercent(int percent) { Change(figure_.MiddlePercent, percent); }
  double StartAngle() const { return figure_.StartAngle; }
  void SetStartAngle(double degrees) { Change(figure_.StartAngle, degrees); }

  void Assign(const TPersistent& source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  /// Called once for each value that has changed.
  virtual void PropChanged() {}

 private:
  template <typename T>
  void Change(T& member, T value) {
    if (member == value) return;
    member = value;
    PropChanged();
  }

  TKXShapeFigure figure_;
};

/// Lists an angle in degrees that is stored unless it is all but 0.
void DefineAngle(TFiler& filer, std::string_view name, double& angle);

}  // namespace quillmark
