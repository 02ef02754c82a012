/*
 * Works out a paragraph's indents in pixels and where its tabs lead. The constructor takes the
 * indents from the list level or the paragraph style, `FitInto` may then shrink them for a narrow
 * flow, and `TabEnd` uses the resulting `Left` as a stop, so `FitInto` belongs before any line is
 * filled.
 */
#include "quillmark/platform/layout/text/paragraph_format.h"

#include <algorithm>
#include <cmath>

#include "quillmark/platform/layout/layout_context.h"

namespace quillmark {
namespace {

// In inches.
constexpr float kLeastLineWidth = 0.5F;
constexpr float kDefaultTabStep = 0.5F;

// The part of the aligned text that lies to the left of the stop.
float ShareBeforeStop(TKXTabAlign align) {
  if (align == kxtaRight) return 1;
  return align == kxtaCenter ? 0.5F : 0;
}

}  // namespace

TParagraphFormat::TParagraphFormat(const TLayoutContext& context,
                                   const TCustomKXItemInfo& first_item)
    : Context(context),
      Style(context.Style().ParaStyles[first_item.ParaNo]),
      RightIndent(context.Width(Style.RightIndent)) {
  const auto take_indents = [&](const auto& source) {
    const float left = context.Offset(source.LeftIndent);
    // Uses `left` before it is clamped: a left indent of -10 with a first indent of 15 begins the
    // first line at 5, not at 15.
    FirstLeft = std::max(0.0F, left + context.Offset(source.FirstIndent));
    Left = std::max(0.0F, left);
  };
  const auto* marker = first_item.As<TKXMarkerItemInfo>();
  IsListItem = marker && !marker->Hidden;
  if (IsListItem) {
    take_indents(context.ListLevel(*marker));
  } else {
    take_indents(Style);
  }
}

float TParagraphFormat::Indents() const { return std::max(FirstLeft, Left) + RightIndent; }

void TParagraphFormat::FitInto(float width) {
  const float spare = std::max(0.0F, width - kLeastLineWidth * Context.Resolution().X());
  if (Indents() <= spare) return;
  // One factor keeps the indents in proportion: with 200 to spare and indents of 400, each is
  // halved. `Indents()` is above zero here, as it exceeds `spare`.
  const float factor = spare / Indents();
  FirstLeft *= factor;
  Left *= factor;
  RightIndent *= factor;
}

TTabEnd TParagraphFormat::TabEnd(float x, float aligned_width, float right) const {
  // A tab that already stands at a stop, give or take rounding, goes on to the next one.
  const float passed = x + kWidthTolerance;
  // The search needs the style's tabs sorted by position.
  const auto own = std::partition_point(
      Style.Tabs.begin(), Style.Tabs.end(),
      [&](const TKXTabStop& stop) { return Context.Offset(stop.Position) <= passed; });
  const bool has_own = own != Style.Tabs.end();
  const float step = kDefaultTabStep * Context.Resolution().X();
  // With a step of 50, a tab at 120 leads to (2 + 1) * 50 = 150, and one at 150 to 200.
  const float stop =
      has_own ? Context.Offset(own->Position) : (std::floor(passed / step) + 1) * step;

  // A hanging indent is a stop too, and comes before those that the paragraph doesn't set.
  if (Left > passed && (!has_own || Left < stop)) return {std::max(x, std::min(Left, right))};
  const float share = has_own ? ShareBeforeStop(own->Align) : 0;
  const float last = share > 0 ? right - aligned_width : right;
  // Text of 80 at a right-aligned stop of 300 begins at 220, at a centered one at 260. It moves
  // further left if it would end beyond `right`, but never before `x`, so a tab's width can't be
  // negative.
  return {std::max(x, std::min(stop - share * aligned_width, last)),
          has_own ? own->Leader : kxtlNone};
}

}  // namespace quillmark
