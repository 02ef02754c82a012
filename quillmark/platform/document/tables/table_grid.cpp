// Keeps every position of a table covered by exactly one cell while the grid changes.

#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

template class TPoolAllocator<TKXTableItemInfo::Slot, TKXTableItemInfo::kPooledRowLength>;

namespace {

/// The members of a range that run along rows, or along columns.
struct TExtent {
  // Pointers to members let one algorithm serve both axes: with kRowExtent, range.*First is
  // range.Row, and with kColExtent it is range.Col.
  int TKXCellRange::*First;
  int TKXCellRange::*Count;

  int End(const TKXCellRange& range) const { return range.*First + range.*Count; }

  /// The part of the range from that row or column on.
  TKXCellRange From(int line, TKXCellRange range) const {
    // The count must be set first, because End still needs the old start. From(4) on rows 2 to 5
    // has an end of 6 and gives Row 4 with RowCount 2.
    range.*Count = End(range) - line;
    range.*First = line;
    return range;
  }
};

constexpr TExtent kRowExtent = {&TKXCellRange::Row, &TKXCellRange::RowCount};
constexpr TExtent kColExtent = {&TKXCellRange::Col, &TKXCellRange::ColCount};

// Works in 64 bits so that neither the sum passed in nor the product overflows. A table without
// columns is counted as having one, which keeps its number of rows limited too.
void CheckGridSize(std::int64_t row_count, std::int64_t col_count) {
  if (col_count > kMaxTableColumns) throw EKanthexError("The table has too many columns");
  if (row_count * std::max<std::int64_t>(col_count, 1) > kMaxTableCells) {
    throw EKanthexError("The table has too many cells");
  }
}

/// The widths of the range's first row together, if each of its cells has one of the same kind.
std::optional<TKXBestWidth> JointWidth(const TKXTableItemInfo& table, const TKXCellRange& range) {
  // The first cell decides whether the sum is in percent; a later cell of the other kind, or one
  // with an automatic width, means there is no joint width.
  TKXBestWidth sum = {0, table.Cell(range.Row, range.Col).Format->BestWidth.IsPercent};
  for (int col = range.Col; col < range.EndCol(); ++col) {
    const TKXTableCellData* cell = table.GetCells(range.Row, col);
    // Positions covered by a merged cell hold no cell of their own, so the width of a merged cell
    // is added once.
    if (!cell) continue;
    const TKXBestWidth width = cell->Format->BestWidth;
    if (width.IsAuto() || width.IsPercent != sum.IsPercent) return std::nullopt;
    // Adds no more than what is left up to the largest int, so the sum stops there instead of
    // overflowing.
    sum.Value += std::min(width.Value, std::numeric_limits<int>::max() - sum.Value);
  }
  return sum;
}

// Appends the items of one cell to another and leaves the first without items. An empty target is
// cleared beforehand, so that its blank paragraph does not stay above the moved text, and the
// first moved item is made to start a paragraph, so that it does not run on from the target's last
// one.
void MoveContent(TKXTableCellData& from, TKXTableCellData& to) {
  if (from.IsEmpty()) return;
  if (to.IsEmpty()) to.Clear();
  from.GetItem(0).Start = kxisParagraph;
  while (from.GetItemCount() > 0) to.InsertItem(to.GetItemCount(), from.ExtractItem(0));
}

}  // namespace

TKXTableCellData& TKXTableItemInfo::Cell(int row, int col) {
  return const_cast<TKXTableCellData&>(std::as_const(*this).Cell(row, col));
}

const TKXTableCellData& TKXTableItemInfo::Cell(int row, int col) const {
  const TKXCellPosition main = GetMainCell(row, col);
  return *rows_[main.Row][main.Col].Cell();
}

// Each slot stores how far it is from the top left slot of its cell. A slot in row 5 with
// RowsToMain 2 belongs to a cell that starts in row 3; in the main slot both distances are 0.
TKXCellPosition TKXTableItemInfo::GetMainCell(int row, int col) const {
  const Slot& slot = CheckedSlot(row, col);
  return {row - slot.RowsToMain(), col - slot.ColsToMain()};
}

TKXCellRange TKXTableItemInfo::GetCellRange(int row, int col) const {
  const TKXCellPosition main = GetMainCell(row, col);
  const TKXTableCellData& cell = *rows_[main.Row][main.Col].Cell();
  return {main.Row, main.Col, cell.RowSpan(), cell.ColSpan()};
}

bool TKXTableItemInfo::CanSplitAboveRow(int row, int first_col, int last_col) const {
  // The row must exist, so the table's bottom edge does not count as lying above a row. A negative
  // row is turned down by CanSplitBefore.
  return row < GetRowCount() && CanSplitBefore(Axis::kRows, row, first_col, last_col);
}

bool TKXTableItemInfo::CanSplitBelowRow(int row, int first_col, int last_col) const {
  // The sum is made in 64 bits because the largest int plus one would overflow. Below the last row
  // lies the table's bottom edge, which no cell crosses.
  return row >= 0 && CanSplitBefore(Axis::kRows, std::int64_t{row} + 1, first_col, last_col);
}

bool TKXTableItemInfo::CanSplitToTheLeftFromCol(int col, int first_row, int last_row) const {
  return col < GetColCount() && CanSplitBefore(Axis::kCols, col, first_row, last_row);
}

bool TKXTableItemInfo::CanSplitToTheRightFromCol(int col, int first_row, int last_row) const {
  return col >= 0 && CanSplitBefore(Axis::kCols, std::int64_t{col} + 1, first_row, last_row);
}

void TKXTableItemInfo::InsertRows(int index, int count, int copy_from) {
  InsertLines(Axis::kRows, index, count, copy_from);
}

void TKXTableItemInfo::InsertCols(int index, int count, int copy_from) {
  InsertLines(Axis::kCols, index, count, copy_from);
}

void TKXTableItemInfo::DeleteRows(int index, int count) { DeleteLines(Axis::kRows, index, count); }

void TKXTableItemInfo::DeleteCols(int index, int count) { DeleteLines(Axis::kCols, index, count); }

bool TKXTableItemInfo::MergeCells(const TKXCellRange& range) {
  // Everything that can refuse the merge is tested before the first change, so false means an
  // untouched table. A range that cuts through a merged cell is refused, since the result would
  // not be a rectangle.
  if (range.IsEmpty() || !AllCells().Contains(range) || !MergesCutBy(range).empty()) return false;

  TKXTableCellData& main = Cell(range.Row, range.Col);
  // The joint width has to be worked out while the cells still exist; the loop below removes all
  // but the main one.
  if (const auto width = JointWidth(*this, range); width && width != main.Format->BestWidth) {
    main.Format.Edit().BestWidth = *width;
  }
  range.ForEachPosition([&](int row, int col) {
    Slot& slot = rows_[row][col];
    TKXTableCellData* cell = slot.Cell();
    if (!cell || cell == &main) return;
    MoveContent(*cell, main);
    // The absorbed cell may go only now that its content has been moved. Its slot is left without
    // a cell or a correct distance until Spread runs.
    slot.SetCell(nullptr);
  });
  Spread(range, range);
  return true;
}

void TKXTableItemInfo::CheckRange(const TKXCellRange& range) const {
  if (!AllCells().Contains(range)) throw EListError("The cells are not inside the table");
}

// Finds the merged cells that lie on both sides of the range's leading edge. Only the first line
// is examined: a slot with a distance above 0 along the axis belongs to a cell that started
// earlier. With rows 1 to 3 merged, row 2 has distance 1 and reports the merge, while row 1 has
// distance 0 and does not.
std::vector<TKXCellRange> TKXTableItemInfo::MergesCrossing(Axis axis,
                                                           const TKXCellRange& range) const {
  const TExtent along = axis == Axis::kRows ? kRowExtent : kColExtent;
  TKXCellRange first_line = range;
  // Makes an empty band usable as well: it stands for the edge before its line. At the end of the
  // table the intersection is empty and nothing is found.
  first_line.*along.Count = 1;

  std::vector<TKXCellRange> merges;
  first_line.Intersection(AllCells()).ForEachPosition([&](int row, int col) {
    const Slot& slot = rows_[row][col];
    if ((axis == Axis::kRows ? slot.RowsToMain() : slot.ColsToMain()) == 0) return;
    const TKXCellRange merge = GetCellRange(row, col);
    // A merged cell takes up neighbouring positions on the line, so comparing with the last one
    // found is enough to list it once.
    if (merges.empty() || merges.back() != merge) merges.push_back(merge);
  });
  return merges;
}

// Tests the top and left edges, then the bottom and right ones by looking at the line just beyond
// each. A merged cell that crosses two edges is listed twice.
std::vector<TKXCellRange> TKXTableItemInfo::MergesCutBy(const TKXCellRange& range) const {
  std::vector<TKXCellRange> merges;
  const auto add = [&](Axis axis, const TKXCellRange& from) {
    const std::vector<TKXCellRange> found = MergesCrossing(axis, from);
    merges.insert(merges.end(), found.begin(), found.end());
  };
  add(Axis::kRows, range);
  add(Axis::kCols, range);
  add(Axis::kRows, kRowExtent.From(range.EndRow(), range));
  add(Axis::kCols, kColExtent.From(range.EndCol(), range));
  return merges;
}

bool TKXTableItemInfo::CanSplitBefore(Axis axis, std::int64_t line, int first, int last) const {
  const TExtent along = axis == Axis::kRows ? kRowExtent : kColExtent;
  const TExtent across = axis == Axis::kRows ? kColExtent : kRowExtent;
  const int breadth = AllCells().*across.Count;
  if (last == kToTheEnd) last = breadth - 1;
  // The line may equal the number of lines, meaning the far edge of the table. Once this test has
  // passed, the line also fits in an int.
  if (line < 0 || line > AllCells().*along.Count || first < 0 || last >= breadth || first > last) {
    return false;
  }
  TKXCellRange range = Band(axis, static_cast<int>(line), 0);
  range.*across.First = first;
  range.*across.Count = last - first + 1;
  return MergesCrossing(axis, range).empty();
}

TKXCellRange TKXTableItemInfo::Band(Axis axis, int first, int count) const {
  if (axis == Axis::kRows) return {first, 0, count, GetColCount()};
  return {0, first, GetRowCount(), count};
}

// Makes room for new lines and stretches the merged cells that run across the insertion point. The
// other new slots stay vacant, so the caller must fill them before the table is used again.
void TKXTableItemInfo::OpenLines(Axis axis, int index, int count) {
  const TExtent along = axis == Axis::kRows ? kRowExtent : kColExtent;
  CheckGridSize(std::int64_t{GetRowCount()} + (axis == Axis::kRows ? count : 0),
                std::int64_t{GetColCount()} + (axis == Axis::kCols ? count : 0));
  CheckRange(Band(axis, index, 0));
  if (count < 0) ThrowIndexOutOfRange(count);

  // The merges must be looked up before the slots move, while their distances still match the
  // grid.
  std::vector<TKXCellRange> merges = MergesCrossing(axis, Band(axis, index, 0));
  InsertVacantSlots(axis, index, count);
  for (TKXCellRange& merge : merges) {
    merge.*along.Count += count;
    // Slots before the index keep their distances; those after it have moved and the new ones have
    // none. With rows 1 to 3 merged and two rows inserted at 2, the count grows from 3 to 5 and
    // rows 2 to 5 are rewritten.
    Spread(merge, along.From(index, merge));
  }
}

void TKXTableItemInfo::InsertLines(Axis axis, int index, int count, int copy_from) {
  if (copy_from != kNoCopy) CheckRange(Band(axis, copy_from, 1));
  OpenLines(axis, index, count);
  if (copy_from == kNoCopy) return FillVacancies(Band(axis, index, count));
  // The model line was given in the old numbering. When two rows are inserted at 1, a model in row
  // 3 is now in row 5; a model at the index itself moves as well.
  const int model = copy_from < index ? copy_from : copy_from + count;
  FillVacancies(Band(axis, index, count), [&](int row, int col) {
    return axis == Axis::kRows ? &Cell(model, col) : &Cell(row, model);
  });
}

// Merged cells that reach beyond the deleted lines survive with a smaller span, while cells wholly
// inside go with their slots. The survivors are taken out before the slots are erased and put back
// afterwards.
void TKXTableItemInfo::DeleteLines(Axis axis, int index, int count) {
  const TExtent along = axis == Axis::kRows ? kRowExtent : kColExtent;
  const TKXCellRange deleted = Band(axis, index, count);
  CheckRange(deleted);
  if (count == 0) return;

  std::vector<TKXCellRange> merges = MergesCrossing(axis, deleted);
  for (const TKXCellRange& merge : MergesCrossing(axis, Band(axis, index + count, 0))) {
    // Merges that began before the deleted lines were found by the first search if they run this
    // far. Adding them again would take the same cell twice.
    if (merge.*along.First >= index) merges.push_back(merge);
  }
  std::vector<std::unique_ptr<TKXTableCellData>> cells;
  cells.reserve(merges.size());
  for (const TKXCellRange& merge : merges) {
    cells.push_back(rows_[merge.Row][merge.Col].TakeCell());
  }

  EraseSlots(axis, index, count);
  for (std::size_t i = 0; i < merges.size(); ++i) {
    TKXCellRange merge = merges[i];
    // Deleting rows 1 to 3 under a merge of rows 2 to 5 removes two of its four rows. The
    // remaining two, formerly rows 4 and 5, now start at row 1, the smaller of 2 and 1.
    merge.*along.Count -= merge.Intersection(deleted).*along.Count;
    merge.*along.First = std::min(merge.*along.First, index);
    // The cell must be back in its slot before Spread, which reads it from there.
    rows_[merge.Row][merge.Col].SetCell(std::move(cells[i]));
    Spread(merge, along.From(index, merge));
  }
}

void TKXTableItemInfo::InsertVacantSlots(Axis axis, int index, int count) {
  if (axis == Axis::kRows) {
    rows_.Insert(index, count);
    for (int row = index; row < index + count; ++row) rows_[row].resize(col_count_);
    return;
  }
  for (int row = 0; row < GetRowCount(); ++row) {
    Row& slots = rows_[row];
    slots.resize(col_count_ + count);
    // The new slots were added at the end and are rotated into place: a b c with two more at index
    // 1 goes from a b c _ _ to a _ _ b c.
    std::rotate(slots.begin() + index, slots.begin() + col_count_, slots.end());
  }
  // Updated after the loop, which needs the old count to find where the added slots begin.
  col_count_ += count;
}

void TKXTableItemInfo::EraseSlots(Axis axis, int index, int count) {
  if (axis == Axis::kRows) return rows_.Erase(index, count);
  for (int row = 0; row < GetRowCount(); ++row) {
    rows_[row].erase(rows_[row].begin() + index, rows_[row].begin() + index + count);
  }
  col_count_ -= count;
}

void TKXTableItemInfo::Place(std::unique_ptr<TKXTableCellData> cell, const TKXCellRange& range) {
  cell->table_ = this;
  rows_[range.Row][range.Col].SetCell(std::move(cell));
  Spread(range, range);
}

// Gives the cell at the range's top left its spans and rewrites the distances of the stale
// positions alone. The cell must already be in its slot, and distances outside the stale part must
// already be right.
void TKXTableItemInfo::Spread(const TKXCellRange& range, const TKXCellRange& stale) {
  TKXTableCellData& cell = *rows_[range.Row][range.Col].Cell();
  cell.row_span_ = range.RowCount;
  cell.col_span_ = range.ColCount;
  stale.ForEachPosition(
      [&](int row, int col) { rows_[row][col].SetDistances(row - range.Row, col - range.Col); });
}

void TKXTableItemInfo::FillVacancies(
    const TKXCellRange& range,
    const std::function<const TKXTableCellData*(int row, int col)>& model_for) {
  range.ForEachPosition([&](int row, int col) {
    const Slot& slot = rows_[row][col];
    // A vacant slot has no cell and both distances 0. A covered slot also has no cell, but at
    // least one distance above 0, so merged cells stretched by OpenLines are left alone.
    if (slot.Cell() || slot.RowsToMain() > 0 || slot.ColsToMain() > 0) return;
    Place(NewCell(model_for ? model_for(row, col) : nullptr), {row, col});
  });
}

// The new cell takes over the model's attributes and its first text and paragraph styles, but none
// of its content.
std::unique_ptr<TKXTableCellData> TKXTableItemInfo::NewCell(const TKXTableCellData* model) const {
  std::unique_ptr<TKXTableCellData> cell = create_cell_();
  if (model) {
    cell->AssignAttributesFrom(*model, true, model->ColSpan(), model->RowSpan());
    cell->AddNL({}, model->GetFirstTextStyleNo(), model->GetFirstParaStyleNo());
  } else {
    cell->AddNL({});
  }
  return cell;
}

}  // namespace quillmark
