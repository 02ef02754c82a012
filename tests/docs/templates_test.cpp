// Runs the examples of docs/templates.md, as that page describes them, its C++ examples included.

#include <algorithm>
#include <sstream>

#include "quillmark/quillmark.h"
#include "tests/support/report_fixture.h"

namespace quillmark {
namespace {

// A row of the page's tables: the template text and the text that it must generate.
struct TExample {
  TKXUnicodeString Template;
  std::string Result;
};

// The included file defines kCodeExamples as a list of these, filled in this order, so the fields
// can't be rearranged on their own.
struct TCodeExample {
  const char* Section;
  const char* Report;  ///< The text that the page shows for it; null when it shows none.
  void (*Run)(TCustomKanthex& report, TKXReportGenerator& generator);
};

#include "templates_examples.inc"

// Returns what lies between the first sql fence and the fence that closes it. The result begins
// with the line break after the opening fence, so the word sql itself is left out.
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
  // Splitting at backquotes puts the code at every second part: a row with the spans a and b gives
  // "| ", "a", " | ", "b". The text between spans is read only to be skipped.
  for (std::string* part : {&between, &source, &between, &result}) std::getline(parts, *part, '`');
  // A bar inside a table cell has to be written with a backslash on the page; the template needs
  // the bar alone. Results are taken as they stand.
  return {ReplaceAll(FromUtf8(source), u"\\|", u"|"), result};
}

// Collects the rows of every table with this heading. The line that ends a table is used up by the
// inner loop, so a heading directly after the last row would be missed.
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
  // Without this check, a changed heading on the page would leave no examples and the test would
  // pass without testing anything.
  ASSERT_FALSE(examples.empty());
  for (const auto& [source, result] : examples) {
    SCOPED_TRACE(ToUtf8(source));
    TTestReport report;
    report.AddText(source);
    // Gives the templates one current record, so that field names in them have a value.
    KXReportSetRootDataQuery(report.Document, u"select * from teas where name = 'Assam'");
    report.Generator.DataProvider = &database;
    report.Generator.Variables.SetValue(u"shop", u"Leaf & Cup");

    EXPECT_TRUE(report.Generate());
    EXPECT_EQ(report.Text(), result);
    // A result that starts with a brace may be a template left as it was because of a problem, so
    // errors are accepted there but not required. Elsewhere one error fails the example.
    const bool may_show_a_problem = result.starts_with('{');
    EXPECT_TRUE(may_show_a_problem || report.Errors.empty());
  }
}

std::string WithoutTrailingSpaces(std::string line) {
  // With nothing but spaces, or nothing at all, the search gives npos; adding 1 wraps it to 0 and
  // the whole line is erased.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// Counts characters of UTF-8 text by skipping continuation bytes, whose top bits are 10. "Søn" has
// four bytes and a width of 3, so columns line up as they do on the page.
std::size_t Width(const std::string& line) {
  return std::ranges::count_if(line, [](char c) { return (c & 0xC0) != 0x80; });
}

// A line for each row and for each further paragraph of a cell. A column is as wide as its widest
// text plus two spaces; a merged cell counts in its first column only.
std::vector<std::string> TableLines(const TKXTableItemInfo& table) {
  // Indexed by row, column and line within the cell.
  std::vector<std::vector<std::vector<std::string>>> texts(table.GetRowCount());
  std::vector<std::size_t> widths(table.GetColCount());
  table.AllCells().ForEachPosition([&](int row, int col) {
    // Added before the null check, so that a position covered by a merged cell still takes up its
    // column. This relies on the positions of a row being visited from left to right.
    std::vector<std::string>& lines = texts[row].emplace_back();
    const TKXTableCellData* cell = table.GetCells(row, col);
    if (cell == nullptr) return;
    std::istringstream paragraphs(ToUtf8(cell->GetAllText()));
    for (std::string line; std::getline(paragraphs, line);) {
      widths[col] = std::max(widths[col], Width(line));
      lines.push_back(line);
    }
  });
  std::vector<std::string> lines;
  for (const auto& row : texts) {
    // The cell with the most lines sets the height of the row. The loop below still runs once when
    // all cells are empty, so an empty row keeps its line.
    const std::size_t height = std::ranges::max(row, {}, &std::vector<std::string>::size).size();
    for (std::size_t i = 0; i < std::max<std::size_t>(height, 1); ++i) {
      std::string line;
      for (std::size_t col = 0; col < row.size(); ++col) {
        const std::string text = i < row[col].size() ? row[col][i] : "";
        // Can't go below zero, since the column is at least as wide as each of its texts. With
        // Assam and Ceylon the widest is 6, so Assam gets 6 + 2 - 5 = 3 spaces.
        line += text + std::string(widths[col] + 2 - Width(text), ' ');
      }
      lines.push_back(WithoutTrailingSpaces(line));
    }
  }
  return lines;
}

// The document as the page shows a report: a line for each paragraph, tables in columns.
std::string PageText(const TCustomKXData& data) {
  // Starts with one line for the first item, which is why item 0 never opens another.
  std::vector<std::string> lines(1);
  for (int i = 0; i < data.GetItemCount(); ++i) {
    const TCustomKXItemInfo& item = data.GetItem(i);
    if (i > 0 && (data.IsParaStart(i) || item.Start == kxisLineBreak)) lines.emplace_back();
    if (const auto* table = item.As<TKXTableItemInfo>()) {
      const std::vector<std::string> rows = TableLines(*table);
      // The table's first row goes on the line just opened for the table; the others follow as
      // lines of their own.
      lines.back() += rows.front();
      lines.insert(lines.end(), rows.begin() + 1, rows.end());
    } else if (const auto* text = item.As<TKXTextItemInfo>(); text && !item.Hidden) {
      lines.back() += ToUtf8(text->Text);
    }
  }
  std::string page;
  for (const std::string& line : lines) page += WithoutTrailingSpaces(line) + '\n';
  return page;
}

// Being a TTestReport itself, the fixture gives its tests a document and a generator, joined in
// SetUp to the database that the page's SQL fills.
class CodeExamplesTest : public testing::Test, public TTestReport {
 protected:
  void SetUp() override {
    const std::string page = ReadFile(QUILLMARK_TESTS_DIR "/../docs/templates.md");
    database_.Connection.ExecuteScript(FromUtf8(SqlBlock(page)));
    Generator.DataProvider = &database_;
  }

 private:
  TKXReportSQLiteDataProvider database_{kInMemoryDatabase};
};

TEST(CodeExamples, ThePageHasExamplesThatShowReports) {
  // Keeps the next test meaningful: an example without a report is only run and checked for
  // errors.
  EXPECT_GE(std::ranges::count_if(kCodeExamples, [](auto& e) { return e.Report != nullptr; }), 5);
}

TEST_F(CodeExamplesTest, EachMakesTheReportShown) {
  for (const TCodeExample& example : kCodeExamples) {
    SCOPED_TRACE(example.Section);
    // Each example gets its own document and generator, so settings and errors don't carry over.
    // Only the fixture's database is shared.
    TTestReport report;
    report.Generator.DataProvider = Generator.DataProvider;
    example.Run(report.Document, report.Generator);
    EXPECT_TRUE(report.Generate());
    EXPECT_EQ(report.Errors, TReportedErrors());
    if (example.Report) {
      EXPECT_EQ(PageText(report.Data()), example.Report);
    }
  }
}

TEST_F(CodeExamplesTest, AWordProcessorsTableBecomesAReportTable) {
  Document.LoadFromBytes(
      "<p>Teas</p><table><tr><td><b>{name}</b></td><td>{price}</td></tr></table>", kxdfHTML);
  // The paragraph before the table makes its position unknown, so it is searched for. The search
  // has no bound and relies on the HTML having given a table.
  int item_no = 0;
  while (!Data().GetItem(item_no).As<TKXTableItemInfo>()) ++item_no;
  TKXReportTableItemInfo& table = ToReportTable(Data(), item_no);
  table.RowGenerationRules.Add().DataQuery = u"select * from teas";
  // The report table must have taken the place of the plain one in the document, not merely be a
  // copy of it.
  EXPECT_EQ(&Data().GetItem(item_no), &table);

  ASSERT_TRUE(Generate());
  EXPECT_EQ(Errors, TReportedErrors());
  EXPECT_EQ(PageText(Data()), "Teas\nAssam   4.5\nCeylon  3.75\nSencha  7.25\n");
  // Row 2 is Sencha, a row that generation added, so the bold of the template's name cell must
  // have been carried over to it.
  EXPECT_TRUE(Document.Style().TextStyles[table.Cell(2, 0).GetItemStyle(0)].Bold);
}

}  // namespace
}  // namespace quillmark
