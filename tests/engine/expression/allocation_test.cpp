/*
 * Counts the heap allocations made through the replaced operator new to show that a second run of
 * the same expression makes none.
 */
#include <cstdlib>
#include <new>

#include "tests/engine/expression/test_calculator.h"

namespace {
// One counter per thread keeps allocations on other threads out of the result.
thread_local int allocation_count = 0;
}  // namespace

// These replace the allocation functions of the whole test program, the library included.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocation_count;
  return std::malloc(size);
}
// Delegates to the overload above, so a block is counted once whichever form is called.
void* operator new(std::size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace quillmark {
namespace {

// The first run has to allocate, which proves that the counter sees the library; the second finds
// the parsed text. The value is round(2.5 * 3 / 2, 1) + 1 = 3.8 + 1.
TEST(Allocation, ACachedArithmeticExpressionAllocatesNothing) {
  constexpr std::u16string_view kText =
      u"if([unit price] > 2, round([unit price] * 3 / 2, 1), -null) + 1";
  TTestCalculator test;
  allocation_count = 0;
  test.Calculator.Execute(kText);
  ASSERT_GT(allocation_count, 0);

  allocation_count = 0;
  const std::optional<Variant> value = test.Calculator.Execute(kText);
  EXPECT_EQ(allocation_count, 0);
  EXPECT_EQ(value, Variant(4.8));
}

}  // namespace
}  // namespace quillmark
