/*
 * Runs each workload end to end against a small scratch database and compares the text of the
 * saved report with a fixed answer. A case is found by the workload's name and supplies both the
 * size for BuildTemplate and the expected text. Building, generating, saving and reloading follow
 * in that order, once for each count mode, and both modes must give the same text.
 */
#include "bench/workloads.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/scratch_database.h"

namespace quillmark::bench {
namespace {

// Each table has a last record that lies beyond what the cases ask for.
constexpr std::u16string_view kSales =
    uR"(
  CREATE TABLE customers (id INTEGER PRIMARY KEY, name TEXT, city TEXT, since DATE, balance REAL);
  INSERT INTO customers VALUES (1, 'Ash & Søn', 'Oslo', '2001-02-03', -1234.5),
    (2, 'O''Neil', 'Cork', '2010-11-12', 20), (3, 'Beyond', 'Bern', '2020-01-01', 0);
  CREATE TABLE lines (id INTEGER PRIMARY KEY, customer INTEGER, product TEXT, sold DATE,
                      quantity INTEGER, price REAL);
  INSERT INTO lines VALUES (1, 1, 'Pen', '2020-01-08', 4, 1.25), (2, 1, 'Ink', '2020-03-15', 30, 99.9),
    (3, 2, 'Pad', '2021-12-31', 1, 7), (4, 3, 'Beyond', '2022-01-01', 1, 1);
  CREATE TABLE monthly (id INTEGER PRIMARY KEY, product TEXT, year INTEGER, month INTEGER, amount REAL);
  INSERT INTO monthly VALUES (1, 'Pen', 2024, 1, 1), (2, 'Pen', 2024, 2, 2), (3, 'Pen', 2025, 1, 4),
    (4, 'Ink', 2024, 1, 1000), (5, 'Ink', 2024, 2, 0.5), (6, 'Ink', 2025, 1, 8),
    (7, 'Beyond', 2026, 1, 1);
)";

struct TCase {
  std::string_view Workload;
  // Passed to BuildTemplate, and not the number of rows expected: nested passes 20 and gets two
  // customers with three lines between them.
  int Count;
  std::string_view Text;
};

// Tabs part the cells and line breaks the rows. In the crosstab, 2025 has records for month 1
// only, so its group is one month and a sum; Pen makes 1 + 2 = 3 for 2024, and 7 with the 4 of
// 2025.
constexpr TCase kCases[] = {
    {"list", 3,
     "Id\tProduct\tSold\tQuantity\tPrice\tTotal\n"
     "1\tPen\t2020-01-08\t4\t1.25\t5.00\n"
     "2\tInk\t2020-03-15\t30\t99.90\t2,997.00\n"
     "3\tPad\t2021-12-31\t1\t7.00\t7.00"},
    {"nested", 20,
     "Id\tProduct\tSold\tQuantity\tPrice\tTotal\n"
     "Ash & Søn\t\t\tOslo\t\t\n"
     "1\tPen\t2020-01-08\t4\t1.25\t5.00\n"
     "2\tInk\t2020-03-15\t30\t99.90\t2,997.00\n"
     "O'Neil\t\t\tCork\t\t\n"
     "3\tPad\t2021-12-31\t1\t7.00\t7.00"},
    {"letters", 2,
     "Ash & Søn, Oslo\n"
     "Thank you for being our customer since 2001-02-03.\n"
     "Your balance is -1,234.50. Please settle it within 30 days.\n"
     "Yours sincerely, the accounts department\n"
     "O'Neil, Cork\n"
     "Thank you for being our customer since 2010-11-12.\n"
     "Your balance is 20.00.\n"
     "Yours sincerely, the accounts department"},
    {"crosstab", 6,
     "Product\t2024\t\t\t2025\t\tTotal\n"
     "\t1\t2\tSum\t1\tSum\t\n"
     "Pen\t1.00\t2.00\t3.00\t4.00\t4.00\t7.00\n"
     "Ink\t1,000.00\t0.50\t1,000.50\t8.00\t8.00\t1,008.50\n"
     "Total\t1,001.00\t2.50\t1,003.50\t12.00\t12.00\t1,015.50"},
};

TEST(Workloads, WriteTheirReportsWhetherOrNotTheRecordsAreCounted) {
  const TScratchDatabase sales(kSales);
  const std::filesystem::path file = sales.Folder() / "report.docx";
  for (const TWorkload& workload : Workloads()) {
    SCOPED_TRACE(workload.Name);
    const TCase* expected = std::ranges::find(kCases, workload.Name, &TCase::Workload);
    // A workload without a case ends the test here, before the end pointer could be dereferenced
    // below.
    ASSERT_NE(expected, std::end(kCases));
    for (const auto count_mode : {kxrrcmUseIfAvailable, kxrrcmDoNotUse}) {
      // Made anew for each count mode, since generating turns the template into the report.
      TCustomKanthex report;
      workload.BuildTemplate(report, expected->Count);
      Generate(report, sales.File(), count_mode);
      report.SaveToFile(file);

      // A second document reads the file, so the text compared is what was saved and not what is
      // still in memory.
      TCustomKanthex written;
      written.LoadFromFile(file);
      EXPECT_EQ(ToUtf8(written.GetAllText()), expected->Text) << "count mode " << int{count_mode};
    }
  }
}

}  // namespace
}  // namespace quillmark::bench
