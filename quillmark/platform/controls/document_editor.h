#pragma once

#include <functional>

#include "quillmark/platform/controls/document_control.h"
#include "quillmark/platform/document/undo.h"

namespace quillmark {

/// A document whose changes can be undone, for a template editor to build its user interface on.
class TCustomKanthexEdit : public TCustomKanthex {
 public:
  TCustomKanthexEdit();

  bool ReadOnly = false;
  /// Asked before a change; false refuses it.
  std::function<bool(TCustomKanthexEdit& sender)> OnChanging;
  std::function<void(TCustomKanthexEdit& sender)> OnChange;

  bool CanChange();
  /// Fires `OnChange`.
  void Change();

  TKXUndoList& UndoList() { return undo_list_; }
  int UndoLimit() const { return undo_list_.Limit(); }
  void SetUndoLimit(int limit) { undo_list_.SetLimit(limit); }
  void ClearUndo() { undo_list_.Clear(); }

  /// False when there is no such step, or the document may not change.
  bool Undo();
  bool Redo();

 private:
  bool Replay(bool (TKXUndoList::*step)());

  TKXUndoList undo_list_;
  bool replaying_ = false;  // `OnChange` comes once, when the whole step is done.
};

}  // namespace quillmark
