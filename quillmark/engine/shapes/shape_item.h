#pragma once

#include <optional>

#include "quillmark/engine/shapes/shape_look.h"
#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/graphics/bitmap.h"

namespace quillmark {

inline constexpr int kxsShape = -211;

/// The numbers under which a shape item offers its properties as integers.
enum TKXShapeItemProperty : int {
  kxspColor = 200,
  kxspStartColor,
  kxspLineColor,
  kxspLineWidth,
  kxspLineUsesFillColor,
  kxspEqualSides,
  kxspGradientType,
  kxspBackgroundOpacity,
  kxspOpacity,
  kxspShape,
  kxspPointCount,
  kxspMiddlePercent,
  kxspStartAngle,  ///< In hundredths of a degree.
  kxspColorAlpha,
  kxspStartColorAlpha,
  kxspLineColorAlpha,
};

/// A shape that stands in the text like a picture, and is exported as one.
class TKXShapeItemInfo final : public TKXRectItemInfo, public TKXShapeLook {
 public:
  TKXShapeItemInfo() : TKXRectItemInfo(kxsShape) {}

  TKXReportShapeProperties ShapeProperties;
  TKXStyleLength LineWidth = 1;
  TKXStyleLength Width = kDefaultSide;
  TKXStyleLength Height = kDefaultSide;

  /// Nothing, or False, for a number that is no `TKXShapeItemProperty`.
  std::optional<int> GetExtraIntPropertyEx(int property) const;
  bool SetExtraIntPropertyEx(int property, int value);

  /// The item over `back_color`, the size of its shape area and inner spacing, painted as in a
  /// document: with `EqualSides`, in the largest square in its middle.
  TBitmap GetBitmap(const TKXStyle& style, TAlphaColor back_color, int pixels_per_inch) const;

  TSizeF GetImageSize(const TKXStyle& style, TKXResolution resolution) const override;
  TKXExportPicture GetExportPicture(const TKXStyle& style, TAlphaColor back_color) const override;
  std::unique_ptr<TCustomKXItemInfo> Clone() const override;
  void Assign(const TPersistent& source) override;
  void ConvertToDifferentUnits(const TKXStyle& style, TKXStyleUnits old_units,
                               TKXStyleUnits new_units, bool recursive) override;
  void DefineProperties(TFiler& filer) override;

 private:
  static constexpr TKXStyleLength kDefaultSide = 48;

  void PaintContent(const TKXPaintContext& context, const TRectF& rect) const override;
  void DoPaint(const TKXPaintContext& context, const TRectF& rect) const;
  /// In whole pixels.
  TSizeF GetBitmapSize(const TKXStyle& style, TKXResolution resolution) const;
};

}  // namespace quillmark
