// The changes to a table that an editor can undo.

#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/document/undo.h"

namespace quillmark {
namespace {

// Declared ahead because the two need each other: EditCell creates a TKXUndoModifyCell, whose Undo
// calls EditCell.
void EditCell(TKXTableItemInfo& table, TKXCellPosition position,
              const std::function<void(TKXTableCellData&)>& edit);

// Holds the properties a cell had before an edit. Undoing is itself an edit made through EditCell,
// so it saves the properties it replaces and adds a record of its own; during an undo that record
// becomes part of the redo step.
class TKXUndoModifyCell final : public TKXUndoModifyItemProps {
 public:
  TKXUndoModifyCell(TKXCellPosition position, TProperties properties)
      : position_(position), properties_(std::move(properties)) {}

  void Undo(TCustomKXData& data) override {
    auto* table = data.GetItem(ItemNo).As<TKXTableItemInfo>();
    if (!table) throw EInvalidCast("The table that was changed is no longer in its place");
    EditCell(*table, position_, [&](TKXTableCellData& cell) { LoadProperties(cell, properties_); });
  }

 private:
  TKXCellPosition position_;
  TProperties properties_;
};

void EditCell(TKXTableItemInfo& table, TKXCellPosition position,
              const std::function<void(TKXTableCellData&)>& edit) {
  // A position covered by a merged cell leads to that merged cell, so any position within it will
  // do.
  TKXTableCellData& cell = table.Cell(position.Row, position.Col);
  if (!table.IsInEditor()) return edit(cell);

  // The properties have to be saved before the edit overwrites them. The record is added only
  // after the edit has returned, so an edit that throws leaves no record behind.
  TProperties before = SaveAllProperties(cell);
  edit(cell);
  table.AddTableUndoInfo(std::make_unique<TKXUndoModifyCell>(position, std::move(before)));
  table.Changed();
}

TKanthexKXData* RootOf(const TKXTableItemInfo& table) {
  return table.GetParentData() ? table.GetParentData()->GetAbsoluteRootData() : nullptr;
}

}  // namespace

TKXUndoList* TKXTableItemInfo::GetUndoList() const {
  TKanthexKXData* root = RootOf(*this);
  return root ? root->GetUndoList() : nullptr;
}

// Without an undo list the record is simply dropped. Otherwise it is given the table's present
// item number, by which Undo finds the table again, and this must happen before the record is
// moved into the list.
void TKXTableItemInfo::AddTableUndoInfo(std::unique_ptr<TKXUndoModifyItemProps> info) {
  TKXUndoList* list = GetUndoList();
  if (!list) return;
  info->ItemNo = last_item_no_ = GetMyItemNo();
  list->AddInfo(*parent_, std::move(info));
}

void TKXTableItemInfo::Changed() {
  if (TKanthexKXData* root = RootOf(*this)) root->Change();
}

void TKXTableItemInfo::SetCellStrProperty(std::string_view name, std::u16string_view value, int row,
                                          int col) {
  EditCell(*this, {row, col}, [&](TKXTableCellData& cell) { SetProperty(cell, name, value); });
}

void TKXTableItemInfo::SetCellIntProperty(std::string_view name, std::int64_t value, int row,
                                          int col) {
  EditCell(*this, {row, col}, [&](TKXTableCellData& cell) { SetProperty(cell, name, value); });
}

void TKXTableItemInfo::AssignCellAttributes(int row, int col, const TKXTableCellData& source,
                                            bool include_size, int div_col_span, int div_row_span) {
  // Until this goes out of scope, everything recorded falls into a single undo step. A table
  // without an undo list passes null, which the sequence accepts.
  const TKXUndoSequence step(GetUndoList());
  DoAssignCellAttributes(row, col, source, include_size, div_col_span, div_row_span);
}

void TKXTableItemInfo::DoAssignCellAttributes(int row, int col, const TKXTableCellData& source,
                                              bool include_size, int div_col_span,
                                              int div_row_span) {
  EditCell(*this, {row, col}, [&](TKXTableCellData& cell) {
    // The qualified name calls the base version, even for a cell of a derived class.
    cell.TKXTableCellData::AssignAttributesFrom(source, include_size, div_col_span, div_row_span);
  });
}

}  // namespace quillmark
