#include "quillmark/platform/runtime/heap_advice.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

/// Null unless the program runs under a sanitizer or a fuzzer, which bring their own allocator.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_heap_size();

namespace quillmark {
namespace {

constexpr std::size_t kSmallestHugePage = 2 << 20;
/// The GNU allocator maps the first block of this size by itself, but having seen it freed takes
/// the next ones from the end of its heap, and keeps them there. It would not do so beyond 32 MB.
constexpr std::size_t kAdvisedBytes = 24 << 20;
/// A report of a few pages never gets this far.
constexpr int kBlocksBeforeAdvice = 2000;

/// Returns where the advised memory starts. It is never touched, so it takes no real memory yet.
std::uintptr_t AdviseHugePagesAhead() {
  const std::unique_ptr<void, void (*)(void*)> block(std::malloc(kAdvisedBytes), std::free);
  if (!block) return 0;
  const auto start = reinterpret_cast<std::uintptr_t>(block.get());
  AdviseHugePages(block.get(), kAdvisedBytes);
  return start;
}

}  // namespace

void AdviseHugePages(void* block, std::size_t size) {
  const auto page_size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  if (size >= kSmallestHugePage && std::align(page_size, page_size, block, size)) {
    madvise(block, size - size % page_size, MADV_HUGEPAGE);
  }
}

void NoteHeapGrowth(const void* block) {
  thread_local struct {
    std::uintptr_t start = 0;
    int blocks_outside = 0;
  } advised;
  if (reinterpret_cast<std::uintptr_t>(block) - advised.start < kAdvisedBytes) return;
  if (__sanitizer_get_heap_size || ++advised.blocks_outside < kBlocksBeforeAdvice) return;
  advised = {AdviseHugePagesAhead(), 0};
}

}  // namespace quillmark
