#pragma once

#include "quillmark/platform/graphics/color.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

class TFiler;

enum TKXSubSuperScript : std::uint8_t { kxssNormal, kxssSubscript, kxssSuperscript };

/// A text style: `{.Size = 14, .Bold = true}`.
struct TFontInfo {
  TKXUnicodeString FontName = u"Arial";
  float Size = 10;  ///< In points.
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TKXSubSuperScript Script = kxssNormal;
  TAlphaColor Color = kBlack;
  TAlphaColor BackColor = kNoColor;
  bool IsLink = false;  ///< The look of a link, whose color is not overruled by its surroundings.

  /// Whether the font holds symbols in place of letters, so that no other can stand in for it.
  bool IsSymbolFont() const;

  void DefineProperties(TFiler& filer);
  std::size_t Hash() const;
  bool operator==(const TFontInfo&) const = default;
};

}  // namespace quillmark
