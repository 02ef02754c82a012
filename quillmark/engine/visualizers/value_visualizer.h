#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "quillmark/engine/shapes/tints.h"
#include "quillmark/engine/visualizers/visualizer_base.h"
#include "quillmark/platform/document/units.h"
#include "quillmark/platform/graphics/alignment.h"
#include "quillmark/platform/graphics/bitmap.h"
#include "quillmark/platform/graphics/graphic_interface.h"

namespace quillmark {

class TKXStyle;
class TKXVisualizerDrawing;
class TKXVisualizerMetrics;

enum TKXReportDrawingMode : std::uint8_t {
  kxrdmValue,   ///< The given value.
  kxrdmDesign,  ///< The outline of a sample, for a template.
  kxrdmIcon,    ///< A sample in full color.
};

/// Where and how a visualizer draws.
struct TKXVisualizerCell {
  TRectF Rect;
  /// The smallest width and height among the cells that use the visualizer: all share one scale.
  TSizeF MinCellSize;
  TKXResolution Resolution;
  TKXReportDrawingMode DrawingMode = kxrdmValue;
};

/// A value held within a range that is not empty.
struct TKXValueInRange {
  double Min = 0;
  double Max = 0;
  double Value = 0;

  /// The value's share of `whole`: 0 at `Min`, all of it at `Max`.
  double ShareOf(double whole) const { return Proportion(Value - Min, Max - Min, whole); }

  /// `part` times `whole` divided by `of`, for `part` no larger than `of`. Where the product
  /// would pass the largest number, the quotient comes first.
  static double Proportion(double part, double of, double whole) {
    const double share = part * whole / of;
    return std::isfinite(share) ? share : part / of * whole;
  }
};

/// Paints a cell's value as an extra background of the cell. A new kind overrides `Draw`, and is
/// registered with `RegisterClass` so that it can be copied and loaded.
class TKXReportCustomValueVisualizer : public TKXReportCustomValueVisualizerBase {
 public:
  TAlphaColor AlphaColor = kDefaultShapeColor;  ///< The fill.
  TAlphaColor LineAlphaColor = kBlack;          ///< The outline.
  TKXStyleLength VMargin = 0;
  TKXStyleLength HMargin = 0;
  TKXCellVAlign2 VAlign = kxcvMiddle;
  TKXCellHAlign HAlign = kxchCenter;

  /// Paints within `cell.Rect` only, and leaves pen and brush as they were. A value that has no
  /// place in the range draws nothing.
  virtual void DisplayValue(TKXGraphicInterface& graphics, const Variant& value,
                            const TKXStyle& style, const TKXVisualizerCell& cell) const;

  /// The size in pixels of the picture that `MakeBitmap` makes.
  TSizeF GetContentSize(TSizeF min_cell_size, const TKXStyle& style, int pixels_per_inch) const;
  /// The drawing for one value, on a transparent ground. Empty when it has no room.
  TBitmap MakeBitmap(TSizeF min_cell_size, const Variant& value, const TKXStyle& style,
                     int pixels_per_inch) const;

  void ConvertToDifferentUnits(const TKXStyle& style, TKXStyleUnits old_units,
                               TKXStyleUnits new_units);

  /// The range and the value as numbers. Nothing when one of them is missing or not finite, or when
  /// the range is empty.
  std::optional<TKXValueInRange> GetMMV(const Variant& value) const;

  /// A box of that size, placed in `cell` by the alignment and the margins, which are pixels.
  TRectF GetVisualizerRect(const TRectF& cell, TSizeF size, TSizeF margins) const;

  void Assign(const TPersistent& source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  virtual void Draw(const TKXVisualizerDrawing& drawing) const = 0;
  /// What `GetContentSize` answers; by default the whole of the smallest cell.
  virtual TSizeF Measure(const TKXVisualizerMetrics& metrics) const;
  /// The lengths that a kind adds, for conversion between units.
  virtual std::vector<TKXStyleLength*> OwnLengths() { return {}; }
  /// Whether a negative `MinValue` counts as 0.
  virtual bool ZeroNegativeMin() const { return false; }

  // The colors of a new item, which are not stored.
  virtual TAlphaColor GetDefaultColorValue() const { return kDefaultShapeColor; }
  virtual TAlphaColor GetDefaultLineColorValue() const { return kBlack; }
};

/// Visualizers of any kinds: `visualizers.Add<TKXReportBarVisualizer>()`.
class TKXReportValueVisualizers final
    : public TKXReportVisualizerCollectionOf<TKXReportCustomValueVisualizer> {
 public:
  using TKXReportVisualizerCollectionOf::TKXReportVisualizerCollectionOf;
};

}  // namespace quillmark
