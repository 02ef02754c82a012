/*
 * Paints the part of a table that falls on one page, layer over layer: cell colors, extra
 * backgrounds, borders, contents and last the table's own extras. `PaintTable` sets the table's
 * scale, within which a `TPartPainter` works out the rows in view once and walks them again for
 * the layers made of cells. Cell colors gather in `run_` until a cell does not continue it, and
 * the contents of unsplit cells share `flow_`, which is painted before the next cell is laid out.
 */
#include "quillmark/platform/layout/painting/table_painter.h"

#include <algorithm>

#include "quillmark/platform/layout/painting/border_painter.h"
#include "quillmark/platform/layout/painting/flow_painter.h"
#include "quillmark/platform/layout/tables/table_pages.h"

namespace quillmark {
namespace {

// With 10 units to spare, content moves down by 10 at the bottom, by 5 in the middle and not at
// all otherwise.
float ShareOfSpareAbove(TKXCellVAlign2 align) {
  if (align == kxcvBottom) return 1;
  return align == kxcvMiddle ? 0.5F : 0;
}

TTableView VisibleRows(const TSurface& surface, const TTableGrid& grid, const TKXTablePart& part,
                       TPointF corner) {
  // Needs `RowTops` in ascending order. With ten rows of height 10 and a view from 25 to 45, 3
  // lines lie above the top and 5 above the bottom, which gives rows 1 to 5, the end being 6: rows
  // 2 to 4 show, and one more is taken on either side.
  const auto lines_above = [&](double y) {
    return static_cast<int>(std::ranges::lower_bound(part.RowTops, y - corner.Y) -
                            part.RowTops.begin());
  };
  const int count = part.LastRow() - part.FirstRow + 1;
  // One row more at either end, for the borders that reach in from there.
  return {grid, part, corner, part.FirstRow + std::max(lines_above(surface.VisibleTop()) - 2, 0),
          part.FirstRow + std::min(lines_above(surface.VisibleBottom()) + 1, count)};
}

/// Paints one part of a table in layers, which keeps the text of all its cells together.
class TPartPainter {
 public:
  /// `origin` is that of the flow, in the table's scale.
  TPartPainter(TSurface& surface, const TPlacedTable& placed, TPointF origin, int page)
      : surface_(surface),
        context_(surface.PaintContext()),
        grid_(*placed.Grid),
        table_(grid_.Table()),
        formatting_(grid_.Formatting()),
        pages_(placed.Pages.get()),
        part_no_(page - placed.Top.Page),
        page_(page),
        origin_(origin),
        view_(VisibleRows(surface, grid_, pages_ ? pages_->Parts[part_no_] : formatting_.Whole,
                          {origin.X, origin.Y + PartTop(placed)})) {}

  void Paint() {
    const bool has_extras = table_.BeginDraw(surface_.IsPlain());
    ForEachCell(&TPartPainter::AddColor);
    // The last run has no cell after it to push it out, and has to be filled before the next layer
    // covers it.
    FlushColor();
    ForEachCell(&TPartPainter::PaintExtraBackground);
    PaintBorders(surface_, view_);
    ForEachCell(&TPartPainter::PaintContent);
    if (!has_extras) return;
    // The extras draw on the canvas themselves, so text still waiting would end up above them.
    surface_.FlushText();
    const TKXCanvasState state(context_.Graphics);
    ForEachCell(&TPartPainter::PaintExtraInCell);
    table_.DrawExtra(context_, view_.Corner, view_.Part, formatting_);
  }

 private:
  using Layer = void (TPartPainter::*)(const TKXTableCellData&, const TKXCellRange&);

  /// Neighbours of one color, which are filled at once so that no seam shows between them.
  struct ColorRun {
    TRectF rect;
    // `Fill` ignores this color, so the flush before the first run paints nothing.
    TAlphaColor color = kNoColor;
    TKXOpacity opacity = 0;
  };

  // In the table's scale, which the page's measure has to be divided by: a top of 30 at a scale of
  // 0.5 is 60 here. The tops in `pages_` are used as they are.
  float PartTop(const TPlacedTable& placed) const {
    return static_cast<float>(pages_ ? pages_->Tops[part_no_] : placed.Top.Y / grid_.Scale());
  }

  void ForEachCell(Layer paint) {
    for (int row = view_.FirstRow; row < view_.EndRow; ++row) {
      for (int col = 0; col < table_.GetColCount(); ++col) {
        if (const TKXTableCellData* cell = table_.GetCells(row, col)) {
          (this->*paint)(*cell, {row, col, cell->RowSpan(), cell->ColSpan()});
        } else if (row == view_.FirstRow && table_.GetMainCell(row, col).Col == col) {
          (this->*paint)(table_.Cell(row, col), table_.GetCellRange(row, col));
        }
      }
    }
  }

  void AddColor(const TKXTableCellData& cell, const TKXCellRange& range) {
    if (cell.Color == kNoColor) return;
    const TRectF rect = {view_.X(range.Col), view_.Y(range.Row), view_.X(range.EndCol()),
                         view_.Y(range.EndRow())};
    // Exact comparison works because neighbours take their shared edge from the same `X` and `Y`.
    // A merged cell that reaches farther down ends the run, and so does a gap left by a cell
    // without color.
    if (cell.Color == run_.color && cell.Opacity == run_.opacity && rect.Left == run_.rect.Right &&
        rect.Top == run_.rect.Top && rect.Bottom == run_.rect.Bottom) {
      run_.rect.Right = rect.Right;
    } else {
      FlushColor();
      run_ = {rect, cell.Color, cell.Opacity};
    }
  }

  // Keeps the run, so a second call with no new run between would fill it twice.
  void FlushColor() { surface_.Fill(run_.rect, run_.color, run_.opacity); }

  void PaintExtraBackground(const TKXTableCellData& cell, const TKXCellRange& range) {
    if (!context_.Printing()) {
      table_.AfterDrawCellBackground(context_, Inside(range), range.Row, range.Col, formatting_);
    } else if (cell.HasExtraBackground()) {
      cell.DrawExtraBackground(context_, Inside(range), formatting_, LocalPageNo(range));
    }
  }

  void PaintContent(const TKXTableCellData& cell, const TKXCellRange& range) {
    const float left = view_.X(range.Col) + grid_.HMargin(range.Col);
    if (const TFlow* split = SplitContent(cell)) {
      // The flow of a split cell goes over several pages, so it is placed from the origin of the
      // flow around the table, not from the cell's top, and `page_` picks the piece.
      PaintFlow(surface_, *split, {left, origin_.Y}, page_);
    } else if (LocalPageNo(range) == 1) {
      grid_.LayOutCell(cell, range.Row, range.Col, flow_);
      const float top = view_.Y(range.Row) + grid_.VMargin(range.Row);
      const float bottom = view_.Y(range.EndRow()) - grid_.VMargin(range.EndRow());
      // Content of 60 in a room of 100 leaves 40, so in the middle it starts 20 lower. Content
      // taller than the room starts at the top, whatever the alignment.
      const float spare = std::max(0.0F, bottom - top - static_cast<float>(flow_.Bottom.Y));
      PaintFlow(surface_, flow_, {left, top + spare * ShareOfSpareAbove(cell.Format->VAlign)});
    }
  }

  void PaintExtraInCell(const TKXTableCellData& /*cell*/, const TKXCellRange& range) {
    table_.DrawExtraInCell(context_, Inside(range), range.Row, range.Col);
  }

  const TFlow* SplitContent(const TKXTableCellData& cell) const {
    if (!pages_) return nullptr;
    // The key is the cell's address, so this must be the table's own cell, not a copy.
    const auto found = pages_->SplitCells.find(&cell);
    return found == pages_->SplitCells.end() ? nullptr : &found->second;
  }

  TRectF Inside(const TKXCellRange& range) const {
    const TRectF rect = formatting_.BlockRect(range, view_.Part);
    return TRectF::At({view_.Corner.X + rect.Left, view_.Corner.Y + rect.Top}, rect.Size());
  }

  /// Counts the pieces of a cell from 1.
  int LocalPageNo(const TKXCellRange& range) const {
    // A cell that starts below the part's first row starts in this part. One in the first row may
    // continue from an earlier part: with parts of rows 0 to 4 and 4 to 8, a cell in row 4 begins
    // in the first, so the second holds its piece 2.
    if (!pages_ || range.Row > view_.Part.FirstRow) return 1;
    const auto first =
        std::ranges::lower_bound(pages_->Parts, range.Row, {}, &TKXTablePart::LastRow);
    return part_no_ - static_cast<int>(first - pages_->Parts.begin()) + 1;
  }

  TSurface& surface_;
  const TKXPaintContext& context_;
  const TTableGrid& grid_;
  const TKXTableItemInfo& table_;
  const TKXTableItemFormattingInfo& formatting_;
  const TTablePages* pages_;
  int part_no_;
  int page_;
  TPointF origin_;
  // Has to stay below `grid_`, `formatting_`, `pages_` and `part_no_`: members are set up in the
  // order declared, and this one is computed from them, partly through `PartTop`.
  TTableView view_;
  ColorRun run_;
  TFlow flow_;
};

}  // namespace

void PaintTable(TSurface& surface, const TPlacedTable& placed, TPointF origin, int page) {
  // A table with pages is not tested, since its top and bottom may lie on different pages.
  if (!placed.Pages && (origin.Y + placed.Bottom.Y < surface.VisibleTop() ||
                        origin.Y + placed.Top.Y > surface.VisibleBottom())) {
    return;
  }
  // This corner is moved to the table's left edge but not down to its top, which `PartTop` adds
  // later in the table's scale.
  surface.PaintScaled({origin.X + placed.Left, origin.Y}, placed.Grid->Scale(),
                      [&](TPointF corner) { TPartPainter(surface, placed, corner, page).Paint(); });
}

}  // namespace quillmark
