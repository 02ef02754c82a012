#pragma once

namespace quillmark {

/// In inches. Any amount or date is shorter. A longer word breaks rather than widen its table.
inline constexpr float kOrdinaryWordWidth = 1.25F;

class TCustomKXData;
class TLayoutContext;

/// The widths at which content changes its look, from narrow to wide.
struct TContentWidths {
  float Least = 0;  ///< Narrower, words of an ordinary length would break.
  float Min = 0;    ///< No word breaks, and no picture shrinks.
  float Max = 0;    ///< No line wraps.

  /// Makes room for other content too, with `margin` around it.
  void Include(const TContentWidths& other, float margin);
};

/// Makes room in `widths` for a cell's content, with `margin` around it.
void IncludeContent(TLayoutContext& context, const TCustomKXData& data, float margin,
                    TContentWidths& widths);

}  // namespace quillmark
