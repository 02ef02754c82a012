/*
 * Measures and paints the box around an image, and leaves the image to the derived class through
 * GetImageSize and PaintContent. GetSize adds the layers up and Paint takes them off again from
 * the outside in, so a layer changed in one must change in the other. Lengths become pixels only
 * here, horizontal and vertical ones each by their own resolution.
 */
#include "quillmark/platform/document/items/rect_item.h"

#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/runtime/filer.h"

namespace quillmark {

TSizeF TKXRectItemInfo::GetSize(const TKXStyle& style, TKXResolution resolution) const {
  const auto margins = [&](TKXStyleLength outer, float pixels_per_inch) {
    // Each layer lies on both sides. With a spacing of 2, a border of 1 and an outer spacing of 3
    // pixels, an image 100 wide gives 100 + 2 * 6 = 112. Paint insets that to a frame of 106 and a
    // content of 104, which still includes the spacing.
    return 2 *
           (style.ToPixels(Spacing, pixels_per_inch) +
            style.ToPixels(BorderWidth, pixels_per_inch) + style.ToPixels(outer, pixels_per_inch));
  };
  const TSizeF image = GetImageSize(style, resolution);
  return {image.Width + margins(OuterHSpacing, resolution.X()),
          image.Height + margins(OuterVSpacing, resolution.Y())};
}

void TKXRectItemInfo::Paint(const TKXPaintContext& context, TPointF corner) const {
  const auto inset = [&](const TRectF& rect, TKXStyleLength x, TKXStyleLength y) {
    return rect.Inset(context.Style.ToPixels(x, context.Resolution.X()),
                      context.Style.ToPixels(y, context.Resolution.Y()));
  };
  const TRectF box = TRectF::At(corner, GetSize(context.Style, context.Resolution));
  const TRectF frame = inset(box, OuterHSpacing, OuterVSpacing);
  const TRectF content = inset(frame, BorderWidth, BorderWidth);

  if (HasBorder()) {
    const TKXCanvasState state(context.Graphics);
    // The distance between frame and content at the top is the border in pixels. If the
    // resolutions differ, the vertical one thus sets the pen for all four sides.
    context.Graphics.SetPen(
        {KX_GetColor(BorderColor, context.ColorMode), kxpsInsideFrame, content.Top - frame.Top});
    context.Graphics.SetBrush(kNoColor, 255);
    context.Graphics.DrawRectangle(frame);
  }
  // Comes after the border and gets the area within it, so a background filled there leaves the
  // border visible.
  PaintContent(context, content);
}

void TKXRectItemInfo::Assign(const TPersistent& source) {
  if (dynamic_cast<const TKXRectItemInfo*>(&source)) {
    CopyProperties(source, *this);
  } else {
    TCustomKXItemInfo::Assign(source);
  }
}

void TKXRectItemInfo::ConvertToDifferentUnits(const TKXStyle& style, TKXStyleUnits old_units,
                                              TKXStyleUnits new_units, bool /*recursive*/) {
  for (TKXStyleLength* length : {&Spacing, &BorderWidth, &OuterHSpacing, &OuterVSpacing}) {
    *length = style.GetAsDifferentUnitsEx(*length, old_units, new_units);
  }
}

void TKXRectItemInfo::DefineProperties(TFiler& filer) {
  TCustomKXItemInfo::DefineProperties(filer);
  filer.Enumeration("VAlign", VAlign, kxvaBaseline, kxvaRight);
  filer.Property("Spacing", Spacing, 0);
  filer.Property("BorderWidth", BorderWidth, 0);
  filer.Property("OuterHSpacing", OuterHSpacing, 0);
  filer.Property("OuterVSpacing", OuterVSpacing, 0);
  filer.Color("BorderColor", BorderColor, kBlack);
  filer.Color("BackgroundColor", BackgroundColor, kNoColor);
}

}  // namespace quillmark
