#pragma once

#include "quillmark/platform/document/styles/list_style.h"
#include "quillmark/platform/document/styles/paragraph_style.h"
#include "quillmark/platform/document/styles/style_list.h"
#include "quillmark/platform/document/styles/text_style.h"
#include "quillmark/platform/graphics/geometry.h"

namespace quillmark {

using TFontInfos = TKXStyleList<TFontInfo>;
using TParaInfos = TKXStyleList<TParaInfo>;
using TKXListInfos = TKXStyleList<TKXListInfo>;

/// What a single line of text takes: the font's ascent, descent and line gap, or what word
/// processors take, the ascent and descent that the font gives for their system with what is left
/// of the gap beyond them, in whole twips.
enum TKXSingleLine : std::uint8_t { kxslWithLineGap, kxslAsWordProcessors };

/// A document's styles, to which its items refer by number, and the units of all its lengths. A new
/// sheet has the default text style and paragraph style, both number 0. Copying one is cheap.
class TKXStyle {
 public:
  explicit TKXStyle(TKXStyleUnits units = kxsuPixels);

  TFontInfos TextStyles;
  TParaInfos ParaStyles;
  TKXListInfos ListStyles;

  /// Set by the readers of formats whose documents were laid out that way.
  TKXSingleLine SingleLine = kxslWithLineGap;
  /// When positive, a tab in an inserted text becomes this many spaces.
  int SpacesInTab = 0;
  /// What is behind a selected item.
  TAlphaColor SelectionColor = 0xFF0078D7;
  TKXOpacity SelOpacity = kOpaque;

  /// `TKanthexKXData::ConvertToDifferentUnits` changes them for a whole document.
  TKXStyleUnits GetUnits() const { return units_; }
  /// The size of a pixel, where lengths are in pixels.
  int GetUnitsPixelsPerInch() const { return kStandardPixelsPerInch; }

  // A length that is not 0 never becomes 0, nor less than one pixel.

  float ToPixels(TKXStyleLength length, float pixels_per_inch = kStandardPixelsPerInch) const;
  TKXStyleLength GetAsDifferentUnitsEx(TKXStyleLength length, TKXStyleUnits from,
                                       TKXStyleUnits to) const;
  int GetAsTwips(TKXStyleLength length) const;
  TKXStyleLength FromStandardPixels(int pixels) const;

  /// The number of a text style that is the given one in other colors, added if there is none.
  int FindStyleWithColor(int style_no, TAlphaColor color, TAlphaColor back_color);

  /// Converts the lengths in the styles only.
  void ConvertToDifferentUnits(TKXStyleUnits units);

 private:
  TKXStyleUnits units_;
};

}  // namespace quillmark
