#pragma once

#include <cstdint>
#include <utility>

#include "quillmark/platform/document/items/item.h"
#include "quillmark/platform/runtime/gap_buffer.h"

namespace quillmark {

using TKXItemPtr = std::unique_ptr<TCustomKXItemInfo>;

/// The items of a document. Most documents are cells with a single item: for that one it allocates
/// nothing, and the list is the size of one pointer. Indexes are not checked.
class TKXItemList {
 public:
  TKXItemList() = default;
  TKXItemList(TKXItemList&& other) noexcept : owned_(std::exchange(other.owned_, nullptr)) {}
  TKXItemList& operator=(TKXItemList&& other) noexcept;
  ~TKXItemList();

  int Count() const { return IsMany() ? Many().Size() : static_cast<int>(owned_ != nullptr); }
  TCustomKXItemInfo& operator[](int index) const { return IsMany() ? *Many()[index] : Sole(); }

  void Insert(int index, TKXItemPtr item);
  TKXItemPtr Extract(int index);
  void Erase(int first, int count);

 private:
  using Items = TGapBuffer<TKXItemPtr>;

  // What `owned_` points to: one item, or, one byte further on, the items of several. Neither
  // lies at an odd address.
  bool IsMany() const { return reinterpret_cast<std::uintptr_t>(owned_) % 2 != 0; }
  Items& Many() const { return *static_cast<Items*>(static_cast<void*>(owned_ - 1)); }
  TCustomKXItemInfo& Sole() const {
    return *static_cast<TCustomKXItemInfo*>(static_cast<void*>(owned_));
  }
  TKXItemPtr TakeSole();
  std::unique_ptr<Items> TakeMany();
  void SetMany(std::unique_ptr<Items> items);

  char* owned_ = nullptr;
};

}  // namespace quillmark
