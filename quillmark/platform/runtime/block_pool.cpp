/*
 * Serves objects of one size from large blocks, under a spin lock. A request takes a freed object
 * first, then the untouched rest of the latest block, and only then a new block. The count of live
 * objects decides when memory goes back: at zero the blocks are unhooked under the lock and freed
 * after it is released. Where objects are separate, each has its own `malloc` and `free`, and only
 * the count is shared.
 */
#include "quillmark/platform/runtime/block_pool.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <thread>
#include <type_traits>
#include <utility>

/// Null unless the program runs under the address sanitizer, as the fuzzers do.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" [[gnu::weak]] int __asan_address_is_poisoned(const volatile void* address);

namespace quillmark {

static_assert(std::is_trivially_destructible_v<TBlockPool>, "pools must outlive static objects");

/// The blocks form a list through their first bytes, and the objects follow.
struct TBlockPool::Block {
  Block* next;
};

void TBlockPool::TSpinLock::lock() noexcept {
  // Waiting threads only read the flag until it looks free, so they do not keep taking its cache
  // line from each other.
  while (locked_.test_and_set(std::memory_order_acquire)) {
    while (locked_.test(std::memory_order_relaxed)) std::this_thread::yield();
  }
}

bool TBlockPool::SeparatesObjects() { return __asan_address_is_poisoned != nullptr; }

void* TBlockPool::Allocate() {
  if (SeparatesObjects()) {
    void* object = std::malloc(object_size_);
    if (!object) throw std::bad_alloc();
    const std::scoped_lock lock(lock_);
    ++live_objects_;
    return object;
  }
  const std::scoped_lock lock(lock_);
  ++live_objects_;
  if (freed_) {
    void* object = freed_;
    freed_ = freed_->next;
    return object;
  }
  if (untouched_ == end_) {
    void* memory = std::malloc(kBlockBytes);
    if (!memory) {
      // Nothing is handed out, and a count left too high would never reach zero to release the
      // blocks.
      --live_objects_;
      throw std::bad_alloc();
    }
    blocks_ = ::new (memory) Block{blocks_};
    ++block_count_;
    untouched_ = static_cast<char*>(memory) + kHeaderBytes;
    // Cut to whole objects, so that `untouched_` meets `end_` exactly: at 64 bytes each, 65520
    // bytes make 1023 objects and 48 bytes stay unused.
    end_ = untouched_ + (kBlockBytes - kHeaderBytes) / object_size_ * object_size_;
  }
  void* object = untouched_;
  untouched_ += object_size_;
  return object;
}

void TBlockPool::Deallocate(void* object) noexcept {
  if (!object) return;
  if (SeparatesObjects()) {
    std::free(object);
    const std::scoped_lock lock(lock_);
    --live_objects_;
    return;
  }
  Block* blocks = nullptr;
  {
    const std::scoped_lock lock(lock_);
    if (--live_objects_ == 0) {
      // The last object is gone, as when a report is freed: all blocks go back at once.
      blocks = std::exchange(blocks_, nullptr);
      // These pointers lead into the blocks about to be freed, so the next `Allocate` must start a
      // new one.
      freed_ = nullptr;
      untouched_ = end_ = nullptr;
      block_count_ = 0;
    } else {
      freed_ = ::new (object) Freed{freed_};
    }
  }
  while (blocks) std::free(std::exchange(blocks, blocks->next));
}

std::size_t TBlockPool::LiveObjects() const {
  const std::scoped_lock lock(lock_);
  return live_objects_;
}

std::size_t TBlockPool::Blocks() const {
  const std::scoped_lock lock(lock_);
  return block_count_;
}

}  // namespace quillmark
