/*
 * Finds where content of a given height goes on a series of equal pages. `Place` builds on `Fits`
 * and `NextPage`, while `Inset` and `ForScale` return a changed copy. The strip keeps no current
 * position, so callers carry it from call to call.
 */
#include "quillmark/platform/layout/flow/page_strip.h"

#include <algorithm>

#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

constexpr double kHeightTolerance = 0.05;

}  // namespace

bool TPageStrip::Fits(TFlowPosition top, double height) const {
  return top.Y + height <= bottom_ + kHeightTolerance;
}

TFlowPosition TPageStrip::Place(TFlowPosition after, double space, double height) const {
  const TFlowPosition wanted = {after.Page, std::max(after.Y, top_) + space};
  if (Fits(wanted, height)) return wanted;
  // On a strip from 0 to 100, a height of 15 after 80 with space 10 would end at 105, so it moves
  // to the next page. At the top already, a new page would gain nothing.
  return after.Y <= top_ + kHeightTolerance ? TFlowPosition{after.Page, top_} : NextPage(after);
}

TFlowPosition TPageStrip::NextPage(TFlowPosition position) const {
  if (position.Page + 1 >= kMaxPageCount) throw EKanthexError("Too many pages");
  return {position.Page + 1, top_};
}

TFlowPosition TPageStrip::Advance(TFlowPosition position, double distance) const {
  return {position.Page, std::min(position.Y + distance, bottom_)};
}

TPageStrip TPageStrip::Inset(double margin) const {
  // A page 100 high keeps 25, so the margin stops at 37.5.
  margin = std::min(margin, std::max(0.0, (Height() - least_height_) / 2));
  TPageStrip inner = *this;
  inner.top_ += margin;
  inner.bottom_ -= margin;
  return inner;
}

TPageStrip TPageStrip::ForScale(double scale) const {
  TPageStrip scaled = *this;
  scaled.top_ /= scale;
  scaled.bottom_ /= scale;
  scaled.least_height_ /= scale;
  return scaled;
}

}  // namespace quillmark
