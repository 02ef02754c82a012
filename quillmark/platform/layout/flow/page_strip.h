#pragma once

#include <compare>

#include "quillmark/platform/layout/layout_context.h"

namespace quillmark {

struct TFlowPosition {
  int Page = 0;
  double Y = 0;  ///< From the top of the page's text area.

  TFlowPosition Below(double distance) const { return {Page, Y + distance}; }
  auto operator<=>(const TFlowPosition&) const = default;
};

/// The band that content may fill on page after page. By default it is one endless page.
class TPageStrip {
 public:
  explicit TPageStrip(double height = kEndless) : bottom_(height), least_height_(height / 4) {}

  bool HasPages() const { return bottom_ != kEndless; }
  double Top() const { return top_; }
  double Bottom() const { return bottom_; }
  double Height() const { return bottom_ - top_; }
  bool Fits(TFlowPosition top, double height) const;

  /// Where something goes that must stay in one piece and wants `space` above it. The space gives
  /// way at the top of a page. What is higher than the strip gets the top of a page.
  TFlowPosition Place(TFlowPosition after, double space, double height) const;
  /// Throws `EKanthexError` beyond `kMaxPageCount`.
  TFlowPosition NextPage(TFlowPosition position) const;
  /// Moves down, but no further than to the end of the page.
  TFlowPosition Advance(TFlowPosition position, double distance) const;

  /// With a margin above and below. However many there are, a part of the page remains.
  TPageStrip Inset(double margin) const;
  /// As content sees it that is painted at that scale.
  TPageStrip ForScale(double scale) const;

 private:
  double top_ = 0;
  double bottom_;
  double least_height_;
};

}  // namespace quillmark
