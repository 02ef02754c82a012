#pragma once

#include <cstddef>
#include <vector>

#include "quillmark/platform/document/units.h"

namespace quillmark {

class TFiler;

/// Left and right are the sides where a line starts and ends: in a paragraph that runs from right
/// to left, `kxaLeft` sets its lines at the right.
enum TKXAlignment : std::uint8_t { kxaLeft, kxaCenter, kxaRight, kxaJustify };
/// Which way a paragraph runs. From the text: as its first letter does, else from left to right.
enum TKXParaDirection : std::uint8_t { kxpdFromText, kxpdLeftToRight, kxpdRightToLeft };

/// For formats that align by the sides of the page: swaps left and right where the paragraph runs
/// from right to left, both ways.
constexpr TKXAlignment AlignmentOnPage(TKXAlignment alignment, bool right_to_left) {
  if (!right_to_left || alignment == kxaCenter || alignment == kxaJustify) return alignment;
  return alignment == kxaLeft ? kxaRight : kxaLeft;
}

enum TKXTabAlign : std::uint8_t { kxtaLeft, kxtaCenter, kxtaRight };
/// What fills the space that a tab spans: nothing, dots, hyphens, a line, a thick line, middle dots
/// or equal signs.
enum TKXTabLeader : std::uint8_t {
  kxtlNone,
  kxtlDot,
  kxtlHyphen,
  kxtlUnderline,
  kxtlThickLine,
  kxtlMiddleDot,
  kxtlEqualSign,
};

/// How far apart a paragraph's lines stand: a share of each line's own height, at least a length,
/// or exactly a length.
enum TKXLineRule : std::uint8_t { kxlrMultiple, kxlrAtLeast, kxlrExactly };

struct TKXTabStop {
  TKXStyleLength Position = 0;  ///< From the left edge of the page's text area, or of the cell.
  TKXTabAlign Align = kxtaLeft;
  TKXTabLeader Leader = kxtlNone;  ///< Of the tabs that end at this stop.

  void DefineProperties(TFiler& filer);
  bool operator==(const TKXTabStop&) const = default;
};

/// A paragraph style: `{.Alignment = kxaRight, .SpaceAfter = 8}`.
struct TParaInfo {
  TKXAlignment Alignment = kxaLeft;
  TKXStyleLength FirstIndent = 0;  ///< Added to `LeftIndent` in the first line; may be negative.
  TKXStyleLength LeftIndent = 0;
  TKXStyleLength RightIndent = 0;
  TKXStyleLength SpaceBefore = 0;  ///< Adds to the previous paragraph's `SpaceAfter`.
  TKXStyleLength SpaceAfter = 0;
  int LineSpacing = 100;  ///< In percent of the font's own, where `LineRule` is multiple.
  TKXLineRule LineRule = kxlrMultiple;
  /// The least or the exact pitch of the lines. Where it is not positive, lines are single.
  TKXStyleLength LineHeight = 0;
  /// In ascending order, at most `kMaxTabStops`. Beyond the last there is a stop every half inch.
  std::vector<TKXTabStop> Tabs;
  TKXParaDirection Direction = kxpdFromText;

  void ConvertLengths(const TKXLengthConverter& convert);
  void DefineProperties(TFiler& filer);
  std::size_t Hash() const;
  bool operator==(const TParaInfo&) const = default;
};

}  // namespace quillmark
