#pragma once

#include "quillmark/platform/document/items/item.h"
#include "quillmark/platform/document/paint_context.h"
#include "quillmark/platform/graphics/alignment.h"
#include "quillmark/platform/graphics/picture.h"

namespace quillmark {

/// What stands for an item in HTML, RTF and DocX.
struct TKXExportPicture {
  TKXGraphicFM Picture;  ///< When it is empty, nothing is exported.
  TSizeF Size;           ///< How large to show it, in standard pixels.
  float Padding = 0;     ///< The inner spacing, unless the picture includes it.
};

/// An item that stands in the text as a box. From the outside in: outer spacing, border, inner
/// spacing on the background, image.
class TKXRectItemInfo : public TCustomKXItemInfo {
 public:
  using Family = TKXRectItemInfo;
  static constexpr TKXItemKind kKind = TKXItemKind::kRect;

  TKXVAlign VAlign = kxvaBaseline;
  TKXStyleLength Spacing = 0;
  TKXStyleLength BorderWidth = 0;
  TKXStyleLength OuterHSpacing = 0;
  TKXStyleLength OuterVSpacing = 0;
  TAlphaColor BorderColor = kBlack;
  TAlphaColor BackgroundColor = kNoColor;
  TKXUnicodeString Alt;  ///< Alternative text. Each descendant lists it among its own properties.

  bool HasBorder() const { return BorderWidth > 0 && BorderColor != kNoColor; }

  /// The image alone, in pixels.
  virtual TSizeF GetImageSize(const TKXStyle& style, TKXResolution resolution) const = 0;
  /// The whole box, in pixels.
  TSizeF GetSize(const TKXStyle& style, TKXResolution resolution) const;

  /// Paints the border and what is inside it, with the box's top left corner at `corner`.
  void Paint(const TKXPaintContext& context, TPointF corner) const;

  /// `back_color` is what the item stands on, for a picture that cannot be transparent.
  virtual TKXExportPicture GetExportPicture(const TKXStyle& style,
                                            TAlphaColor back_color) const = 0;

  TKXItemKind Kind() const final { return kKind; }
  /// Takes the box's properties from any rectangular item, and all from one of the same class.
  void Assign(const TPersistent& source) override;
  void ConvertToDifferentUnits(const TKXStyle& style, TKXStyleUnits old_units,
                               TKXStyleUnits new_units, bool recursive) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  using TCustomKXItemInfo::TCustomKXItemInfo;

  /// Paints the background over `rect`, which is all inside the border, and the image in it.
  virtual void PaintContent(const TKXPaintContext& context, const TRectF& rect) const = 0;
};

}  // namespace quillmark
