#include "quillmark/engine/model/highlights.h"

namespace quillmark {
namespace {

constexpr TKXOpacity kHighlightOpacity = 20'000;
constexpr float kBlockInset = 2;
constexpr float kCopyInset = 3;
constexpr float kSelectionWidth = 2;
constexpr float kCopyFrameWidth = 1;

}  // namespace

void FillHighlight(TKXGraphicInterface& graphics, const TRectF& rect, TAlphaColor color) {
  graphics.FillRectColor(graphics.SnapRectToPixels(rect), color,
                         GetPhysicalOpacity(kHighlightOpacity));
}

void OutlineHighlight(TKXGraphicInterface& graphics, const TRectF& rect, TAlphaColor color,
                      float width) {
  const TKXCanvasState state(graphics);
  graphics.SetPen({color, kxpsInsideFrame, width});
  graphics.SetBrush(kNoColor, GetPhysicalOpacity(kOpaque));
  graphics.DrawRectangle(rect);
}

void TKXHighlightPainter::Paint() const {
  PaintCrossTab();
  for (const TKXRowGenerationRule& rule : table_.RowGenerationRules) {
    PaintRule(rule);
    PaintSubRules(rule, 0, table_.GetColCount());
  }
}

void TKXHighlightPainter::PaintCrossTab() const {
  const TKXCrossTab& cross_tab = table_.CrossTabulation;
  TKXCellRange header{cross_tab.FirstRow, cross_tab.Column, cross_tab.Levels.Count(), 1};
  if (!RectOf(header)) return;
  if (const TKXTableCellData* first = table_.GetCells(header.Row, header.Col)) {
    header.ColCount = first->ColSpan();
    if (const auto rect = RectOf(header)) {
      Mark(*rect, cross_tab.HighlightColor, table_.CrossTabSelected);
    }
  }
}

void TKXHighlightPainter::PaintRule(const TKXRowGenerationRule& rule) const {
  const std::optional<TRectF> rect = RectOf(rule, 0, table_.GetColCount());
  if (!rect) return;
  const bool selected = table_.SelectedRule == &rule;
  Mark(*rect, rule.HighlightColor, selected);
  if (!selected) return;
  if (const auto copy = RectOf(rule, rule.CopyFirstCol, rule.CopyColCount)) {
    OutlineHighlight(graphics_, graphics_.SnapRectToPixels(copy->Inset(kCopyInset, kCopyInset)),
                     rule.HighlightColor, kCopyFrameWidth);
  }
}

void TKXHighlightPainter::PaintSubRules(const TKXRowGenerationCustomRule& parent, int first_col,
                                        int col_count) const {
  for (const TKXRowGenerationNestedRule& rule : parent.SubRules) {
    const std::int64_t first = std::int64_t{first_col} + rule.SkipLeftColCount;
    const std::int64_t end = std::int64_t{first_col} + col_count - rule.SkipRightColCount;
    if (first < 0 || first >= end || end > table_.GetColCount()) continue;
    const auto own_first = static_cast<int>(first);
    const auto own_count = static_cast<int>(end - first);

    if (const auto rect = RectOf(rule, own_first, own_count)) {
      FillHighlight(graphics_, *rect, rule.HighlightColor);
    }
    const auto frame = RectOf(rule, first_col, col_count);
    if (frame && table_.SelectedRule == &rule) {
      OutlineHighlight(graphics_, *frame, rule.HighlightColor, kSelectionWidth);
    }
    PaintSubRules(rule, own_first, own_count);
  }
}

std::optional<TRectF> TKXHighlightPainter::RectOf(const TKXCellRange& block) const {
  if (block.RowCount <= 0 || block.ColCount <= 0 || !table_.AllCells().Contains(block) ||
      block.Row > part_.LastRow() || block.EndRow() <= part_.FirstRow) {
    return std::nullopt;
  }
  const TRectF rect = formatting_.BlockRect(block, part_);
  return TRectF::At({corner_.X + rect.Left, corner_.Y + rect.Top}, rect.Size())
      .Inset(kBlockInset, kBlockInset);
}

std::optional<TRectF> TKXHighlightPainter::RectOf(const TKXRowGenerationCustomRule& rule,
                                                  int first_col, int col_count) const {
  const std::int64_t row = rule.GetPositionInTable().FirstRow;
  if (!std::in_range<int>(row)) return std::nullopt;
  return RectOf({static_cast<int>(row), first_col, rule.RowCount, col_count});
}

void TKXHighlightPainter::Mark(const TRectF& rect, TAlphaColor color, bool selected) const {
  FillHighlight(graphics_, rect, color);
  if (selected) {
    OutlineHighlight(graphics_, graphics_.SnapRectToPixels(rect), color, kSelectionWidth);
  }
}

}  // namespace quillmark
