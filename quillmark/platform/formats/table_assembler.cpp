/*
 * Turns rows of imported cells into a table item. Finish hands the collected rows to a grid one by
 * one, and the grid settles which positions each cell covers. Then the borders that cells leave
 * open are filled in from their neighbours or the table's lines, the commonest border is picked,
 * and the table is built with it. The grid points at the imported cells instead of copying them,
 * and the border step changes them in place, so they have to outlive the grid and the steps have
 * to keep this order.
 */
#include "quillmark/platform/formats/table_assembler.h"

#include <map>
#include <unordered_set>

#include "quillmark/platform/document/styles/style_support.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

// The range starts with no rows and gains one each time the cell is lengthened into the grid's
// last row.
struct TPlacedCell {
  TKXImportedCell* Cell;
  TKXCellRange Range;
};

/// Which cell covers which position. Rows may be of different lengths, and have holes.
class TGrid {
 public:
  explicit TGrid(TKXTableBudget& budget) : budget_(budget) {}

  int RowCount() const { return static_cast<int>(rows_.size()); }
  int ColCount() const { return col_count_; }
  const std::deque<TPlacedCell>& Cells() const { return cells_; }

  /// Null in a hole and outside.
  TPlacedCell* At(int row, int col) const {
    // The column is checked against the length of this very row, since a later row may be longer.
    if (row < 0 || row >= RowCount() || col < 0 || col >= std::ssize(rows_[row])) return nullptr;
    return rows_[row][col];
  }

  template <typename Iterator>
  void AddRow(Iterator first, Iterator end) {
    rows_.emplace_back();
    // Cells that span down from above take their positions first, so that the row's own cells are
    // placed around them.
    LengthenRowSpans();
    int col = 0;
    for (Iterator cell = first; cell != end; ++cell) col = Place(*cell, col);
    // A row without cells that no span reaches is dropped, and the next row takes its index.
    if (rows_.back().empty()) return rows_.pop_back();
    // Claims the positions beyond one for each cell: a row of two cells, one of them three columns
    // wide, is 4 long and claims 2.
    budget_.Claim(std::ssize(rows_.back()) - (end - first));
  }

  /// Pays for what short rows lack.
  void ClaimRest() const {
    // The width is final only when all rows are in, so this cannot be done row by row.
    for (const auto& row : rows_) budget_.Claim(col_count_ - std::ssize(row));
  }

 private:
  void LengthenRowSpans() {
    if (RowCount() < 2) return;
    // A wide cell turns up here once for each of its columns. The first visit moves its end row
    // down to the new row, so the others skip it.
    for (TPlacedCell* above : rows_[RowCount() - 2]) {
      if (above && above->Range.EndRow() < RowCount() &&
          above->Range.RowCount < above->Cell->RowSpan) {
        Lengthen(*above);
      }
    }
  }

  /// Puts the cell into the last row, at `col` or later, and returns the column after it.
  int Place(TKXImportedCell& cell, int col) {
    const int row = RowCount() - 1;
    // Negative numbers must not move the cell back, nor huge ones overflow the sum.
    col += std::clamp(cell.ColumnsBefore, 0, kMaxTableColumns);
    while (At(row, col)) ++col;
    if (col >= kMaxTableColumns) throw EReadError("A table has too many columns");
    // A span of zero or less counts as 1. With ColSpan 4 at column 1 and column 3 taken from
    // above, the loop stops at a span of 2.
    int span = 1;
    while (span < cell.ColSpan && col + span < kMaxTableColumns && !At(row, col + span)) ++span;

    // Only a cell with the same first column and width can be lengthened; another shape would make
    // the merged range uneven.
    TPlacedCell* above = cell.ContinuesAbove ? At(row - 1, col) : nullptr;
    if (above && above->Range.Col == col && above->Range.ColCount == span) {
      // With several continuing cells, the lowest one that sets a bottom border wins.
      if (const auto& bottom = cell.Format.Borders[kxsdBottom]) {
        above->Cell->Format.Borders[kxsdBottom] = bottom;
      }
      // The continuing cell gets no entry in `cells_`, so its own content and color do not reach
      // the table.
      Lengthen(*above);
    } else {
      // Starts with 0 rows because Lengthen counts the current one.
      Lengthen(cells_.emplace_back(TPlacedCell{&cell, {row, col, 0, span}}));
    }
    return col + span;
  }

  /// Makes the cell cover its columns in the last row too.
  void Lengthen(TPlacedCell& cell) {
    std::vector<TPlacedCell*>& row = rows_.back();
    if (std::ssize(row) < cell.Range.EndCol()) row.resize(cell.Range.EndCol());
    // Positions that the resize added to the left of the cell stay null and are the row's holes.
    std::fill_n(row.begin() + cell.Range.Col, cell.Range.ColCount, &cell);
    ++cell.Range.RowCount;
    col_count_ = std::max(col_count_, cell.Range.EndCol());
  }

  TKXTableBudget& budget_;
  // A deque, because `rows_` points at its elements and they must not move when more are added.
  std::deque<TPlacedCell> cells_;
  std::vector<std::vector<TPlacedCell*>> rows_;
  int col_count_ = 0;
};

/// The positions that touch one side of a range from outside.
TKXCellRange Beside(const TKXCellRange& range, TKXSide side) {
  // The result may lie outside the grid, such as column -1 to the left of the first column.
  switch (side) {
    case kxsdLeft:
      return {range.Row, range.Col - 1, range.RowCount, 1};
    case kxsdTop:
      return {range.Row - 1, range.Col, 1, range.ColCount};
    case kxsdRight:
      return {range.Row, range.EndCol(), range.RowCount, 1};
    default:
      return {range.EndRow(), range.Col, 1, range.ColCount};
  }
}

// Opposite sides are two apart in `TKXSide`, so the neighbour on the left is asked for its right
// border.
const std::optional<TKXBorder>& FacingBorder(const TPlacedCell& neighbour, TKXSide side) {
  return neighbour.Cell->Format.Borders[(side + 2) % kAllSides.size()];
}

/// Whether all cells on that side face it with this border, and there is no hole.
bool AllFaceWith(const TGrid& grid, const TPlacedCell& cell, TKXSide side, TKXBorder border) {
  // Positions outside the grid change nothing, so a side on the table's edge passes.
  bool all = true;
  Beside(cell.Range, side).ForEachPosition([&](int row, int col) {
    if (const TPlacedCell* neighbour = grid.At(row, col)) {
      all = all && FacingBorder(*neighbour, side) == border;
    } else if (row >= 0 && row < grid.RowCount() && col >= 0 && col < grid.ColCount()) {
      all = false;
    }
  });
  return all;
}

TKXBorder InheritedBorder(const TGrid& grid, const TPlacedCell& cell, TKXSide side,
                          const TKXTableBorders& table) {
  const TKXCellRange beside = Beside(cell.Range, side);
  // The first position beside the cell stands for the side: if it is a hole or outside, the
  // table's outer line is used.
  const TPlacedCell* neighbour = grid.At(beside.Row, beside.Col);
  if (!neighbour) return table.Outside[side];
  const std::optional<TKXBorder>& facing = FacingBorder(*neighbour, side);
  // A neighbour's border is taken only if it holds along the whole side. If two cells on the right
  // face this one with different borders, the line between columns is used instead.
  if (facing && AllFaceWith(grid, cell, side, *facing)) return *facing;
  return side == kxsdLeft || side == kxsdRight ? table.BetweenColumns : table.BetweenRows;
}

/// Sets every side of every cell, and returns the commonest border.
TKXBorder CompleteBorders(const TGrid& grid, const TKXTableBorders& table) {
  std::map<std::pair<TKXStyleLength, TAlphaColor>, std::size_t> counts;
  for (const TPlacedCell& cell : grid.Cells()) {
    for (const TKXSide side : kAllSides) {
      std::optional<TKXBorder>& border = cell.Cell->Format.Borders[side];
      // The result is stored in the cell, so a neighbour visited later finds it as a facing border
      // and takes the same line.
      if (!border) border = InheritedBorder(grid, cell, side, table);
      // Makes all invisible borders equal, so that they are counted together and later comparisons
      // match.
      if (!border->IsVisible()) border = kNoBorder;
      ++counts[{border->Width, border->Color}];
    }
  }
  // There is at least one entry, as Finish returns early without cells and the first cell placed
  // is always kept. On a tie, the first in the map's order wins.
  const auto commonest = std::ranges::max_element(counts, {}, [](auto& c) { return c.second; });
  return {commonest->first.first, commonest->first.second};
}

/// The cell's format without the borders that the table's own gives it anyway.
TKXCellFormat LightFormat(const TGrid& grid, const TPlacedCell& cell, TKXBorder common) {
  // A copy, because AllFaceWith still needs the full borders of this cell when its neighbours are
  // handled.
  TKXCellFormat format = cell.Cell->Format;
  for (const TKXSide side : kAllSides) {
    if (format.Borders[side] != common) continue;
    // A visible border is left out only if the other side of the line agrees; otherwise the cell
    // has to keep it to state its own.
    if (!common.IsVisible() || AllFaceWith(grid, cell, side, common)) {
      format.Borders[side].reset();
    }
  }
  return format;
}

/// Hands out one shared value for all equal formats.
class TFormatPool {
 public:
  using Shared = TSharedValue<TKXCellFormat>;

  Shared Share(TKXCellFormat format) {
    Shared shared;
    // A format equal to the default needs no entry in the pool.
    if (format == *shared) return shared;
    shared.Edit() = std::move(format);
    // If an equal format is there already, insert returns that one and the new value is dropped.
    return *formats_.insert(std::move(shared)).first;
  }

 private:
  struct ByValue {
    bool operator()(const Shared& a, const Shared& b) const { return *a == *b; }
    std::size_t operator()(const Shared& format) const {
      std::size_t hash = HashOf(format->BestWidth.Value, format->BestHeight, format->Hint);
      for (const std::optional<TKXBorder>& side : format->Borders) {
        // Unset sides are skipped, so one border on the left or on the top hashes alike; the
        // comparison tells them apart.
        if (side) hash = HashOf(hash, side->Width, side->Color);
      }
      return hash;
    }
  };

  std::unordered_set<Shared, ByValue, ByValue> formats_;
};

void MoveItems(TCustomKXData& from, TCustomKXData& to) {
  // Without items to move, the target keeps the content it was created with.
  if (from.GetItemCount() > 0) to.Clear();
  while (from.GetItemCount() > 0) to.InsertItem(to.GetItemCount(), from.ExtractItem(0));
}

std::unique_ptr<TKXTableItemInfo> BuildTable(const TGrid& grid, TKXBorder common) {
  auto table = std::make_unique<TKXTableItemInfo>(grid.RowCount(), grid.ColCount());
  table->CellBorder = common;

  TFormatPool formats;
  for (const TPlacedCell& placed : grid.Cells()) {
    const TKXCellRange& range = placed.Range;
    if (range.RowCount > 1 || range.ColCount > 1) table->MergeCells(range);
    TKXTableCellData& cell = table->Cell(range.Row, range.Col);
    cell.Format = formats.Share(LightFormat(grid, placed, common));
    cell.Color = placed.Cell->Color;
    MoveItems(*placed.Cell, cell);
  }

  TKXCellFormat blank;
  // Blank cells must refuse a visible common border explicitly, or they would show it as the
  // table's own.
  if (common.IsVisible()) blank.Borders.fill(kNoBorder);
  const TFormatPool::Shared blank_format = formats.Share(blank);
  table->ForEachCell([&](TKXTableCellData& cell, int row, int col) {
    if (!grid.At(row, col)) cell.Format = blank_format;
  });
  return table;
}

}  // namespace

void TKXTableBudget::Claim(std::int64_t positions) {
  // The sum runs over all tables that share the budget, so many small ones can reach the limit
  // together.
  claimed_ += positions;
  if (claimed_ > kMaxImpliedTablePositions) throw EReadError("The tables are too large");
}

void TKXTableAssembler::AddRow() { row_starts_.push_back(cells_.size()); }

TKXImportedCell& TKXTableAssembler::AddCell() {
  if (row_starts_.empty()) AddRow();
  return cells_.emplace_back(document_);
}

std::unique_ptr<TKXTableItemInfo> TKXTableAssembler::Finish() {
  // Adds a closing start, so that each row ends where the next begins: starts 0, 2, 5 give rows of
  // two and three cells.
  AddRow();
  std::deque<TKXImportedCell> cells;
  // The assembler is emptied before anything can throw. The swap leaves the cells where they are
  // in memory.
  cells.swap(cells_);
  const std::vector<std::size_t> starts = std::exchange(row_starts_, {});
  if (cells.empty()) return nullptr;

  TGrid grid(budget_);
  const auto row_start = [&](std::size_t row) {
    return cells.begin() + static_cast<std::ptrdiff_t>(starts[row]);
  };
  for (std::size_t row = 0; row + 1 < starts.size(); ++row) {
    grid.AddRow(row_start(row), row_start(row + 1));
  }
  // Comes before the table is built, so that one that is too large throws before it is allocated.
  grid.ClaimRest();
  return BuildTable(grid, CompleteBorders(grid, Borders));
}

}  // namespace quillmark
