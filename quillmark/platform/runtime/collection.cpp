/*
 * Keeps a list of owned items, each with a pointer back to its collection. Items enter through
 * `Adopt`, which sets that pointer, and leave through `Delete`, which takes them off the list
 * before they are destroyed. Copying and loading create items by class name, which the derived
 * collection's `CreateItem` resolves.
 */
#include "quillmark/platform/runtime/collection.h"

#include <utility>

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/filer.h"

namespace quillmark {

int TCollectionItem::Index() const {
  for (int i = 0; collection_ && i < collection_->Count(); ++i) {
    if (&collection_->ItemAt(i) == this) return i;
  }
  return -1;
}

// Left to the vector's destructor, items that ask for their index would look into a vector half
// destroyed.
TCollection::~TCollection() { Clear(); }

void TCollection::Delete(int index) {
  CheckIndex(index, Count());
  // The item's destructor may look at the collection, so that must be in order by then.
  const std::unique_ptr<TCollectionItem> item = std::move(items_[index]);
  items_.erase(items_.begin() + index);
}

void TCollection::Clear() {
  while (!IsEmpty()) Delete(Count() - 1);
}

// `to` counts after the removal: moving 0 to 2 in A B C D gives B C A D.
void TCollection::Move(int from, int to) {
  CheckIndex(from, Count());
  CheckIndex(to, Count());
  std::unique_ptr<TCollectionItem> item = std::move(items_[from]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(item));
}

void TCollection::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TCollection*>(&source);
  if (!other) return TPersistent::Assign(source);
  if (other == this) return;

  // The former items live until the end: the source may belong to one of them.
  auto former = std::exchange(items_, {});
  try {
    for (const auto& item : other->items_) AddByClassName(item->ClassName()).Assign(*item);
  } catch (...) {
    // The partial copies move into `former` and are destroyed with it, so a failed copy changes
    // nothing.
    items_.swap(former);
    throw;
  }
}

void TCollection::DefineProperties(TFiler& filer) { filer.Property("Items", *this); }

TCollectionItem& TCollection::ItemAt(int index) const {
  CheckIndex(index, Count());
  return *items_[index];
}

TCollectionItem& TCollection::AddByClassName(std::string_view class_name) {
  std::unique_ptr<TCollectionItem> item = CreateItem(class_name);
  if (!item) throw EReadError("Unknown item class " + std::string(class_name));
  return Adopt(std::move(item));
}

TCollectionItem& TCollection::Adopt(std::unique_ptr<TCollectionItem> item) {
  item->collection_ = this;
  return *items_.emplace_back(std::move(item));
}

}  // namespace quillmark
