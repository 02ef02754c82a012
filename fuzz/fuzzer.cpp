// The entry points for libFuzzer, which leaves options with two dashes to us.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/targets.h"

namespace {

// Set before the first input, since libFuzzer calls the initializer first and that exits when no
// target is found.
quillmark::fuzz::TTarget* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  constexpr std::string_view kOption = "--target=";
  const std::string_view first = *argc > 1 ? (*argv)[1] : "";
  // Only the first argument is looked at: `--target=rtf` looks up `rtf`, while the same option in
  // second place ends in the usage line.
  if (first.starts_with(kOption))
    target = quillmark::fuzz::FindTarget(first.substr(kOption.size()));
  if (target) return 0;
  std::fputs("usage: quillmark-fuzz --target=NAME [libFuzzer's arguments]\n", stderr);
  std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target({reinterpret_cast<const char*>(data), size});
  return 0;
}
