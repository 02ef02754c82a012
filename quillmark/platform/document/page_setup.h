#pragma once

#include <algorithm>

namespace quillmark {

class TFiler;

/// The paper and its margins, in millimeters. A4 by default.
struct TKXPageSetup {
  double Width = 210;
  double Height = 297;
  double LeftMargin = 20;
  double TopMargin = 20;
  double RightMargin = 20;
  double BottomMargin = 20;
  /// From the top and bottom edges to the header and footer, which the document does not hold.
  double HeaderMargin = 0;
  double FooterMargin = 0;
  /// How far down from the top edge the header reaches; 0 without one. Where it reaches past the
  /// top margin, the text begins below it.
  double HeaderReach = 0;
  /// When positive, lines stand on a grid of this pitch.
  double LinePitch = 0;

  double TextWidth() const { return Width - LeftMargin - RightMargin; }
  double TextTop() const { return std::max(TopMargin, HeaderReach); }
  double TextHeight() const { return Height - TextTop() - BottomMargin; }

  /// The nearest setup that can be printed on: a paper within the limits, with room for text.
  TKXPageSetup Printable() const;

  void DefineProperties(TFiler& filer);
  bool operator==(const TKXPageSetup&) const = default;
};

}  // namespace quillmark
