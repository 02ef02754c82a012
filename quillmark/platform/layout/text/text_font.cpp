/*
 * Turns a text style into the measures a layout needs at its resolution, once for each style. A
 * lookup by the style's address builds a font only on a miss, and styles of the same name, bold
 * and italic share one face. Fonts and faces stay in place in their maps, so references to them
 * last as long as the `TTextFonts` object. The style must stay alive, and later changes to its
 * size do not reach its font.
 */
#include "quillmark/platform/layout/text/text_font.h"

#include <algorithm>
#include <cmath>

#include "quillmark/platform/document/units.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

// In parts of the normal size.
constexpr float kScriptSize = 0.58F;
constexpr float kSuperscriptRise = 0.35F;
constexpr float kSubscriptRise = -0.12F;

float RiseOf(TKXSubSuperScript script) {
  if (script == kxssSuperscript) return kSuperscriptRise;
  return script == kxssSubscript ? kSubscriptRise : 0;
}

}  // namespace

const TTextFont& TTextFonts::operator[](const TFontInfo& style) {
  if (last_ && &last_->Style == &style) return *last_;
  auto found = fonts_.find(&style);
  if (found == fonts_.end()) found = fonts_.emplace(&style, MakeFont(style)).first;
  last_ = &found->second;
  return *last_;
}

TTextFont TTextFonts::MakeFont(const TFontInfo& style) {
  TFontFace& face =
      faces_.try_emplace({style.FontName, style.Bold, style.Italic}, style).first->second;
  // In this order, a size that is not a number becomes the least.
  const float points = std::max(kMinLayoutFontSize, std::min(style.Size, kMaxLayoutFontSize));
  // Free of the resolution, so that the rounding to twips below gives the same height at every
  // resolution.
  const float inches_per_unit = points / kPointsPerInch / kUnitsPerEm;
  const float scale = inches_per_unit * resolution_.Y();
  const float shrink = style.Script == kxssNormal ? 1 : kScriptSize;
  const TFaceMetrics& metrics = face.Metrics();
  float ascent = metrics.Ascent * scale;
  float descent = metrics.Descent * scale;
  if (single_line_ == kxslAsWordProcessors) {
    // Word processors keep a line's height in whole twips.
    constexpr float kTwipsPerInch = 1'440;
    const float twips_per_unit = inches_per_unit * kTwipsPerInch;
    const float height = metrics.SingleLine.Ascent + metrics.SingleLine.Descent;
    descent = metrics.SingleLine.Descent * scale;
    // The height is rounded in twips and turned back: 276.4 become 276, and the ascent alone gives
    // up the 0.4.
    ascent = std::round(height * twips_per_unit) / twips_per_unit * scale - descent;
  }
  return {
      .Style = style,
      .Face = face,
      .ScaleX = inches_per_unit * resolution_.X() * shrink,
      .ScaleY = scale * shrink,
      .Ascent = ascent,
      .Descent = descent,
      .Rise = RiseOf(style.Script) * kUnitsPerEm * scale,
      .SingleLine = single_line_,
  };
}

}  // namespace quillmark
