/*
 * Sizes, paints, exports and copies a shape that is embedded in a document. Lengths are stored in
 * style units and become pixels only when a resolution is known. Document painting and bitmaps
 * share PaintContent, so an exported picture follows the same layout as the text. Export first
 * measures the item at the standard resolution, then renders it at that resolution or a lower one.
 */
#include "quillmark/engine/shapes/shape_item.h"

#include <algorithm>
#include <cmath>

#include "quillmark/engine/shapes/embed_square.h"
#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/graphics/canvas.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {

// Negative lengths count as 0. Spacing is not included; GetBitmapSize adds it on both sides.
TSizeF TKXShapeItemInfo::GetImageSize(const TKXStyle& style, TKXResolution resolution) const {
  return {style.ToPixels(std::max(Width, 0), resolution.X()),
          style.ToPixels(std::max(Height, 0), resolution.Y())};
}

void TKXShapeItemInfo::PaintContent(const TKXPaintContext& context, const TRectF& rect) const {
  DoPaint(context, EqualSides ? CenteredSquare(rect, context.Resolution) : rect);
}

void TKXShapeItemInfo::DoPaint(const TKXPaintContext& context, const TRectF& rect) const {
  const TKXStyle& style = context.Style;
  // Only a fully opaque selection replaces the background, and it is then painted opaque even if
  // BackgroundOpacity is 0. The shape keeps its own colors either way.
  const bool highlighted = context.Selected && style.SelOpacity >= kOpaque;
  const TAlphaColor background = highlighted ? style.SelectionColor : BackgroundColor;
  DrawShapeBackground(context.Graphics, rect, KX_GetColor(background, context.ColorMode),
                      highlighted ? kOpaque : BackgroundOpacity);

  const TKXResolution resolution = context.Resolution;
  const TRectF inner =
      rect.Inset(style.ToPixels(Spacing, resolution.X()), style.ToPixels(Spacing, resolution.Y()));
  PaintShape(context.Graphics, inner, ShapeProperties.Figure(), *this,
             style.ToPixels(LineWidth, resolution.Y()), context.ColorMode);
}

TSizeF TKXShapeItemInfo::GetBitmapSize(const TKXStyle& style, TKXResolution resolution) const {
  const TSizeF image = GetImageSize(style, resolution);
  const float spacing = style.ToPixels(Spacing, resolution.PixelsPerInch);
  // An image 48 pixels wide with a spacing of 5 gives 48 + 2 * 5 = 58.
  return {std::rint(image.Width + 2 * spacing), std::rint(image.Height + 2 * spacing)};
}

TBitmap TKXShapeItemInfo::GetBitmap(const TKXStyle& style, TAlphaColor back_color,
                                    int pixels_per_inch) const {
  const TKXResolution resolution = {static_cast<float>(pixels_per_inch)};
  const TSizeF size = GetBitmapSize(style, resolution);
  TBitmap bitmap(RoundToInt(size.Width), RoundToInt(size.Height), back_color);
  // Taken from the bitmap rather than from `size`, so the painted area matches its whole pixels
  // exactly.
  const TRectF whole = {0, 0, static_cast<float>(bitmap.Width()),
                        static_cast<float>(bitmap.Height())};
  bitmap.Paint([&](TCanvas& canvas) { PaintContent({canvas, style, resolution}, whole); });
  return bitmap;
}

TKXExportPicture TKXShapeItemInfo::GetExportPicture(const TKXStyle& style,
                                                    TAlphaColor back_color) const {
  const TSizeF size = GetBitmapSize(style, {kStandardPixelsPerInch});
  // Having kMaxExportSize in the maximum keeps the scale at 1 or below, so small items are not
  // enlarged. A longer side of twice that limit gives 0.5, and thus half the resolution.
  const float scale = kMaxExportSize / std::max({size.Width, size.Height, kMaxExportSize});
  const auto pixels_per_inch = static_cast<int>(kStandardPixelsPerInch * scale);
  // An extremely large item can truncate the resolution to 0; it yields an empty picture, as does
  // an item without area.
  if (pixels_per_inch == 0 || size.Width <= 0 || size.Height <= 0) return {};
  // Returns the unreduced size with the bitmap, so a lower resolution costs detail but not the
  // stated dimensions.
  return {GetBitmap(style, back_color, pixels_per_inch).ToPicture(), size};
}

std::unique_ptr<TCustomKXItemInfo> TKXShapeItemInfo::Clone() const {
  return std::make_unique<TKXShapeItemInfo>(*this);
}

void TKXShapeItemInfo::Assign(const TPersistent& source) {
  TKXRectItemInfo::Assign(source);
  // A source of another type hands over only what the base class copied.
  const auto* shape = dynamic_cast<const TKXShapeItemInfo*>(&source);
  if (!shape) return;
  // DefineProperties skips this class's own lines while a filer is copying, so a new member must
  // be copied here or Assign will lose it.
  TKXShapeLook::operator=(*shape);
  ShapeProperties.Assign(shape->ShapeProperties);
  LineWidth = shape->LineWidth;
  Width = shape->Width;
  Height = shape->Height;
  Alt = shape->Alt;
}

void TKXShapeItemInfo::ConvertToDifferentUnits(const TKXStyle& style, TKXStyleUnits old_units,
                                               TKXStyleUnits new_units, bool recursive) {
  TKXRectItemInfo::ConvertToDifferentUnits(style, old_units, new_units, recursive);
  // Covers the lengths declared in this class. A new one must join the list, or its number would
  // stay the same while its unit changes.
  for (TKXStyleLength* length : {&LineWidth, &Width, &Height}) {
    *length = style.GetAsDifferentUnitsEx(*length, old_units, new_units);
  }
}

}  // namespace quillmark
