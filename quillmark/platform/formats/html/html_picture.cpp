/*
 * Turns an img element into a picture item whose bytes come out of a data: address. PictureOf
 * decodes the address and notes what it has to leave out; ReadHtmlPicture then returns null, or
 * goes on to copy size, alignment, spacing, border and background from the element's style.
 */
#include "quillmark/platform/formats/html/html_picture.h"

#include <algorithm>

#include "quillmark/platform/formats/html/css_values.h"
#include "quillmark/platform/formats/omitted_parts.h"
#include "quillmark/platform/runtime/encoding.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

/// What a picture that is left out goes by: its address when that names a file, or else its
/// description.
TKXUnicodeString NameOf(const TStyledElement& image, bool is_in_file) {
  if (!is_in_file) return FromUtf8(image.Node.Attribute("src"));
  const std::string_view alt = image.Node.Attribute("alt");
  return FromUtf8(alt.empty() ? image.Node.Attribute("title") : alt);
}

std::optional<TKXGraphicFM> PictureOf(const TStyledElement& image, TKXOmissions& omissions) {
  constexpr std::string_view kScheme = "data:";
  constexpr std::string_view kEncoding = ";base64,";
  const std::string_view address = image.Node.Attribute("src");
  // An image without an address is dropped with no note.
  if (address.empty()) return std::nullopt;
  if (!SameAsciiText(address.substr(0, kScheme.size()), kScheme)) {
    omissions.Add(kxokLinkedPictures, 1, NameOf(image, false));
    return std::nullopt;
  }
  // Without a comma, npos + 1 wraps to 0, so the prefix tested below is empty and nothing is
  // decoded. For "data:image/png;base64,AAAA" start is 22, just past the comma.
  const std::size_t start = address.find(',') + 1;
  std::optional<std::string> bytes;
  if (AsciiLowerCase(address.substr(0, start)).ends_with(kEncoding)) {
    bytes = DecodeBase64(address.substr(start));
  }
  // Bytes that are missing or failed to decode go on as an empty string, which leaves the verdict
  // on them to LoadOrNotePicture.
  return LoadOrNotePicture(std::move(bytes).value_or(""), omissions, NameOf(image, true));
}

// A float wins over any vertical alignment, so the order of the tests matters.
TKXVAlign PlaceOf(const TStyledElement& image) {
  if (image.Css.Is(TCss::kFloat, "left")) return kxvaLeft;
  if (image.Css.Is(TCss::kFloat, "right")) return kxvaRight;
  if (image.Css.Is(TCss::kVerticalAlign, "top")) return kxvaAbsTop;
  if (image.Css.Is(TCss::kVerticalAlign, "middle")) return kxvaAbsMiddle;
  // As an attribute, "bottom" means the baseline.
  if (image.Css.Is(TCss::kVerticalAlign, "bottom") && !image.Node.HasAttribute("align")) {
    return kxvaAbsBottom;
  }
  // A negative length such as -4px gives kxvaMiddle; zero, a positive length or none gives the
  // baseline.
  return image.Length(TCss::kVerticalAlign).value_or(0) < 0 ? kxvaMiddle : kxvaBaseline;
}

}  // namespace

std::unique_ptr<TKXGraphicItemInfo> ReadHtmlPicture(const TStyledElement& image,
                                                    TKXOmissions& omissions) {
  std::optional<TKXGraphicFM> picture = PictureOf(image, omissions);
  if (!picture) return nullptr;
  auto item = std::make_unique<TKXGraphicItemInfo>(std::move(*picture));
  item->Alt = FromUtf8(image.Node.Attribute("alt"));
  item->ImageWidth = std::max(0, image.Length(TCss::kWidth).value_or(0));
  // A height in percent leaves ImageHeight as the constructor set it.
  if (!image.Css[TCss::kHeight].ends_with('%')) {
    item->ImageHeight = std::max(0, image.Length(TCss::kHeight).value_or(0));
  }
  item->VAlign = PlaceOf(image);
  // The item has one value for each kind of spacing, so the left and top sides speak for their
  // opposites, as the top border does for all four.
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
