// Times one report from template to file, as an application would make it.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/workloads.h"

namespace quillmark::bench {
namespace {

// The steady clock keeps a change of the system time out of the result. If work throws, the
// exception passes straight through and no line is printed for that phase.
void Timed(const char* phase, const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%-9s%8.3f s\n", phase, elapsed.count());
}

void Run(std::string_view name, std::string_view records, const char* database, const char* output,
         TKXReportRecordCountMode count_mode) {
  // Workloads() returns a span over a static array, so this iterator stays valid after the
  // temporary span is gone.
  const auto workload = std::ranges::find(Workloads(), name, &TWorkload::Name);
  if (workload == Workloads().end()) throw Exception("There is no such workload");
  const std::optional<int> count = TryStrToInt(FromUtf8(records));
  if (!count) throw Exception("N is not a number");

  // Held by pointer so that its destruction can be timed as the last phase.
  auto document = std::make_unique<TCustomKanthex>();
  Timed("template", [&] { workload->BuildTemplate(*document, *count); });
  Timed("generate", [&] { Generate(*document, database, count_mode); });
  Timed("write", [&] { document->SaveToFile(output); });
  Timed("free", [&] { document.reset(); });

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // On Linux ru_maxrss counts kilobytes, so 204800 prints as 200.0 MB. It is a peak, so it still
  // covers the document freed above.
  std::printf("%-9s%8.1f MB\n", "peak", static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace
}  // namespace quillmark::bench

int main(int argc, char** argv) {
  // Any other fifth argument leaves this false, and the check below then ends in the usage text
  // and status 2.
  const bool unknown_count = argc == 6 && std::string_view(argv[5]) == "--unknown-count";
  if (argc != 5 && !unknown_count) {
    std::fputs(
        "usage: quillmark-bench list|nested|letters|crosstab N DATABASE OUTPUT [--unknown-count]\n",
        stderr);
    return 2;
  }
  try {
    quillmark::bench::Run(
        argv[1], argv[2], argv[3], argv[4],
        unknown_count ? quillmark::kxrrcmDoNotUse : quillmark::kxrrcmUseIfAvailable);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quillmark-bench: %s\n", error.what());
    return 1;
  }
}
