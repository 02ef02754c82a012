#include "quillmark/platform/formats/html/html_picture.h"

#include <algorithm>

#include "quillmark/platform/formats/html/css_values.h"
#include "quillmark/platform/runtime/encoding.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

std::optional<TKXGraphicFM> PictureAt(std::string_view address) {
  constexpr std::string_view kScheme = "data:";
  constexpr std::string_view kEncoding = ";base64,";
  if (!SameAsciiText(address.substr(0, kScheme.size()), kScheme)) return std::nullopt;
  const std::size_t start = address.find(',') + 1;
  if (!AsciiLowerCase(address.substr(0, start)).ends_with(kEncoding)) return std::nullopt;
  std::optional<std::string> bytes = DecodeBase64(address.substr(start));
  return bytes ? TKXGraphicFM::Load(std::move(*bytes)) : std::nullopt;
}

TKXVAlign PlaceOf(const TStyledElement& image) {
  if (image.Css.Is(TCss::kFloat, "left")) return kxvaLeft;
  if (image.Css.Is(TCss::kFloat, "right")) return kxvaRight;
  if (image.Css.Is(TCss::kVerticalAlign, "top")) return kxvaAbsTop;
  if (image.Css.Is(TCss::kVerticalAlign, "middle")) return kxvaAbsMiddle;
  // As an attribute, "bottom" means the baseline.
  if (image.Css.Is(TCss::kVerticalAlign, "bottom") && !image.Node.HasAttribute("align")) {
    return kxvaAbsBottom;
  }
  return image.Length(TCss::kVerticalAlign).value_or(0) < 0 ? kxvaMiddle : kxvaBaseline;
}

}  // namespace

std::unique_ptr<TKXGraphicItemInfo> ReadHtmlPicture(const TStyledElement& image) {
  std::optional<TKXGraphicFM> picture = PictureAt(image.Node.Attribute("src"));
  if (!picture) return nullptr;
  auto item = std::make_unique<TKXGraphicItemInfo>(std::move(*picture));
  item->Alt = FromUtf8(image.Node.Attribute("alt"));
  item->ImageWidth = std::max(0, image.Length(TCss::kWidth).value_or(0));
  if (!image.Css[TCss::kHeight].ends_with('%')) {
    item->ImageHeight = std::max(0, image.Length(TCss::kHeight).value_or(0));
  }
  item->VAlign = PlaceOf(image);
  item->Spacing = image.Space(TCss::kPadding, kxsdLeft);
  item->OuterHSpacing = image.Space(TCss::kMargin, kxsdLeft);
  item->OuterVSpacing = image.Space(TCss::kMargin, kxsdTop);
  const TKXBorder border = image.Border(kxsdTop).value_or(kNoBorder);
  item->BorderWidth = border.Width;
  item->BorderColor = border.Color;
  item->BackgroundColor = image.Background();
  return item;
}

}  // namespace quillmark
