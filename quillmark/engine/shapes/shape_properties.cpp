/*
 * Holds a shape figure as a persistent property and routes every change through the setters, so
 * that `PropChanged` hears of it.
 */
#include "quillmark/engine/shapes/shape_properties.h"

#include <cmath>

#include "quillmark/platform/runtime/filer.h"

namespace quillmark {

// Up to four notifications can follow, and those before the last may see old and new values mixed.
void TKXReportShapeProperties::SetFigure(const TKXShapeFigure& figure) {
  SetPointCount(figure.PointCount);
  SetMiddlePercent(figure.MiddlePercent);
  SetStartAngle(figure.StartAngle);
  SetShape(figure.Shape);
}

void TKXReportShapeProperties::Assign(const TPersistent& source) {
  if (const auto* other = dynamic_cast<const TKXReportShapeProperties*>(&source)) {
    SetFigure(other->figure_);
  } else {
    TPersistent::Assign(source);
  }
}

void TKXReportShapeProperties::DefineProperties(TFiler& filer) {
  constexpr TKXShapeFigure kDefault;
  // Loading fills a copy, because writing to `figure_` directly would bypass `PropChanged`.
  TKXShapeFigure figure = figure_;
  filer.Property("Shape", figure.Shape, kDefault.Shape);
  filer.Property("PointCount", figure.PointCount, kDefault.PointCount);
  filer.Property("MiddlePercent", figure.MiddlePercent, kDefault.MiddlePercent);
  DefineAngle(filer, "StartAngle", figure.StartAngle);
  if (filer.IsLoading()) SetFigure(figure);
}

void DefineAngle(TFiler& filer, std::string_view name, double& angle) {
  constexpr double kNegligibleAngle = 1e-8;
  // A negligible angle is passed as its own default: 1e-9 is left out, while 45 is compared with 0
  // and stored.
  filer.Property(name, angle, std::abs(angle) > kNegligibleAngle ? 0 : angle);
}

}  // namespace quillmark
