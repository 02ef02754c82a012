/*
 * Connects a document's data to its editor, so that changes in the data reach OnChange and undo
 * steps go to the editor's list. Undo and Redo share Replay, which asks permission, runs the step
 * silently and then reports it once.
 */
#include "quillmark/platform/controls/document_editor.h"

#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

/// A document that reports to its editor.
class TKXEditKXData final : public TKanthexKXData {
 public:
  explicit TKXEditKXData(TCustomKanthexEdit& editor) : editor_(editor) {}

  TKXUndoList* GetUndoList() override { return &editor_.UndoList(); }
  void Change() override { editor_.Change(); }

 private:
  TCustomKanthexEdit& editor_;
};

}  // namespace

TCustomKanthexEdit::TCustomKanthexEdit()
    : TCustomKanthex(std::make_unique<TKXEditKXData>(*this)), undo_list_(KXData()) {}

bool TCustomKanthexEdit::CanChange() { return !ReadOnly && (!OnChanging || OnChanging(*this)); }

void TCustomKanthexEdit::Change() {
  if (OnChange && !replaying_) OnChange(*this);
}

// The count is checked first, so OnChanging is not asked when there is nothing to undo.
bool TCustomKanthexEdit::Undo() { return UndoList().UndoCount() > 0 && Replay(&TKXUndoList::Undo); }

bool TCustomKanthexEdit::Redo() { return UndoList().RedoCount() > 0 && Replay(&TKXUndoList::Redo); }

bool TCustomKanthexEdit::Replay(bool (TKXUndoList::*step)()) {
  if (!CanChange()) return false;
  {
    // The inner scope must end before Change is called, or that call would be silenced too.
    const TScopedValue quiet(replaying_, true);
    if (!(undo_list_.*step)()) return false;
  }
  Change();
  return true;
}

}  // namespace quillmark
