// A shape item's properties by number, and its lines in the native format.

#include <utility>

#include "quillmark/engine/shapes/classic_color.h"
#include "quillmark/engine/shapes/shape_item.h"
#include "quillmark/platform/runtime/filer.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

// In the order of TKXShapeItemProperty.
constexpr std::string_view kStoredNames[] = {
    "shapecolor",
    "startshapecolor",
    "linecolor",
    "linewidth",
    "lineusesfillcolor",
    "equalsides",
    "gradienttype",
    "backgroundopacity",
    "shapeopacity",
    "shape",
    "pointcount",
    "middlepercent",
    "startangle",
    "shapecoloropacity",
    "startshapecoloropacity",
    "linecoloropacity",
};

constexpr std::string_view NameOf(int property) { return kStoredNames[property - kxspColor]; }

constexpr bool IsColor(int property) { return property >= kxspColor && property <= kxspLineColor; }
constexpr bool IsAlpha(int property) {
  return property >= kxspColorAlpha && property <= kxspLineColorAlpha;
}

// The member behind the number of a color or of its alpha.
TAlphaColor TKXShapeLook::*ColorOf(int property) {
  constexpr TAlphaColor TKXShapeLook::*kColors[] = {&TKXShapeLook::Color, &TKXShapeLook::StartColor,
                                                    &TKXShapeLook::LineColor};
  return kColors[property - (IsColor(property) ? kxspColor : kxspColorAlpha)];
}

// An ordinal that does not fit stays unknown, rather than wrapping round to a known one.
template <typename Enum>
Enum FromOrdinal(int ordinal) {
  return static_cast<Enum>(std::in_range<std::uint8_t>(ordinal) ? ordinal : 0xFF);
}

// Lists an integer line that is written when `stored`. Returns the value, if one was loaded.
template <typename T>
std::optional<T> DefineLine(TFiler& filer, int property, T value, bool stored) {
  if (!filer.Property(NameOf(property), value, stored ? ~value : value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> TKXShapeItemInfo::GetExtraIntPropertyEx(int property) const {
  if (IsColor(property)) return static_cast<int>(this->*ColorOf(property));
  if (IsAlpha(property)) return AlphaOf(this->*ColorOf(property));
  // clang-format off
  switch (property) {
    case kxspLineWidth:         return LineWidth;
    case kxspLineUsesFillColor: return LineUsesFillColor;
    case kxspEqualSides:        return EqualSides;
    case kxspGradientType:      return GradientType;
    case kxspBackgroundOpacity: return BackgroundOpacity;
    case kxspOpacity:           return Opacity;
    case kxspShape:             return ShapeProperties.Shape();
    case kxspPointCount:        return ShapeProperties.PointCount();
    case kxspMiddlePercent:     return ShapeProperties.MiddlePercent();
    case kxspStartAngle:        return RoundToInt(ShapeProperties.StartAngle() * 100);
    default:                    return std::nullopt;
  }
  // clang-format on
}

bool TKXShapeItemInfo::SetExtraIntPropertyEx(int property, int value) {
  if (IsColor(property) || IsAlpha(property)) {
    TAlphaColor& color = this->*ColorOf(property);
    color = IsColor(property) ? static_cast<TAlphaColor>(value) : WithAlpha(color, value);
    return true;
  }
  // clang-format off
  switch (property) {
    case kxspLineWidth:         LineWidth = value; break;
    case kxspLineUsesFillColor: LineUsesFillColor = value != 0; break;
    case kxspEqualSides:        EqualSides = value != 0; break;
    case kxspGradientType:      GradientType = FromOrdinal<TKXGradientType>(value); break;
    case kxspBackgroundOpacity: BackgroundOpacity = value; break;
    case kxspOpacity:           Opacity = value; break;
    case kxspShape:             ShapeProperties.SetShape(FromOrdinal<TKXReportShape>(value)); break;
    case kxspPointCount:        ShapeProperties.SetPointCount(value); break;
    case kxspMiddlePercent:     ShapeProperties.SetMiddlePercent(value); break;
    case kxspStartAngle:        ShapeProperties.SetStartAngle(value / 100.0); break;
    default:                    return false;
  }
  // clang-format on
  return true;
}

void TKXShapeItemInfo::DefineProperties(TFiler& filer) {
  TKXRectItemInfo::DefineProperties(filer);
  // `Assign` copies the rest itself: the lines round the angle, and a picture has some of them too.
  if (filer.IsCopying()) return;

  const TKXShapeItemInfo defaults;
  for (int property = kxspColor; IsColor(property); ++property) {
    TAlphaColor& color = this->*ColorOf(property);
    // 64 bits wide, because a system color may be written with or without a sign.
    const auto classic = DefineLine<std::int64_t>(filer, property, ToClassicColor(color),
                                                  color != defaults.*ColorOf(property));
    if (classic) color = FromClassicColor(static_cast<std::uint32_t>(*classic));
  }
  for (int property = kxspLineWidth; property <= kxspStartAngle; ++property) {
    filer.Accessor(NameOf(property), GetExtraIntPropertyEx(property).value(),
                   defaults.GetExtraIntPropertyEx(property).value(),
                   [&](int value) { SetExtraIntPropertyEx(property, value); });
  }
  filer.Property("ImageWidth", Width, kDefaultSide);
  filer.Property("ImageHeight", Height, kDefaultSide);
  filer.Property("Alt", Alt);
  // After the colors, which are read as opaque.
  for (int property = kxspColorAlpha; IsAlpha(property); ++property) {
    const TAlphaColor color = this->*ColorOf(property);
    const bool translucent = color != kNoColor && AlphaOf(color) != 0xFF;
    if (const auto alpha = DefineLine(filer, property, AlphaOf(color), translucent)) {
      SetExtraIntPropertyEx(property, *alpha);
    }
  }
}

}  // namespace quillmark
