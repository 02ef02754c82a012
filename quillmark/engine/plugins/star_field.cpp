/*
 * Draws a star into a bitmap and hands it on as the stream of the field's value. `GetValue` parses
 * the format into `TStarSettings`, takes the number of points from the value, paints through
 * `DrawStar` and saves the result. Where blobs are not allowed, the value passes through unchanged
 * and the format is not even parsed.
 */
#include "quillmark/engine/plugins/star_field.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/formatting/color_names.h"
#include "quillmark/engine/formatting/property_string.h"
#include "quillmark/engine/shapes/draw_shape.h"
#include "quillmark/engine/shapes/tints.h"
#include "quillmark/platform/graphics/bitmap.h"
#include "quillmark/platform/graphics/canvas.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/rounding.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

// Higher values are still drawn, but with this many points.
constexpr int kMostPoints = 50;

// These defaults hold for each key that the format leaves out, so an empty format is valid.
struct TStarSettings {
  int Size = 32;
  int MiddlePercent = 50;
  int Rotation = 0;
  TAlphaColor Color = kDefaultStarColor;
  TAlphaColor LineColor = kNoColor;  // Then it is made from the fill.
  bool Gradient = false;
};

// Leaves the setting alone when there is no value, and tells whether there was one.
template <typename T>
bool Take(T& setting, std::optional<T> value) {
  if (value) setting = *value;
  return value.has_value();
}

// False for an unknown key, an unreadable value or one out of range. The number is stored before
// its range is checked, so after a failure the settings must be dropped, as `ParseStarFormat`
// does.
bool ApplySetting(TStarSettings& star, std::u16string_view key, std::u16string_view text) {
  const auto take_within = [text](int& setting, int lowest, int highest) {
    return Take(setting, TryStrToInt(text)) && setting >= lowest && setting <= highest;
  };
  if (key == u"size") return take_within(star.Size, 1, kMaxStarSize);
  if (key == u"middlepercent") return take_within(star.MiddlePercent, 1, 99);
  if (key == u"rotation") return Take(star.Rotation, TryStrToInt(text));
  if (key == u"color") return Take(star.Color, StringToColor(text));
  if (key == u"linecolor") return Take(star.LineColor, StringToColor(text));
  // Any text but "0" turns the gradient on.
  return key == u"gradient" && Take<bool>(star.Gradient, text != u"0");
}

std::optional<TStarSettings> ParseStarFormat(std::u16string_view format) {
  TStarSettings star;
  // Keys are compared in lower case, so "Size=24" works too. The string must outlive the loop,
  // whose views point into it.
  const TKXUnicodeString lower = KXLowerCaseW(format);
  for (std::u16string_view rest = lower; !IsBlank(rest);) {
    const std::u16string_view item = ExtractNextItem(rest);
    const std::size_t equals = item.find(u'=');
    if (equals == item.npos ||
        !ApplySetting(star, item.substr(0, equals), item.substr(equals + 1))) {
      // One bad item rejects the whole format.
      return std::nullopt;
    }
  }
  return star;
}

void DrawStar(TKXGraphicInterface& graphics, const TStarSettings& star, int points) {
  const auto size = static_cast<float>(star.Size);
  const TRectF whole = {0, 0, size, size};
  graphics.SetPenColor(star.LineColor != kNoColor ? star.LineColor
                                                  : OutlineForFill(star.Color, star.Gradient));
  graphics.SetBrush(star.Color, 255);
  if (star.Gradient) graphics.SetGradientBrush({LighterTint(star.Color), star.Color, whole, true});
  // The inset leaves room for the outline at the bitmap's edge: at size 32 the star spans 1 to 31.
  DrawShape(graphics, whole.Inset(1, 1),
            {kxrshStar, points, star.MiddlePercent, static_cast<double>(star.Rotation)});
}

}  // namespace

TKXReportFieldType TKXReportStarFieldObject::GetFieldType(std::u16string_view /*type_word*/,
                                                          TKXReportFieldType input_type,
                                                          bool allow_blobs) const {
  if (input_type != kxrftInteger) return kxrftUnknown;
  // Must agree with `GetValue`, which delivers a picture only when blobs are allowed.
  return allow_blobs ? kxrftBitmap : kxrftInteger;
}

bool TKXReportStarFieldObject::GetValue(std::u16string_view /*type_word*/,
                                        TKXFieldObjectValue& value, bool allow_blobs) {
  if (!allow_blobs) return true;
  // The format is used up here, so that it is not taken for the settings of the picture.
  const std::optional<TStarSettings> star = ParseStarFormat(std::exchange(value.Format, {}));
  const std::optional<Variant> number = VarToNumber(value.Value, false);
  if (!star || !number) return false;

  const int points = std::min(RoundToInt(number->ToDouble()), kMostPoints);
  TBitmap bitmap(star->Size, star->Size);
  bitmap.Paint([&](TCanvas& canvas) { DrawStar(canvas, *star, points); });
  value.Stream = std::make_unique<TKXMemoryStream>();
  bitmap.SaveToStream(*value.Stream);
  // Writing left the position at the end, and a reader has to start at the first byte.
  value.Stream->SetPosition(0);
  return true;
}

}  // namespace quillmark
