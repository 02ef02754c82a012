/*
 * Puts a picture into the document at a position in a text item, either loaded from a stream or
 * copied from an object. Both ways meet in `InsertPictureItem`, which reads the format string,
 * builds the item and leaves its layout to the field object, if there is one, or else to
 * `ApplyProperties`. Sizes are worked out in standard pixels by `ShownSize` and converted by the
 * style sheet afterwards. What is not a picture, or not of the wanted type, is turned down before
 * the document changes.
 */
#include <algorithm>
#include <cmath>

#include "quillmark/engine/core/field_object.h"
#include "quillmark/engine/formatting/property_string.h"
#include "quillmark/engine/generator/fields/blob_insertion.h"
#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

struct TPixelSize {
  int width;
  int height;

  bool operator==(const TPixelSize&) const = default;
};

bool IsOfType(const TKXGraphicFM& picture, TKXReportFieldType type) {
  switch (type) {
    case kxrftBitmap:  // A TBitmap saves itself as PNG.
      return picture.Type() == kxgtBitmap || picture.Type() == kxgtPng;
    case kxrftIcon:
      return picture.Type() == kxgtIcon;
    case kxrftMetafile:
      return picture.Type() == kxgtMetafile;
    case kxrftJpeg:
      return picture.Type() == kxgtJpeg;
    case kxrftPng:
      return picture.Type() == kxgtPng;
    case kxrftGif:
      return picture.Type() == kxgtGif;
    case kxrftTiff:
      return picture.Type() == kxgtTiff;
    // Types without a case of their own, such as a general blob, take a picture of whatever
    // format.
    default:
      return true;
  }
}

/// One side, when the other has gone from `other_natural` to `other`. The minimum wins.
int InProportion(int natural, int other_natural, int other, int min, int max) {
  // A picture of 200 x 100 that is given a width of 50 gets the height 100 * 50 / 200 = 25.
  // Calculating in double keeps the product from overflowing an int.
  int side = RoundToInt(std::round(static_cast<double>(natural) * other / other_natural));
  if (max > 0) side = std::min(side, max);
  return std::max(side, min);
}

/// The factor that brings a picture within its limits. The minimum wins.
double ScaleWithinLimits(TPixelSize natural, const TKXReportRectItemProperties& limits) {
  const double width = natural.width;
  const double height = natural.height;
  // Starting at 1, the maxima can shrink a picture but not enlarge it. For 800 x 600, a maximum
  // width of 400 gives 0.5; a minimum width of 600 raises that to 0.75, so 600 x 450 is shown.
  // Both natural sides must be above zero.
  double scale = 1;
  if (limits.MaxWidth > 0) scale = std::min(scale, limits.MaxWidth / width);
  if (limits.MaxHeight > 0) scale = std::min(scale, limits.MaxHeight / height);
  return std::max({scale, limits.MinWidth / width, limits.MinHeight / height});
}

TPixelSize ShownSize(TPixelSize natural, const TKXReportRectItemProperties& p) {
  // Two given sides are taken as they are, whatever the limits and the proportions. With one given
  // side, the limits apply to the other.
  if (p.Width > 0 && p.Height > 0) return {p.Width, p.Height};
  if (p.Width > 0) {
    return {p.Width,
            InProportion(natural.height, natural.width, p.Width, p.MinHeight, p.MaxHeight)};
  }
  if (p.Height > 0) {
    return {InProportion(natural.width, natural.height, p.Height, p.MinWidth, p.MaxWidth),
            p.Height};
  }
  const double scale = ScaleWithinLimits(natural, p);
  return {RoundToInt(natural.width * scale), RoundToInt(natural.height * scale)};
}

void ApplyProperties(TKXGraphicItemInfo& item, const TKXReportRectItemProperties& properties,
                     const TKXStyle& sheet) {
  item.Spacing = sheet.FromStandardPixels(properties.Padding);
  item.BorderWidth = sheet.FromStandardPixels(properties.BorderWidth);
  item.OuterHSpacing = sheet.FromStandardPixels(properties.HSpacing);
  item.OuterVSpacing = sheet.FromStandardPixels(properties.VSpacing);

  const TPixelSize natural = {item.Image.Width(), item.Image.Height()};
  // Spacing and border are set by now. Without a natural size, the calculation below would divide
  // by zero.
  if (natural.width <= 0 || natural.height <= 0) return;
  if (const TPixelSize size = ShownSize(natural, properties); size != natural) {
    item.ImageWidth = sheet.FromStandardPixels(size.width);
    item.ImageHeight = sheet.FromStandardPixels(size.height);
  }
}

TKXBlobInsertion InsertPictureItem(TCustomKXData& data, TKXPosition& position, TKXGraphicFM picture,
                                   std::u16string_view format,
                                   TKXReportCustomFieldObject* field_object,
                                   const std::any& custom_data) {
  const TKXStyle& sheet = data.GetStyle();
  const auto [properties, format_is_valid] = ProcessRectItemString(format);
  auto item = std::make_unique<TKXGraphicItemInfo>(std::move(picture));
  // Set before the field object is called, so that it can replace these values.
  item->VAlign = properties.VAlign;
  item->BackgroundColor = sheet.TextStyles[data.GetTextItem(position.ItemNo).StyleNo].BackColor;
  if (field_object) {
    field_object->ApplyToImageItem(*item, data, custom_data);
  } else {
    ApplyProperties(*item, properties, sheet);
  }
  position = KXInsertGraphic(data, position, std::move(item));
  return {true, format_is_valid};
}

}  // namespace

TKXBlobInsertion InsertGraphic(TCustomKXData& data, TKXPosition& position, TStream& stream,
                               TKXReportFieldType type, std::u16string_view format,
                               TKXReportCustomFieldObject* field_object,
                               const std::any& custom_data) {
  std::optional<TKXGraphicFM> picture = TKXGraphicFM::Load(stream.ReadAll());
  if (!picture || !IsOfType(*picture, type)) return {};
  return InsertPictureItem(data, position, *std::move(picture), format, field_object, custom_data);
}

TKXBlobInsertion InsertObject(TCustomKXData& data, TKXPosition& position, const TObject* object,
                              std::u16string_view format) {
  const auto* picture = dynamic_cast<const TKXGraphicFM*>(object);
  // The cast also gives null for a null `object`.
  if (!picture) return {};
  return InsertPictureItem(data, position, *picture, format, nullptr, {});
}

}  // namespace quillmark
