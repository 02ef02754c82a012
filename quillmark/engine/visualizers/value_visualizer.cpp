/*
 * Turns a cell's value into a clipped drawing and leaves the look to each kind's Draw.
 * DisplayValue gets the range from GetMMV, guards the canvas and calls Draw; MakeBitmap sizes a
 * picture with GetContentSize and then takes the same path. Alignment, unit conversion, copying
 * and streaming of the shared settings are handled here too.
 */
#include "quillmark/engine/visualizers/value_visualizer.h"

#include <algorithm>
#include <cmath>

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/visualizers/visualizer_drawing.h"
#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/graphics/canvas.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

// Narrows the stretch from `start` to `end` to `size`. Both alignments count start, middle, end.
void Align(float& start, float& end, int alignment, float size, float margin) {
  // In a stretch from 0 to 100, a size of 40 with margin 5 gives 5 to 45 at the start, 30 to 70 in
  // the middle and 55 to 95 at the end. Centering disregards the margin.
  switch (alignment) {
    case kxchLeft:
      start += margin;
      break;
    case kxchCenter:
      start += std::trunc((end - start - size) / 2);
      break;
    case kxchRight:
      start = end - margin - size;
      break;
    default:
      // Other alignments leave the stretch at its full length, whatever the size.
      return;
  }
  end = start + size;
}

}  // namespace

void TKXReportCustomValueVisualizer::DisplayValue(TKXGraphicInterface& graphics,
                                                  const Variant& value, const TKXStyle& style,
                                                  const TKXVisualizerCell& cell) const {
  if (!cell.Rect.HasArea() || !TRectF::At({}, cell.MinCellSize).HasArea()) return;
  std::optional<TKXValueInRange> range;
  // The other modes show a sample, so they go on without a range and a missing value does not stop
  // them.
  if (cell.DrawingMode == kxrdmValue) {
    range = GetMMV(value);
    if (!range) return;
  }
  const TKXCanvasState borrowed(graphics);
  // Margins, gaps and spacings may be negative, and a smallest size may exceed the cell: whatever
  // they make of the figures, the neighbours and the borders stay clear, as in an HTML background.
  graphics.ClipRect(cell.Rect);
  graphics.SetAntiAliasing(true);
  Draw(TKXVisualizerDrawing(*this, style, cell, graphics, range));
}

TSizeF TKXReportCustomValueVisualizer::GetContentSize(TSizeF min_cell_size, const TKXStyle& style,
                                                      int pixels_per_inch) const {
  return Measure({*this, style, min_cell_size, {static_cast<float>(pixels_per_inch)}});
}

TSizeF TKXReportCustomValueVisualizer::Measure(const TKXVisualizerMetrics& metrics) const {
  return metrics.MinCellSize();
}

TBitmap TKXReportCustomValueVisualizer::MakeBitmap(TSizeF min_cell_size, const Variant& value,
                                                   const TKXStyle& style,
                                                   int pixels_per_inch) const {
  const TSizeF size = GetContentSize(min_cell_size, style, pixels_per_inch);
  TBitmap bitmap(RoundToInt(size.Width), RoundToInt(size.Height));
  bitmap.Paint([&](TCanvas& canvas) {
    // The picture serves as the cell, while the smallest cell size is passed on unchanged, so that
    // the scale matches the one used for the measurement. An empty size makes DisplayValue return
    // before it paints.
    DisplayValue(canvas, value, style,
                 {TRectF::At({}, size), min_cell_size, {static_cast<float>(pixels_per_inch)}});
  });
  return bitmap;
}

void TKXReportCustomValueVisualizer::ConvertToDifferentUnits(const TKXStyle& style,
                                                             TKXStyleUnits old_units,
                                                             TKXStyleUnits new_units) {
  // The pointers lead to this object's own fields, which are converted in place. A length that a
  // kind leaves out of OwnLengths keeps its old number and so changes its real size.
  std::vector<TKXStyleLength*> lengths = OwnLengths();
  lengths.insert(lengths.end(), {&VMargin, &HMargin});
  for (TKXStyleLength* length : lengths) {
    *length = style.GetAsDifferentUnitsEx(*length, old_units, new_units);
  }
}

std::optional<TKXValueInRange> TKXReportCustomValueVisualizer::GetMMV(const Variant& value) const {
  if (VarIsClearOrNull(MinValue) || VarIsClearOrNull(MaxValue) || VarIsClearOrNull(value)) {
    return std::nullopt;
  }
  const double min = ZeroNegativeMin() ? std::max(GetFloat(MinValue), 0.0) : GetFloat(MinValue);
  const double max = GetFloat(MaxValue);
  const double number = GetFloat(value);
  // The difference of two finite bounds can still overflow, so it is tested as well as the bounds.
  // This has to come before the clamp, which requires min not to exceed max. In a range from 0 to
  // 100, a value of 130 then becomes 100.
  if (!std::isfinite(max - min) || !std::isfinite(number) || max - min <= kFloatTolerance) {
    return std::nullopt;
  }
  return TKXValueInRange{min, max, std::clamp(number, min, max)};
}

TRectF TKXReportCustomValueVisualizer::GetVisualizerRect(const TRectF& cell, TSizeF size,
                                                         TSizeF margins) const {
  TRectF rect = cell;
  Align(rect.Left, rect.Right, HAlign, size.Width, margins.Width);
  Align(rect.Top, rect.Bottom, VAlign, size.Height, margins.Height);
  return rect;
}

void TKXReportCustomValueVisualizer::Assign(const TPersistent& source) {
  if (typeid(source) == typeid(*this) || !AssignAs<TKXReportCustomValueVisualizer>(source)) {
    TKXReportCustomValueVisualizerBase::Assign(source);
  }
}

void TKXReportCustomValueVisualizer::DefineProperties(TFiler& filer) {
  TKXReportCustomValueVisualizerBase::DefineProperties(filer);
  filer.Property("VMargin", VMargin, 0);
  filer.Property("HMargin", HMargin, 0);
  filer.Property("VAlign", VAlign, kxcvMiddle);
  filer.Property("HAlign", HAlign, kxchCenter);
  // The defaults are virtual, so a kind with another default must also set the field in its
  // constructor, as the pie does for its line. Otherwise new items would not start with the color
  // that counts as the default here.
  filer.Color("Color", AlphaColor, GetDefaultColorValue());
  filer.Color("LineColor", LineAlphaColor, GetDefaultLineColorValue());
}

}  // namespace quillmark
