/*
 * Keeps no item, one item or a buffer of several behind a single pointer, whose lowest bit marks
 * the buffer. Insert changes to a buffer at the second item, and Erase returns to the bare pointer
 * when one is left. The Take methods clear `owned_` and hand over ownership, so dropping their
 * result destroys what was held.
 */
#include "quillmark/platform/document/items/item_list.h"

namespace quillmark {

static_assert(sizeof(TKXItemList) == sizeof(void*), "a large report holds millions of cells");

TKXItemList& TKXItemList::operator=(TKXItemList&& other) noexcept {
  TKXItemList old(std::move(*this));
  owned_ = std::exchange(other.owned_, nullptr);
  return *this;
}

TKXItemList::~TKXItemList() {
  if (IsMany()) {
    TakeMany();
  } else {
    TakeSole();
  }
}

TKXItemPtr TKXItemList::TakeSole() {
  return TKXItemPtr(
      static_cast<TCustomKXItemInfo*>(static_cast<void*>(std::exchange(owned_, nullptr))));
}

std::unique_ptr<TKXItemList::Items> TKXItemList::TakeMany() {
  std::unique_ptr<Items> items(&Many());
  owned_ = nullptr;
  return items;
}

void TKXItemList::SetMany(std::unique_ptr<Items> items) {
  owned_ = static_cast<char*>(static_cast<void*>(items.release())) + 1;
}

void TKXItemList::Insert(int index, TKXItemPtr item) {
  if (!owned_) {
    owned_ = static_cast<char*>(static_cast<void*>(item.release()));
    return;
  }
  if (IsMany()) {
    Many().Insert(index, 1);
    Many()[index] = std::move(item);
    return;
  }
  auto many = std::make_unique<Items>();
  // `index` must be 0 or 1 here, and the former sole item gets the other slot: an insertion at 0
  // moves it to 1.
  many->Insert(0, 2);
  (*many)[index] = std::move(item);
  (*many)[1 - index] = TakeSole();
  SetMany(std::move(many));
}

TKXItemPtr TKXItemList::Extract(int index) {
  // A sole item is already out of the list after TakeSole, and Erase then finds only null.
  TKXItemPtr item = IsMany() ? std::move(Many()[index]) : TakeSole();
  Erase(index, 1);
  return item;
}

void TKXItemList::Erase(int first, int count) {
  if (!IsMany()) {
    if (count > 0) TakeSole();
    return;
  }
  Many().Erase(first, count);
  if (Many().Size() > 1) return;
  // A cell whose text was cut and joined again is as light as it was before.
  const std::unique_ptr<Items> many = TakeMany();
  // When no item is left, `owned_` stays null from TakeMany. The buffer itself is deleted either
  // way.
  if (many->Size() == 1) owned_ = static_cast<char*>(static_cast<void*>((*many)[0].release()));
}

}  // namespace quillmark
