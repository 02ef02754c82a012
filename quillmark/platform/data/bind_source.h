#pragma once

#include <functional>
#include <memory>

#include "quillmark/platform/data/value.h"
#include "quillmark/platform/runtime/component.h"
#include "quillmark/platform/runtime/string_list.h"

namespace quillmark {

/// Presents the application's own objects as items with named members, one item being current. It
/// copies nothing: every value is read when it is asked for.
class TBindSourceAdapter : public TComponent {
 public:
  /// Fires when another item has become current, in the thread that moved the adapter.
  std::function<void(TBindSourceAdapter& sender)> AfterScroll;

  virtual int ItemCount() const = 0;
  virtual int MemberCount() const = 0;
  TStringList MemberNames() const;

  int ItemIndex() const { return item_index_; }
  /// Throws `EListError` when there is no such item.
  void SetItemIndex(int index);
  virtual void First();

  /// The value of a member in the current item; empty when there is no such item. Throws
  /// `EListError` when there is no such member.
  TValue MemberValue(int member) const;

 protected:
  // Both are called with valid indexes only.
  virtual TKXUnicodeString MemberName(int member) const = 0;
  virtual TValue ReadMember(int item, int member) const = 0;

 private:
  void MoveTo(int index);

  int item_index_ = 0;
};

/// A lasting component around an adapter that may be replaced, or made only when the data is there.
class TBaseObjectBindSource : public TComponent {
 public:
  std::unique_ptr<TBindSourceAdapter> InternalAdapter;
};

}  // namespace quillmark
