/*
 * Keeps undo and redo steps as lists of records, each with the path of nested table cells that
 * leads to the changed data. Replaying takes the newest step from one list and runs its records;
 * the records these add through AddInfo are gathered into a reverse step for the other list. A
 * TKXUndoSequence keeps a step open, so that records added during its life stay together.
 */
#include "quillmark/platform/document/undo.h"

#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {

void TKXUndoList::SetLimit(int limit) {
  limit_ = limit;
  DropOldSteps();
}

void TKXUndoList::AddInfo(const TCustomKXData& data, std::unique_ptr<TKXUndoInfo> info) {
  // A new edit makes the redo steps useless, even when nothing is recorded. During a replay they
  // must stay.
  if (!replay_target_) redo_steps_.clear();
  if (limit_ == 0) return;

  Steps& steps = replay_target_ ? *replay_target_ : undo_steps_;
  // Outside a sequence each record starts a step of its own; inside one, only the first does.
  if (!step_is_open_ || steps.empty()) steps.emplace_back();
  step_is_open_ = open_sequences_ > 0;
  steps.back().push_back({PathTo(data), std::move(info)});
  DropOldSteps();
}

bool TKXUndoList::Undo() { return Replay(undo_steps_, redo_steps_); }

bool TKXUndoList::Redo() { return Replay(redo_steps_, undo_steps_); }

void TKXUndoList::Clear() {
  undo_steps_.clear();
  redo_steps_.clear();
}

// Goes up through the enclosing tables first, so the path runs from the outermost cell inwards.
// Data outside any table gets an empty path, which Resolve takes as the document itself.
std::vector<TKXUndoList::CellAddress> TKXUndoList::PathTo(const TCustomKXData& data) {
  const TKXTableItemInfo* table = data.GetTable();
  if (!table || !table->GetParentData()) return {};
  std::vector<CellAddress> path = PathTo(*table->GetParentData());
  table->ForEachCell([&](const TCustomKXData& cell, int row, int col) {
    if (&cell == &data) path.push_back({table->GetMyItemNo(), row, col});
  });
  return path;
}

TCustomKXData& TKXUndoList::Resolve(const std::vector<CellAddress>& path) const {
  TCustomKXData* data = &document_;
  for (const CellAddress& address : path) {
    auto* table = data->GetItem(address.item_no).As<TKXTableItemInfo>();
    if (!table) throw EInvalidCast("The table that was changed is no longer in its place");
    data = &table->Cell(address.row, address.col);
  }
  return *data;
}

bool TKXUndoList::Replay(Steps& from, Steps& to) {
  if (from.empty() || open_sequences_ > 0) return false;
  std::vector<Record> step = std::move(from.back());
  from.pop_back();

  Steps reverse;
  try {
    ReplayRecords(step, reverse);
  } catch (...) {
    // A step is replayed whole or not at all: what it has changed so far is changed back, and it
    // stays where it was.
    if (!reverse.empty()) {
      // Changing things back produces records too; they are collected here and thrown away.
      Steps discarded;
      try {
        ReplayRecords(reverse.back(), discarded);
      } catch (...) {  // The first failure is the one to report.
      }
    }
    from.push_back(std::move(step));
    throw;
  }
  if (!reverse.empty()) to.push_back(std::move(reverse.back()));
  DropOldSteps();
  return true;
}

void TKXUndoList::ReplayRecords(const std::vector<Record>& step, Steps& reverse) {
  const TScopedValue target(replay_target_, &reverse);
  // Joins all reverse records into one step, which is why Replay needs to look only at the last
  // one.
  const TKXUndoSequence reverse_step(this);
  // Runs backwards because each record describes the state just before its own change, after the
  // earlier ones.
  for (auto record = step.rbegin(); record != step.rend(); ++record) {
    record->info->Undo(Resolve(record->path));
  }
}

// A negative limit means that no steps are dropped.
void TKXUndoList::DropOldSteps() {
  while (limit_ >= 0 && UndoCount() > limit_) undo_steps_.pop_front();
}

TKXUndoSequence::TKXUndoSequence(TKXUndoList* list) : list_(list) {
  if (list_) ++list_->open_sequences_;
}

TKXUndoSequence::~TKXUndoSequence() {
  // Nested sequences share one step; only the end of the outermost closes it.
  if (list_ && --list_->open_sequences_ == 0) list_->step_is_open_ = false;
}

}  // namespace quillmark
