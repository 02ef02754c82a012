#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace quillmark {

/// A value that its copies share until one of them is edited. It is the size of one pointer, half
/// of a `shared_ptr`, and allocates nothing while it has its default value: a report holds several
/// for each of its cells.
template <typename T>
class TSharedValue {
 public:
  TSharedValue() = default;
  TSharedValue(const TSharedValue& other) : node_(other.node_) {
    if (node_) node_->owners.fetch_add(1, std::memory_order_relaxed);
  }
  TSharedValue(TSharedValue&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
  TSharedValue& operator=(TSharedValue other) noexcept {
    std::swap(node_, other.node_);
    return *this;
  }
  ~TSharedValue() {
    if (node_ && node_->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      std::default_delete<Node>()(node_);
    }
  }

  const T& operator*() const { return node_ ? node_->value : Default(); }
  const T* operator->() const { return &**this; }

  /// Whether it was never edited. A cheap way to skip work; an edited one may equal the default.
  bool IsDefault() const { return node_ == nullptr; }

  /// This owner's own value. The reference is good until the next copy is taken.
  T& Edit() {
    if (!node_ || node_->owners.load(std::memory_order_acquire) > 1) *this = TSharedValue(**this);
    return node_->value;
  }

 private:
  struct Node {
    explicit Node(const T& initial) : value(initial) {}
    T value;
    std::atomic<int> owners = 1;
  };

  explicit TSharedValue(const T& value) : node_(std::make_unique<Node>(value).release()) {}

  static const T& Default() {
    static const T kDefault{};
    return kDefault;
  }

  Node* node_ = nullptr;
};

}  // namespace quillmark
