// Saving a rectangle of a table's cells, and pasting it.

#include "quillmark/platform/document/items/item_registry.h"
#include "quillmark/platform/document/snapshot.h"
#include "quillmark/platform/document/tables/nesting.h"
#include "quillmark/platform/document/tables/table.h"

namespace quillmark {
namespace {

// The result belongs to the snapshot, so the caller must keep the snapshot alive for as long as it
// uses the cells.
const TKXTableItemInfo& SavedCells(const TKXSnapshot& snapshot) {
  const std::vector<TKXItemPtr>& items = snapshot.Items();
  const auto* block = items.size() == 1 ? items[0]->As<TKXTableItemInfo>() : nullptr;
  if (!block) throw EReadError("The stream does not hold table cells");
  return *block;
}

bool Overlaps(const std::vector<TKXCellRange>& ranges, const TKXCellRange& range) {
  return std::ranges::any_of(
      ranges, [&](const TKXCellRange& other) { return !other.Intersection(range).IsEmpty(); });
}

TCustomKXData& RequireParent(const TKXTableItemInfo& table) {
  if (!table.GetParentData()) throw EKanthexError("The table is not in a document");
  return *table.GetParentData();
}

}  // namespace

void TKXTableItemInfo::SaveRectangleToStream(TKXMemoryStream& stream,
                                             const TKXCellRange& range) const {
  CheckRange(range);
  // The block is of this table's class, so that its bytes load into cells of the right one.
  std::vector<TKXItemPtr> items;
  items.push_back(CreateKanthexItem(StyleNo));
  auto* block = items[0] ? items[0]->As<TKXTableItemInfo>() : nullptr;
  if (!block) throw EKanthexError("The table's class is not registered");
  // Whatever grid the newly created table came with is replaced by vacant slots of the range's
  // size, which the loop then fills.
  block->rows_ = {};
  block->col_count_ = range.ColCount;
  block->InsertVacantSlots(Axis::kRows, 0, range.RowCount);

  range.ForEachPosition([&](int row, int col) {
    // A merged cell that sticks out of the range is cut down to the part inside. If it covers
    // columns 1 to 4 and the range starts at column 3, the saved piece starts at column 3 and is
    // at most two columns wide. As its main position lies outside, it is saved as a blank cell
    // with the same attributes.
    const TKXCellRange inside = GetCellRange(row, col).Intersection(range);
    if (row != inside.Row || col != inside.Col) return;
    const TKXTableCellData* cell = GetCells(row, col);
    block->Place(cell ? cell->Clone() : NewCell(&Cell(row, col)),
                 {row - range.Row, col - range.Col, inside.RowCount, inside.ColCount});
  });
  stream.SetDeferredContent(
      std::make_shared<const TKXSnapshot>(std::move(items), RequireParent(*this).GetStyle()));
}

void TKXTableItemInfo::SaveRowsToStream(TKXMemoryStream& stream, int first_row, int count) const {
  SaveRectangleToStream(stream, Band(Axis::kRows, first_row, count));
}

void TKXTableItemInfo::LoadFromStreamEx(TStream& stream, int row, int col) {
  // Held to the end of the function, because block points into it.
  const std::shared_ptr<const TKXSnapshot> snapshot = TKXSnapshot::Of(stream);
  const TKXTableItemInfo* block = &SavedCells(*snapshot);
  const TKXCellRange area = {row, col, block->GetRowCount(), block->GetColCount()};
  CheckRange(area);
  if (area.IsEmpty()) return;
  TCustomKXData& parent = RequireParent(*this);
  // Like the checks above, this comes before the first change to the grid, so a paste that fails
  // here leaves the cells as they were.
  CheckNestingDepth(parent.NestingDepth() + snapshot->TableDepth());

  TKXItemPtr adapted;
  if (const auto mapping = snapshot->Styles().MapTo(parent.GetStyle()); !mapping.IsIdentity()) {
    // The snapshot is const, so the styles are mapped in a copy. The copy is declared outside the
    // if because block goes on pointing to it.
    adapted = block->Clone();
    mapping.Apply(*adapted);
    block = adapted->As<TKXTableItemInfo>();
  }

  // Merged cells that cross the edge of the area stay whole, together with their content. They
  // must be found before slots are cleared, since the search reads the distances.
  const std::vector<TKXCellRange> kept = MergesCutBy(area);
  area.ForEachPosition([&](int r, int c) {
    if (!Overlaps(kept, {r, c})) rows_[r][c] = {};
  });
  block->ForEachCell([&](const TKXTableCellData& cell, int r, int c) {
    const TKXCellRange target = {row + r, col + c, cell.RowSpan(), cell.ColSpan()};
    // A pasted cell that touches a kept one is left out entirely, even where part of its place is
    // free. FillVacancies then puts blank cells in the positions this leaves.
    if (!Overlaps(kept, target)) Place(ImportCell(cell), target);
  });
  if (!kept.empty()) FillVacancies(area);
}

void TKXTableItemInfo::InsertRowsFromStream(TStream& stream, int row, int col) {
  const TKXCellRange rows =
      Band(Axis::kRows, row, SavedCells(*TKXSnapshot::Of(stream)).GetRowCount());
  OpenLines(Axis::kRows, row, rows.RowCount);
  try {
    LoadFromStreamEx(stream, row, col);
  } catch (...) {
    // The opened rows may still have vacant slots, so they are filled before DeleteRows works on
    // the grid. Deleting them also shrinks the merged cells that OpenLines had stretched.
    FillVacancies(rows);
    DeleteRows(row, rows.RowCount);
    throw;
  }
  // The pasted block may be narrower than the table; the positions beside it get blank cells.
  FillVacancies(rows);
}

std::unique_ptr<TKXTableCellData> TKXTableItemInfo::ImportCell(const TKXTableCellData& cell) const {
  // Cells made by the same function can be cloned as they are. Otherwise a cell of this table's
  // kind is created, and the properties and items are copied into it one by one.
  if (cell.table_->create_cell_ == create_cell_) return cell.Clone();
  std::unique_ptr<TKXTableCellData> converted = create_cell_();
  CopyProperties(cell, *converted);
  for (int i = 0; i < cell.GetItemCount(); ++i) converted->InsertItem(i, cell.GetItem(i).Clone());
  return converted;
}

}  // namespace quillmark
