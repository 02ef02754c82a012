#include "quillmark/platform/document/items/item_list.h"

namespace quillmark {

void TKXItemList::Insert(int index, TKXItemPtr item) {
  if (!many_ && !sole_) {
    sole_ = std::move(item);
    return;
  }
  if (!many_) {
    auto many = std::make_unique<TGapBuffer<TKXItemPtr>>();
    many->Insert(0, 2);
    (*many)[index] = std::move(item);
    (*many)[1 - index] = std::move(sole_);
    many_ = std::move(many);
    return;
  }
  many_->Insert(index, 1);
  (*many_)[index] = std::move(item);
}

TKXItemPtr TKXItemList::Extract(int index) {
  TKXItemPtr item = std::move(many_ ? (*many_)[index] : sole_);
  Erase(index, 1);
  return item;
}

void TKXItemList::Erase(int first, int count) {
  if (!many_) {
    if (count > 0) sole_.reset();
    return;
  }
  many_->Erase(first, count);
  // A cell whose text was cut and joined again is as light as it was before.
  if (many_->Size() == 1) sole_ = std::move((*many_)[0]);
  if (many_->Size() <= 1) many_.reset();
}

}  // namespace quillmark
