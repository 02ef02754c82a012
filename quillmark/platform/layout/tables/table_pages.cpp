/*
 * Cuts a formatted table into parts, one for each page it touches. SplitIntoPages turns the start
 * into full-size lengths, lets TTableSplitter walk down the rows, and scales the outcome back to
 * painted size. The splitter moves `cursor_` from grid line to grid line and records each line in
 * the current part; a cell is laid out across pages only if it does not fit where its row begins.
 * It serves one table: AddRows runs once, then TakePages moves the result out.
 */
#include "quillmark/platform/layout/tables/table_pages.h"

#include <algorithm>

namespace quillmark {
namespace {

/// Positions are those of grid lines.
class TTableSplitter {
 public:
  // The strips depend on the order of the members: `half_line_` comes before `strip_`, and that
  // before `content_strip_`. The inset keeps the outer half of a border on the page when a grid
  // line lies at its edge.
  TTableSplitter(TLayoutContext& context, const TTableGrid& grid, const TPageStrip& strip)
      : context_(context),
        grid_(grid),
        table_(grid.Table()),
        half_line_(grid.WidestRowLine() / 2),
        strip_(strip.Inset(half_line_)),
        content_strip_(strip_.Inset(half_line_ + context.Height(table_.CellVPadding))) {}

  /// Returns the table's bottom.
  TFlowPosition AddRows(TFlowPosition top) {
    cursor_ = top.Below(grid_.RowLine(0) / 2);
    for (int row = 0; row < table_.GetRowCount(); ++row) AddRow(row);
    return cursor_.Below(grid_.RowLine(table_.GetRowCount()) / 2);
  }

  TTablePages TakePages() { return std::move(pages_); }

 private:
  void AddRow(int row) {
    const TFlowPosition top = strip_.Place(cursor_, 0, grid_.RowLead(row, strip_.Height()));
    if (row == 0) {
      BeginPart(row, top.Y);
    } else if (top.Page != cursor_.Page) {
      // Merged cells may have content further down the page than the rows beside them.
      const TFlowPosition page_end = {cursor_.Page, strip_.Bottom()};
      // The line under the last row is replaced, not joined, so the part keeps one line more than
      // it has rows. If that row ended at 700 and merged content reaches 760, the part closes at
      // 760; if the content goes on to a later page, it closes at the strip's bottom.
      pages_.Parts.back().RowTops.pop_back();
      AddGridLine(std::max(cursor_, std::min(lowest_merged_, page_end)).Y);
      BeginPart(row, top.Y);
    }
    cursor_ = PlaceCells(row, top);
    // A row that runs from page 3 to page 5 closes two parts at the page's bottom and opens two
    // more, which have this same row as their first.
    for (int page = top.Page; page < cursor_.Page; ++page) {
      AddGridLine(strip_.Bottom());
      BeginPart(row, strip_.Top());
    }
    AddGridLine(cursor_.Y);
  }

  /// Returns the row's bottom.
  TFlowPosition PlaceCells(int row, TFlowPosition top) {
    const bool is_whole = strip_.Fits(top, grid_.Row(row).Whole);
    TFlowPosition bottom = is_whole ? top.Below(grid_.Row(row).Whole) : top;
    // The grid already knows the height of a row that fits, so without merged cells nothing has to
    // be laid out again.
    if (is_whole && !grid_.HasRowSpans()) return bottom;

    for (int col = 0; col < table_.GetColCount(); ++col) {
      const TKXTableCellData* cell = table_.GetCells(row, col);
      if (!cell || (is_whole && cell->RowSpan() == 1)) continue;
      const TFlowPosition cell_bottom = PlaceCell(*cell, row, col, top);
      // A cell is booked under the row where it ends: one that starts in row 2 and spans 3 rows
      // counts for row 4.
      TFlowPosition& row_bottom = least_bottoms_[row + cell->RowSpan() - 1];
      row_bottom = std::max(row_bottom, cell_bottom);
      lowest_merged_ = std::max(lowest_merged_, cell_bottom);
    }
    // Done after the loop, because the single-row cells of a split row have just booked their
    // bottoms under this row.
    if (const auto least = least_bottoms_.extract(row)) bottom = std::max(bottom, least.mapped());
    return bottom;
  }

  /// Returns the least bottom that the cell needs.
  TFlowPosition PlaceCell(const TKXTableCellData& cell, int row, int col, TFlowPosition top) {
    // This first layout, without pages, serves to find the height. SplitCells therefore gets
    // entries just for cells that did not fit.
    const float height = grid_.LayOutCell(cell, row, col, whole_cell_).Whole;
    if (strip_.Fits(top, height)) return top.Below(height);

    TFlow& flow = pages_.SplitCells[&cell];
    // At the top of a page the content begins at once, however wide its margin.
    const bool at_top = top.Y <= strip_.Top();
    const TFlowPosition start = {top.Page,
                                 at_top ? content_strip_.Top() : top.Y + grid_.VMargin(row)};
    LayOutFlow(context_, cell, grid_.ContentWidth(col, cell.ColSpan()), flow, content_strip_,
               start);
    // A least height alone never takes another page.
    return std::max(strip_.Advance(flow.Bottom, grid_.VMargin(row + cell.RowSpan())),
                    strip_.Advance(top, context_.Height(cell.Format->BestHeight)));
  }

  // The part's top is the outer edge of its first line, half a line above `y`. Both lists must
  // grow before AddGridLine, which uses the last entry of each.
  void BeginPart(int row, double y) {
    pages_.Parts.push_back({.FirstRow = row});
    pages_.Tops.push_back(y - grid_.RowLine(row) / 2);
    AddGridLine(y);
  }

  void AddGridLine(double y) {
    pages_.Parts.back().RowTops.push_back(static_cast<float>(y - pages_.Tops.back()));
  }

  TLayoutContext& context_;
  const TTableGrid& grid_;
  const TKXTableItemInfo& table_;
  float half_line_;
  TPageStrip strip_;
  TPageStrip content_strip_;
  TTablePages pages_;
  TFlowPosition cursor_;                                  // The line below the last row.
  std::unordered_map<int, TFlowPosition> least_bottoms_;  // By row, for the cells that end there.
  TFlowPosition lowest_merged_;
  TFlow whole_cell_;
};

}  // namespace

// The table needs at least one row, as the first part's top is read below.
void SplitIntoPages(TLayoutContext& context, const TTableGrid& grid, const TPageStrip& strip,
                    TPlacedTable& placed) {
  const double scale = grid.Scale();
  TTableSplitter splitter(context, grid, strip.ForScale(scale));
  // At a scale of 0.5, a top of 300 becomes 600 here, and a bottom of 1000 is later stored as 500.
  const TFlowPosition bottom = splitter.AddRows({placed.Top.Page, placed.Top.Y / scale});
  placed.Pages = std::make_shared<TTablePages>(splitter.TakePages());

  const TTablePages& pages = *placed.Pages;
  const int page_count = static_cast<int>(pages.Parts.size());
  // The top is taken from the first part, since the first row may have moved to the next page.
  // Parts lie on successive pages, so three parts that end on page 7 begin on page 5.
  placed.Top = {bottom.Page - page_count + 1, pages.Tops.front() * scale};
  placed.Bottom = {bottom.Page, bottom.Y * scale};
  if (page_count > 1) grid.Table().AfterPageSplitting(grid.Formatting(), pages.Parts);
}

}  // namespace quillmark
