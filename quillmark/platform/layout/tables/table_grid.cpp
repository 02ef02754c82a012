/*
 * Measures a table as if it stood on one endless page. The constructor finds the thickness of the
 * grid lines and then the needs of the columns, which include those lines; Format later fixes
 * column positions, then row positions, as cell heights depend on column widths. Positions run
 * from the middle of one grid line to the middle of the next, so half of each outer line lies
 * beyond the first and last of them. Scale, Lead and the other results for formatted tables have
 * meaning only after Format.
 */
#include "quillmark/platform/layout/tables/table_grid.h"

#include <algorithm>

namespace quillmark {
namespace {

// `Number` is deduced from the first argument alone, so a float can raise a double.
template <typename Number>
void Raise(Number& value, std::type_identity_t<Number> least) {
  value = std::max(value, least);
}

// A percentage above 100 counts as 100, so 250 gives a share of 1.
float ShareOf(TKXBestWidth width) { return static_cast<float>(std::min(width.Value, 100)) / 100; }

TKXStyleLength VisibleWidth(const TKXBorder& border) {
  return border.IsVisible() ? border.Width : 0;
}

}  // namespace

TTableGrid::TTableGrid(TLayoutContext& context, const TKXTableItemInfo& table)
    : context_(context),
      table_(table),
      h_padding_(context.Width(table.CellHPadding)),
      v_padding_(context.Height(table.CellVPadding)),
      col_lines_(table.GetColCount() + 1, context.Width(VisibleWidth(table.CellBorder))),
      row_lines_(table.GetRowCount() + 1, context.Height(VisibleWidth(table.CellBorder))),
      columns_(table.GetColCount()) {
  // The lines must come first: MeasureColumns adds HMargin, which reads their widths.
  MeasureLines();
  MeasureColumns();
}

void TTableGrid::MeasureLines() {
  table_.ForEachCell([&](const TKXTableCellData& cell, int row, int col) {
    // Noted before the return below, which skips cells without borders of their own.
    if (cell.RowSpan() > 1) has_row_spans_ = true;
    const auto& borders = cell.Format->Borders;
    if (std::ranges::none_of(borders, &std::optional<TKXBorder>::has_value)) return;
    has_cell_borders_ = true;
    const auto width = [&](TKXSide side) {
      return VisibleWidth(borders[side].value_or(kNoBorder));
    };
    // Neighbours share a line, and the widest border on it decides. A merged cell touches the line
    // after its last column, hence the span in the index.
    Raise(col_lines_[col], context_.Width(width(kxsdLeft)));
    Raise(col_lines_[col + cell.ColSpan()], context_.Width(width(kxsdRight)));
    Raise(row_lines_[row], context_.Height(width(kxsdTop)));
    Raise(row_lines_[row + cell.RowSpan()], context_.Height(width(kxsdBottom)));
  });
}

void TTableGrid::MeasureColumns() {
  table_.ForEachCell([&](const TKXTableCellData& cell, int /*row*/, int col) {
    TColumnNeeds& needs = columns_.Needs(col, cell.ColSpan());
    IncludeContent(context_, cell, HMargin(col) + HMargin(col + cell.ColSpan()), needs);
    const TKXBestWidth best = cell.Format->BestWidth;
    // The largest request in a column wins. A column may collect both a share and a length, and
    // TColumnNeeds then lets the share rule.
    if (best.IsPercent) {
      Raise(needs.Share, ShareOf(best));
    } else {
      Raise(needs.Given, context_.Width(best.Value));
    }
  });
  columns_.ResolveSpans();
}

TContentWidths TTableGrid::ContentWidths() const {
  TContentWidths inner = columns_.Total();
  // A fixed width replaces the wish of the content but cannot go below Least. A percentage is left
  // aside, as it depends on the room, which is not known yet.
  if (!table_.BestWidth.IsAuto() && !table_.BestWidth.IsPercent) {
    inner.Max = std::max(inner.Least, context_.Width(table_.BestWidth.Value));
    inner.Min = std::min(inner.Min, inner.Max);
  }
  TContentWidths outer;
  outer.Include(inner, OuterLines());
  return outer;
}

void TTableGrid::Format(float room) {
  // The record doubles as the mark that the table is formatted.
  if (formatting_) return;
  formatting_ = table_.CreateFormattingInfo();
  formatting_->Gap = context_.Width(VisibleWidth(table_.CellBorder));
  SetColumns(room);
  SetRows();
  // Comes last, so that the record already holds its columns and rows.
  table_.AfterFormatting(*formatting_);
}

void TTableGrid::SetColumns(float room) {
  const TKXBestWidth best = table_.BestWidth;
  const float most = room - OuterLines();
  const float width = best.IsPercent ? columns_.TableWidth(0, ShareOf(best), most)
                                     : columns_.TableWidth(context_.Width(best.Value), 0, most);
  // With a room of 400, outer lines of 2 and columns that need 598, the table is 600 wide and is
  // painted at 400 / 600 of its size.
  if (width > most + kWidthTolerance) scale_ = room / (width + OuterLines());

  // Added up in double, so that rounding does not pile up over many columns. ColLefts gets one
  // entry more than there are columns, the last being the right edge.
  double left = col_lines_.front() / 2;
  formatting_->ColLefts.assign(1, static_cast<float>(left));
  for (const float column : columns_.Distribute(width)) {
    left += column;
    formatting_->ColLefts.push_back(static_cast<float>(left));
  }
}

// The last row of a merged cell takes what the rows above leave it short of.
void TTableGrid::SetRows() {
  const int row_count = table_.GetRowCount();
  rows_.resize(row_count);
  std::vector<double> tops(row_count + 1, row_lines_.front() / 2);
  TFlow flow;
  for (int row = 0; row < row_count; ++row) {
    // Keeps the tops in order even if no cell ends at this row's bottom.
    Raise(tops[row + 1], tops[row]);
    for (int col = 0; col < table_.GetColCount(); ++col) {
      const TKXTableCellData* cell = table_.GetCells(row, col);
      if (!cell) continue;
      const THeightNeeds needs = LayOutCell(*cell, row, col, flow);
      Raise(rows_[row].Lead, needs.Lead);
      if (cell->RowSpan() == 1) Raise(rows_[row].Whole, needs.Whole);
      // Say a cell of height 100 spans two rows whose other cells need 30 and 40. The second row
      // then ends at 100 instead of 70 and is 70 high, though its Whole stays 40.
      Raise(tops[row + cell->RowSpan()], tops[row] + needs.Whole);
    }
  }
  formatting_->Whole.RowTops.assign(tops.begin(), tops.end());
  height_ = tops.back() + row_lines_.back() / 2;
}

THeightNeeds TTableGrid::LayOutCell(const TKXTableCellData& cell, int row, int col,
                                    TFlow& flow) const {
  LayOutFlow(context_, cell, ContentWidth(col, cell.ColSpan()), flow);
  // An empty cell is as high as one line of its font.
  if (flow.IsEmpty()) {
    const TTextFont& font = context_.Font(cell.GetFirstTextStyleNo());
    flow.Lead = flow.Bottom.Y = font.Ascent + font.Descent;
  }
  const float margins = VMargin(row) + VMargin(row + cell.RowSpan());
  const float least = context_.Height(cell.Format->BestHeight);
  // The least height counts from grid line to grid line, so the margins are not added to it. Lead
  // ignores it.
  return {std::max(static_cast<float>(flow.Bottom.Y) + margins, least),
          static_cast<float>(flow.Lead) + margins};
}

float TTableGrid::ContentWidth(int col, int span) const {
  const std::vector<float>& lefts = formatting_->ColLefts;
  return lefts[col + span] - lefts[col] - HMargin(col) - HMargin(col + span);
}

// A row that fits on a page is kept together and asks for its full height; a higher one may be
// split and asks for its Lead. Whole leaves out merged cells while Lead includes them, hence the
// larger of the two.
float TTableGrid::RowLead(int row, double page_height) const {
  const THeightNeeds needs = rows_[row];
  return needs.Whole <= page_height ? std::max(needs.Whole, needs.Lead) : needs.Lead;
}

double TTableGrid::Lead() const {
  const float lines = (row_lines_[0] + row_lines_[1]) / 2;
  // Rows are in full size, so a page of 800 holds 1600 at a scale of 0.5. The sum is scaled back
  // at the end.
  return (RowLead(0, context_.PageHeight() / scale_ - lines) + lines) * scale_;
}

float TTableGrid::WidestRowLine() const { return std::ranges::max(row_lines_); }

}  // namespace quillmark
