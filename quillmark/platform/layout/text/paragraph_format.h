#pragma once

#include "quillmark/platform/document/styles/paragraph_style.h"

namespace quillmark {

class TCustomKXItemInfo;
class TLayoutContext;

/// Where a tab leads, and what fills its space.
struct TTabEnd {
  float X = 0;
  TKXTabLeader Leader = kxtlNone;
};

/// How a paragraph stands in its flow, in pixels. Nothing reaches out of the flow, so no length is
/// negative.
struct TParagraphFormat {
  TParagraphFormat(const TLayoutContext& context, const TCustomKXItemInfo& first_item);

  const TLayoutContext& Context;
  const TParaInfo& Style;
  float FirstLeft = 0;  ///< Where the first line begins.
  float Left = 0;       ///< Where the others begin.
  float RightIndent = 0;
  bool IsListItem = false;  ///< Its indents are those of its list.

  float Hanging() const { return Left - FirstLeft; }
  /// The most that the indents take from a line.
  float Indents() const;
  /// Gives up as much of the indents as it takes to leave room for text in a flow of that width.
  void FitInto(float width);

  /// Where a tab at `x` leads, given the width of what it aligns; never beyond `right`.
  TTabEnd TabEnd(float x, float aligned_width, float right) const;
};

}  // namespace quillmark
