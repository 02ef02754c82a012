#pragma once

#include "quillmark/platform/document/items/rect_item.h"

namespace quillmark {

class TKXGraphicItemInfo final : public TKXRectItemInfo {
 public:
  explicit TKXGraphicItemInfo(TKXGraphicFM image = {})
      : TKXRectItemInfo(kxsPicture), Image(std::move(image)) {}

  TKXGraphicFM Image;
  /// 0 is the picture's own size, or in proportion when the other is given.
  TKXStyleLength ImageWidth = 0;
  TKXStyleLength ImageHeight = 0;

  TSizeF GetImageSize(const TKXStyle& style, TKXResolution resolution) const override;
  TKXExportPicture GetExportPicture(const TKXStyle& style, TAlphaColor back_color) const override;

  std::unique_ptr<TCustomKXItemInfo> Clone() const override;
  void Assign(const TPersistent& source) override;
  void ConvertToDifferentUnits(const TKXStyle& style, TKXStyleUnits old_units,
                               TKXStyleUnits new_units, bool recursive) override;
  /// All but the picture, which the native format stores once for all items that show it.
  void DefineProperties(TFiler& filer) override;

 private:
  void PaintContent(const TKXPaintContext& context, const TRectF& rect) const override;
};

}  // namespace quillmark
