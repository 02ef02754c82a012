// A table as an item. Its grid is in table_grid.cpp, saving and pasting cells in table_paste.cpp,
// and what an editor can undo in table_editing.cpp.

#include "quillmark/platform/document/tables/table.h"

#include "quillmark/platform/runtime/filer.h"

namespace quillmark {
namespace {

std::unique_ptr<TKXTableCellData> CreatePlainCell() { return std::make_unique<TKXTableCellData>(); }

// Keeps the row or column of `from`, so a tall merged cell can meet a different neighbour in each
// row. For a cell on rows 1 and 2 of column 1, the right side from (2, 1) gives (2, 2). The result
// may lie outside the grid, which the caller has to check.
TKXCellPosition Across(TKXSide side, const TKXCellRange& cell, TKXCellPosition from) {
  switch (side) {
    case kxsdLeft:
      return {from.Row, cell.Col - 1};
    case kxsdTop:
      return {cell.Row - 1, from.Col};
    case kxsdRight:
      return {from.Row, cell.EndCol()};
    default:
      return {cell.EndRow(), from.Col};
  }
}

// Relies on the order left, top, right, bottom in `kAllSides`: right is 2, and (2 + 2) % 4 gives
// 0, left.
TKXSide Opposite(TKXSide side) { return kAllSides[(side + 2) % kAllSides.size()]; }

}  // namespace

TKXTableItemInfo::TKXTableItemInfo(int row_count, int col_count)
    : TKXTableItemInfo(kxsTable, CreatePlainCell, row_count, col_count) {}

TKXTableItemInfo::TKXTableItemInfo(int style_no, CellFactory create_cell, int row_count,
                                   int col_count)
    : TCustomKXItemInfo(style_no), create_cell_(create_cell) {
  // With no rows yet, this creates no cells; they come with the rows, at full width.
  InsertCols(0, col_count);
  InsertRows(0, row_count);
}

TKXTableItemInfo::TKXTableItemInfo(const TKXTableItemInfo& other)
    : TCustomKXItemInfo(other), create_cell_(other.create_cell_), col_count_(other.col_count_) {
  // Copies only the attributes of this class; a derived class has to copy its own in its
  // constructor.
  TKXTableItemInfo::AssignProperties(other);
  // Leaves the grid inconsistent until the loop has placed the clones. As each position in `other`
  // is covered by exactly one cell, no slot stays vacant.
  InsertVacantSlots(Axis::kRows, 0, other.GetRowCount());
  other.ForEachCell([&](const TKXTableCellData& cell, int row, int col) {
    Place(cell.Clone(), {row, col, cell.RowSpan(), cell.ColSpan()});
  });
}

TKXBorder TKXTableItemInfo::GetCellBorder(int row, int col, TKXSide side) const {
  const TKXCellRange range = GetCellRange(row, col);
  const std::optional<TKXBorder>& own = Cell(range.Row, range.Col).Format->Borders[side];

  const TKXCellPosition across = Across(side, range, {row, col});
  // False at the table's outer edge, where row or column is -1 or one past the last, so `Cell` is
  // not asked for a position that would throw.
  if (AllCells().Contains({across.Row, across.Col})) {
    if (const auto& other = Cell(across.Row, across.Col).Format->Borders[Opposite(side)]) {
      // A hidden border does not hide the neighbour's visible one: `kNoBorder` here against a
      // width of 2 there gives 2. It does win over `CellBorder` when the neighbour sets nothing.
      if (!own || !own->IsVisible()) return *other;
      if (!other->IsVisible()) return *own;
      // Between equal widths both cells must agree, so the upper or left one decides.
      const bool other_comes_first = side == kxsdLeft || side == kxsdTop;
      if (other->Width > own->Width || (other->Width == own->Width && other_comes_first)) {
        return *other;
      }
    }
  }
  return own.value_or(CellBorder);
}

int TKXTableItemInfo::GetMyItemNo() const {
  if (!parent_) return -1;
  const int count = parent_->GetItemCount();
  // Brings an outdated start back into range. An empty parent gives -1, but then the loop does not
  // run.
  const int start = std::min(last_item_no_, count - 1);
  // Searches outwards, so a table that moved little is found soon: from 5 it tries 5, then 6 and
  // 4, then 7 and 3. `count` distances reach every item from any start.
  for (int distance = 0; distance < count; ++distance) {
    for (const int item_no : {start + distance, start - distance}) {
      if (item_no >= 0 && item_no < count && &parent_->GetItem(item_no) == this) return item_no;
    }
  }
  return -1;
}

void TKXTableItemInfo::AssignProperties(const TKXTableItemInfo& source) {
  BestWidth = source.BestWidth;
  CellHPadding = source.CellHPadding;
  CellVPadding = source.CellVPadding;
  CellBorder = source.CellBorder;
}

std::unique_ptr<TKXTableItemFormattingInfo> TKXTableItemInfo::CreateFormattingInfo() const {
  return std::make_unique<TKXTableItemFormattingInfo>();
}

std::unique_ptr<TCustomKXItemInfo> TKXTableItemInfo::Clone() const {
  return std::make_unique<TKXTableItemInfo>(*this);
}

void TKXTableItemInfo::ConvertToDifferentUnits(const TKXStyle& style, TKXStyleUnits old_units,
                                               TKXStyleUnits new_units, bool recursive) {
  const TKXLengthConverter convert{old_units, new_units};
  BestWidth.ConvertLengths(convert);
  for (TKXStyleLength* length : {&CellHPadding, &CellVPadding, &CellBorder.Width}) {
    *length = convert(*length);
  }
  ForEachCell([&](TKXTableCellData& cell, int, int) {
    // A default format has neither sizes nor borders to convert, so it is not opened for editing.
    if (!cell.Format.IsDefault()) cell.Format.Edit().ConvertLengths(convert);
    // Without `recursive`, the items inside the cells keep their old units and are left to the
    // caller.
    for (int i = 0; recursive && i < cell.GetItemCount(); ++i) {
      cell.GetItem(i).ConvertToDifferentUnits(style, old_units, new_units, true);
    }
  });
}

void TKXTableItemInfo::DefineProperties(TFiler& filer) {
  TCustomKXItemInfo::DefineProperties(filer);
  BestWidth.DefineProperties(filer);
  // These defaults match the initial values of the fields in the class, so change both together.
  filer.Property("CellHPadding", CellHPadding, 4);
  filer.Property("CellVPadding", CellVPadding, 2);
  filer.Property("CellBorderWidth", CellBorder.Width, 1);
  filer.Color("CellBorderColor", CellBorder.Color, kBlack);
}

}  // namespace quillmark
