#pragma once

#include <map>
#include <tuple>
#include <unordered_map>

#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/layout/text/font_face.h"

namespace quillmark {

/// A text style at a layout's resolution. Lengths are in its pixels.
struct TTextFont {
  const TFontInfo& Style;
  TFontFace& Face;
  float ScaleX;  ///< Pixels per unit of the face.
  float ScaleY;
  float Ascent;  ///< Sub- and superscripts take the room of normal text.
  float Descent;
  float Rise;  ///< How far its baseline lies above the line's.
  TKXSingleLine SingleLine;
};

/// The fonts of one layout. Styles are told apart by their address.
class TTextFonts {
 public:
  TTextFonts(TKXResolution resolution, TKXSingleLine single_line)
      : resolution_(resolution), single_line_(single_line) {}

  const TTextFont& operator[](const TFontInfo& style);

 private:
  using FaceKey = std::tuple<TKXUnicodeString, bool, bool>;  // Name, bold, italic.

  TTextFont MakeFont(const TFontInfo& style);

  TKXResolution resolution_;
  TKXSingleLine single_line_;
  std::map<FaceKey, TFontFace> faces_;
  std::unordered_map<const TFontInfo*, TTextFont> fonts_;
  const TTextFont* last_ = nullptr;
};

}  // namespace quillmark
