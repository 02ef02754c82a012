#pragma once

#include <algorithm>
#include <vector>

namespace quillmark {

/// A sequence whose spare room sits where it was last edited, so that an edit costs its distance
/// from the one before and not the length of what follows. Indexes are not checked.
template <typename T>
class TGapBuffer {
 public:
  int Size() const { return static_cast<int>(slots_.size()) - gap_size_; }

  T& operator[](int index) { return slots_[SlotOf(index)]; }
  const T& operator[](int index) const { return slots_[SlotOf(index)]; }

  /// Inserts `count` default values before `index`.
  void Insert(int index, int count) {
    if (count > gap_size_) WidenGap(std::max(count, Size() / 2));
    MoveGapTo(index);
    gap_start_ += count;
    gap_size_ -= count;
  }

  void Erase(int index, int count) {
    MoveGapTo(index);
    for (int i = 0; i < count; ++i) slots_[gap_start_ + gap_size_ + i] = T();
    gap_size_ += count;
  }

 private:
  int SlotOf(int index) const { return index < gap_start_ ? index : index + gap_size_; }

  void WidenGap(int extra) {
    MoveGapTo(Size());
    slots_.reserve(slots_.size() + extra);
    slots_.resize(slots_.size() + extra);
    gap_size_ += extra;
  }

  // Swapping keeps the gap filled with default values.
  void MoveGapTo(int index) {
    using std::swap;
    if (gap_size_ == 0) gap_start_ = index;
    for (; gap_start_ > index; --gap_start_) {
      swap(slots_[gap_start_ - 1], slots_[gap_start_ - 1 + gap_size_]);
    }
    for (; gap_start_ < index; ++gap_start_) {
      swap(slots_[gap_start_], slots_[gap_start_ + gap_size_]);
    }
  }

  std::vector<T> slots_;
  int gap_start_ = 0;
  int gap_size_ = 0;
};

}  // namespace quillmark
