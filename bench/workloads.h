#pragma once

#include <span>
#include <string_view>

#include <quillmark/quillmark.h>

namespace quillmark::bench {

struct TWorkload {
  std::string_view Name;
  /// Builds the template for the first `count` records in an empty document.
  void (*BuildTemplate)(TCustomKanthex& document, int count);
};

std::span<const TWorkload> Workloads();

/// Runs a template over the SQLite file. Throws at the first problem.
void Generate(TCustomKanthex& document, const std::filesystem::path& database,
              TKXReportRecordCountMode count_mode);

}  // namespace quillmark::bench
