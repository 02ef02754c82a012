// Gives files to a fuzz target, in any build.

#include <cstdio>
#include <span>

#include "fuzz/targets.h"
#include "quillmark/platform/runtime/files.h"

int main(int argc, char** argv) {
  // Without a file the name is not even looked up, so both mistakes end in the usage line.
  quillmark::fuzz::TTarget* target = argc > 2 ? quillmark::fuzz::FindTarget(argv[1]) : nullptr;
  if (!target) {
    std::fputs("usage: quillmark-replay TARGET FILE...\n", stderr);
    return 2;
  }
  for (const char* path : std::span(argv + 2, argv + argc)) {
    // Printed before the run, so that after a crash the last path names the input at fault.
    std::fprintf(stderr, "%s\n", path);
    target(quillmark::ReadFile(path));
  }
}
