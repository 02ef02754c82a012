/*
 * Keeps track of the current item of an adapter and reads member values from it on demand.
 */
#include "quillmark/platform/data/bind_source.h"

#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {

TStringList TBindSourceAdapter::MemberNames() const {
  TStringList names;
  for (int i = 0, count = MemberCount(); i < count; ++i) names.Add(MemberName(i));
  return names;
}

void TBindSourceAdapter::SetItemIndex(int index) {
  CheckIndex(index, ItemCount());
  MoveTo(index);
}

// Skips the index check, so it also works without items.
void TBindSourceAdapter::First() { MoveTo(0); }

TValue TBindSourceAdapter::MemberValue(int member) const {
  CheckIndex(member, MemberCount());
  return item_index_ < ItemCount() ? ReadMember(item_index_, member) : TValue();
}

void TBindSourceAdapter::MoveTo(int index) {
  // The index is stored before the handler runs; moving to the same index fires nothing.
  if (std::exchange(item_index_, index) != index && AfterScroll) AfterScroll(*this);
}

}  // namespace quillmark
