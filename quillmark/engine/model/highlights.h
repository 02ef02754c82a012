#pragma once

#include "quillmark/engine/model/report_table.h"

namespace quillmark {

/// Tints a rectangle, so that what is under it still shows.
void FillHighlight(TKXGraphicInterface& graphics, const TRectF& rect, TAlphaColor color);
/// Draws a frame inside a rectangle, and leaves pen and brush as they were.
void OutlineHighlight(TKXGraphicInterface& graphics, const TRectF& rect, TAlphaColor color,
                      float width);

/// Shows the author of a template where the cross-tab and the rules lie in one part of a table.
class TKXHighlightPainter {
 public:
  TKXHighlightPainter(const TKXReportTableItemInfo& table, TKXGraphicInterface& graphics,
                      TPointF corner, const TKXTablePart& part,
                      const TKXTableItemFormattingInfo& formatting)
      : table_(table), graphics_(graphics), corner_(corner), part_(part), formatting_(formatting) {}

  void Paint() const;

 private:
  void PaintCrossTab() const;
  void PaintRule(const TKXRowGenerationRule& rule) const;
  void PaintSubRules(const TKXRowGenerationCustomRule& parent, int first_col, int col_count) const;

  /// Nothing for a block that leaves the table, or has no row in the part.
  std::optional<TRectF> RectOf(const TKXCellRange& block) const;
  std::optional<TRectF> RectOf(const TKXRowGenerationCustomRule& rule, int first_col,
                               int col_count) const;
  void Mark(const TRectF& rect, TAlphaColor color, bool selected) const;

  const TKXReportTableItemInfo& table_;
  TKXGraphicInterface& graphics_;
  TPointF corner_;
  const TKXTablePart& part_;
  const TKXTableItemFormattingInfo& formatting_;
};

}  // namespace quillmark
