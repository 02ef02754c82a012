#pragma once

#include "quillmark/platform/document/items/item.h"
#include "quillmark/platform/runtime/gap_buffer.h"

namespace quillmark {

using TKXItemPtr = std::unique_ptr<TCustomKXItemInfo>;

/// The items of a document. Most documents are cells with a single item, and for that one it
/// allocates nothing. Indexes are not checked.
class TKXItemList {
 public:
  int Count() const { return many_ ? many_->Size() : static_cast<int>(sole_ != nullptr); }
  TCustomKXItemInfo& operator[](int index) const { return many_ ? *(*many_)[index] : *sole_; }

  void Insert(int index, TKXItemPtr item);
  TKXItemPtr Extract(int index);
  void Erase(int first, int count);

 private:
  TKXItemPtr sole_;
  std::unique_ptr<TGapBuffer<TKXItemPtr>> many_;
};

}  // namespace quillmark
