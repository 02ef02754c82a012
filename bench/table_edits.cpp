// Times the two table edits that a run makes most: pasting a saved row at the end, once for each
// record, and inserting rows one after another further down a long table.

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include <quillmark/quillmark.h>

namespace quillmark::bench {
namespace {

constexpr int kColumns = 6;

/// Bytes that the heap has handed out and not yet taken back.
double HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Report(const char* edit, int count, double seconds, double bytes, int cells) {
  std::printf("%-9s%8d rows %8.3f s %8.1f bytes a cell\n", edit, count, seconds,
              cells > 0 ? bytes / cells : 0.0);
}

void Run(int pasted_rows, int inserted_rows) {
  TKanthexKXData document;
  auto& table = document.AddItem(std::make_unique<TKXTableItemInfo>(1, kColumns));
  for (int col = 0; col < kColumns; ++col) table.Cell(0, col).SetText(u"{Field}");
  TKXMemoryStream row;
  table.SaveRowsToStream(row, 0, 1);

  double heap = HeapBytes();
  const double paste_time = Seconds([&] {
    for (int i = 0; i < pasted_rows; ++i) table.InsertRowsFromStream(row, table.GetRowCount(), 0);
  });
  Report("paste", pasted_rows, paste_time, HeapBytes() - heap, pasted_rows * kColumns);

  // Each insertion lands a few rows below the last one, as a rule's rows do for each record.
  const int step = std::max(1, table.GetRowCount() / std::max(1, inserted_rows));
  heap = HeapBytes();
  const double insert_time = Seconds([&] {
    for (int i = 0, at = 0; i < inserted_rows; ++i, at += step + 1) {
      table.InsertRowsFromStream(row, std::min(at, table.GetRowCount()), 0);
    }
  });
  Report("insert", inserted_rows, insert_time, HeapBytes() - heap, inserted_rows * kColumns);
}

}  // namespace
}  // namespace quillmark::bench

int main(int argc, char** argv) {
  const auto count = [&](int index, int fallback) {
    return argc > index ? std::max(0, std::atoi(argv[index])) : fallback;
  };
  quillmark::bench::Run(count(1, 100'000), count(2, 10'000));
}
