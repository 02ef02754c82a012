#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <new>
#include <utility>

namespace quillmark {

/// Memory for objects of one size, handed out from blocks of many. A report holds millions of
/// cells and text items, and taking each of them from `malloc` on its own costs as much time as
/// filling them, in the allocator's bookkeeping when they are made and when they are freed.
///
/// Any thread may allocate and free, also memory that another thread has allocated. Freed objects
/// are handed out again; the blocks go back to the system all at once when the last object is
/// freed. So the pool holds as much memory as its objects did at their peak while any is alive.
class TBlockPool {
 public:
  /// `object_size` is rounded up to a multiple of 8, which is the alignment that objects get.
  explicit constexpr TBlockPool(std::size_t object_size)
      : object_size_((object_size + kAlignment - 1) / kAlignment * kAlignment) {}
  TBlockPool(const TBlockPool&) = delete;
  TBlockPool& operator=(const TBlockPool&) = delete;

  static constexpr std::size_t kAlignment = 8;
  /// Below the size from which `malloc` maps memory of its own, so that blocks lie in the heap.
  static constexpr std::size_t kBlockBytes = 64 << 10;

  /// Whether each object is allocated on its own, as under the address sanitizer and the fuzzers,
  /// whose allocator then sees every object's life and catches a use after it is freed.
  static bool SeparatesObjects();

  /// Throws `std::bad_alloc` when the system has no memory left.
  void* Allocate();
  /// Takes what `Allocate` of this pool has returned.
  void Deallocate(void* object) noexcept;

  /// The objects that are allocated now, and the blocks that hold them (none while objects are
  /// separate).
  std::size_t LiveObjects() const;
  std::size_t Blocks() const;

 private:
  /// Held for a few instructions at a time, where a mutex would cost as much as the work.
  class TSpinLock {
   public:
    void lock() noexcept;
    void unlock() noexcept { locked_.clear(std::memory_order_release); }

   private:
    std::atomic_flag locked_;
  };
  struct Block;
  struct Freed {
    Freed* next;
  };
  static constexpr std::size_t kHeaderBytes = 16;

  mutable TSpinLock lock_;
  std::size_t object_size_;
  Freed* freed_ = nullptr;     ///< Freed objects, the latest first.
  char* untouched_ = nullptr;  ///< The rest of the latest block, up to `end_`.
  char* end_ = nullptr;
  Block* blocks_ = nullptr;
  std::size_t live_objects_ = 0;
  std::size_t block_count_ = 0;
};

/// Gives a class its own `TBlockPool`, which lives as long as the program, so that objects in
/// static storage may be freed at exit in any order. A derived class of another size takes its
/// memory from `operator new`. The library instantiates each use once, so that a program that
/// makes such objects shares the pool with the library that frees them:
///
///     class TKXTextItemInfo final : public TCustomKXItemInfo, public TPooled<TKXTextItemInfo> {
///     ...
///     extern template class TPooled<TKXTextItemInfo>;  // In the header,
///     template class TPooled<TKXTextItemInfo>;         // and in its source.
template <typename T>
class TPooled {
 public:
  static void* operator new(std::size_t size) {
    return size == sizeof(T) ? Pool().Allocate() : ::operator new(size);
  }
  static void operator delete(void* object, std::size_t size) noexcept {
    if (size == sizeof(T)) {
      Pool().Deallocate(object);
    } else {
      ::operator delete(object);
    }
  }

  static TBlockPool& Pool();

 protected:
  TPooled() = default;
};

template <typename T>
TBlockPool& TPooled<T>::Pool() {
  // Never destroyed: a document in static storage may outlive every other static object.
  static constinit TBlockPool pool(sizeof(T));
  return pool;
}

/// For a container of short runs of `T`, as a table's row of slots: a run of up to `kMaxCount`
/// elements comes from a pool for its length, a longer one from `operator new`.
template <typename T, std::size_t kMaxCount>
class TPoolAllocator {
 public:
  using value_type = T;

  TPoolAllocator() = default;
  template <typename U>
  TPoolAllocator(const TPoolAllocator<U, kMaxCount>& /*other*/) {}  // NOLINT: as allocators are.
  template <typename U>
  struct rebind {  // NOLINT(readability-identifier-naming): what containers look for.
    using other = TPoolAllocator<U, kMaxCount>;
  };

  T* allocate(std::size_t count) {
    if (count == 0 || count > kMaxCount) return static_cast<T*>(::operator new(count * sizeof(T)));
    return static_cast<T*>(Pool(count).Allocate());
  }
  void deallocate(T* elements, std::size_t count) noexcept {
    if (count == 0 || count > kMaxCount) return ::operator delete(elements);
    Pool(count).Deallocate(elements);
  }

  bool operator==(const TPoolAllocator& /*other*/) const { return true; }

 private:
  static_assert(alignof(T) <= TBlockPool::kAlignment);

  static TBlockPool& Pool(std::size_t count);
  template <std::size_t... kIndexes>
  static constexpr std::array<TBlockPool, kMaxCount> MakePools(
      std::index_sequence<kIndexes...> /*indexes*/) {
    return {TBlockPool(sizeof(T) * (kIndexes + 1))...};
  }
};

/// As `TPooled`, instantiated once in the library.
template <typename T, std::size_t kMaxCount>
TBlockPool& TPoolAllocator<T, kMaxCount>::Pool(std::size_t count) {
  // Never destroyed, as those of `TPooled`.
  static constinit std::array<TBlockPool, kMaxCount> pools =
      MakePools(std::make_index_sequence<kMaxCount>());
  return pools[count - 1];
}

}  // namespace quillmark
