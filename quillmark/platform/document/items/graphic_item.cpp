/*
 * Sizes, paints, copies and exports a picture item on top of what the rectangular base does.
 * GetImageSize is the one source of the picture's size: the base's GetSize adds spacing and border
 * to it, and GetExportPicture passes it on. Image stays out of DefineProperties, so copying by
 * properties alone would lose it.
 */
#include "quillmark/platform/document/items/graphic_item.h"

#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/runtime/filer.h"

namespace quillmark {

TSizeF TKXGraphicItemInfo::GetImageSize(const TKXStyle& style, TKXResolution resolution) const {
  const TSizeF own = {Image.Width() * resolution.X() / kStandardPixelsPerInch,
                      Image.Height() * resolution.Y() / kStandardPixelsPerInch};
  TSizeF size = own;
  if (ImageWidth > 0) size.Width = style.ToPixels(ImageWidth, resolution.X());
  if (ImageHeight > 0) size.Height = style.ToPixels(ImageHeight, resolution.Y());
  // Without an image a side of `own` is 0: the test prevents a division by zero, and a side that
  // was not given keeps its own size. A 200 by 100 picture with a width of 50 pixels gets the
  // height 100 * (50 / 200) = 25. With neither side given the factor is 1.
  if (own.Width > 0 && own.Height > 0) {
    if (ImageWidth <= 0) size.Width = own.Width * (size.Height / own.Height);
    if (ImageHeight <= 0) size.Height = own.Height * (size.Width / own.Width);
  }
  return size;
}

TKXExportPicture TKXGraphicItemInfo::GetExportPicture(const TKXStyle& style,
                                                      TAlphaColor /*back_color*/) const {
  return {Image, GetImageSize(style, {}), style.ToPixels(Spacing)};
}

void TKXGraphicItemInfo::PaintContent(const TKXPaintContext& context, const TRectF& rect) const {
  if (BackgroundColor != kNoColor) {
    context.Graphics.FillRectColor(rect, KX_GetColor(BackgroundColor, context.ColorMode), 255);
  }
  // The spacing is inside `rect`, so the background filled above shows around the picture.
  context.Graphics.DrawPicture(Image,
                               rect.Inset(context.Style.ToPixels(Spacing, context.Resolution.X()),
                                          context.Style.ToPixels(Spacing, context.Resolution.Y())));
}

std::unique_ptr<TCustomKXItemInfo> TKXGraphicItemInfo::Clone() const {
  return std::make_unique<TKXGraphicItemInfo>(*this);
}

void TKXGraphicItemInfo::Assign(const TPersistent& source) {
  TKXRectItemInfo::Assign(source);
  // A source of another class has no Image to give, and this item then keeps its own.
  if (const auto* graphic = dynamic_cast<const TKXGraphicItemInfo*>(&source))
    Image = graphic->Image;
}

void TKXGraphicItemInfo::ConvertToDifferentUnits(const TKXStyle& style, TKXStyleUnits old_units,
                                                 TKXStyleUnits new_units, bool recursive) {
  TKXRectItemInfo::ConvertToDifferentUnits(style, old_units, new_units, recursive);
  ImageWidth = style.GetAsDifferentUnitsEx(ImageWidth, old_units, new_units);
  ImageHeight = style.GetAsDifferentUnitsEx(ImageHeight, old_units, new_units);
}

void TKXGraphicItemInfo::DefineProperties(TFiler& filer) {
  TKXRectItemInfo::DefineProperties(filer);
  filer.Property("ImageWidth", ImageWidth, 0);
  filer.Property("ImageHeight", ImageHeight, 0);
  filer.Property("Alt", Alt);
}

}  // namespace quillmark
