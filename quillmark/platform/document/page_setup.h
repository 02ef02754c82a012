#pragma once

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

  double TextWidth() const { return Width - LeftMargin - RightMargin; }
  double TextHeight() const { return Height - TopMargin - BottomMargin; }

  /// The nearest setup that can be printed on: a paper within the limits, with room for text.
  TKXPageSetup Printable() const;

  void DefineProperties(TFiler& filer);
  bool operator==(const TKXPageSetup&) const = default;
};

}  // namespace quillmark
