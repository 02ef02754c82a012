// Runs the examples of docs/templates.md, as that page describes them.

#include <sstream>

#include "quillmark/engine/model/report_doc_object.h"
#include "quillmark/engine/providers/sqlite_provider.h"
#include "quillmark/platform/runtime/files.h"
#include "tests/support/report_fixture.h"

namespace quillmark {
namespace {

struct TExample {
  TKXUnicodeString Template;
  std::string Result;
};

std::string SqlBlock(const std::string& page) {
  const std::size_t start = page.find('\n', page.find("```sql"));
  return page.substr(start, page.find("```", start) - start);
}

/// The first two code spans of a row.
TExample ReadRow(const std::string& row) {
  std::istringstream parts(row);
  std::string between;
  std::string source;
  std::string result;
  for (std::string* part : {&between, &source, &between, &result}) std::getline(parts, *part, '`');
  return {ReplaceAll(FromUtf8(source), u"\\|", u"|"), result};
}

std::vector<TExample> Examples(const std::string& page) {
  std::vector<TExample> examples;
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("| Template | Result |")) continue;
    std::getline(lines, line);  // The rule under the heading.
    while (std::getline(lines, line) && line.starts_with('|')) examples.push_back(ReadRow(line));
  }
  return examples;
}

TEST(TemplatesPage, ExamplesGiveTheResultsShown) {
  const std::string page = ReadFile(QUILLMARK_TESTS_DIR "/../docs/templates.md");
  TKXReportSQLiteDataProvider database(kInMemoryDatabase);
  database.Connection.ExecuteScript(FromUtf8(SqlBlock(page)));

  const std::vector<TExample> examples = Examples(page);
  ASSERT_FALSE(examples.empty());
  for (const auto& [source, result] : examples) {
    SCOPED_TRACE(ToUtf8(source));
    TTestReport report;
    report.AddText(source);
    KXReportSetRootDataQuery(report.Document, u"select * from teas where name = 'Assam'");
    report.Generator.DataProvider = &database;
    report.Generator.Variables.SetValue(u"shop", u"Leaf & Cup");

    EXPECT_TRUE(report.Generate());
    EXPECT_EQ(report.Text(), result);
    const bool may_show_a_problem = result.starts_with('{');
    EXPECT_TRUE(may_show_a_problem || report.Errors.empty());
  }
}

}  // namespace
}  // namespace quillmark
