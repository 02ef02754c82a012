/*
 * Generates reports from a SQLite database in memory, to check the quoting in nested queries and
 * generation on several threads. TOrdersReport owns the database and builds a table whose inner
 * queries take values from the records of the outer ones. For the threads, a template with many
 * kinds of content is saved as bytes; each thread loads them into a report and database of its own
 * and writes several formats, which must equal those of a run on its own.
 */
#include <latch>

#include "quillmark/engine/providers/sqlite_provider.h"
#include "quillmark/engine/shapes/shape_item.h"
#include "quillmark/engine/visualizers/bar_visualizer.h"
#include "tests/engine/generator/field_cases.h"
#include "tests/support/document_description.h"
#include "tests/support/rich_document.h"
#include "tests/support/table_report.h"

namespace quillmark {
namespace {

/// A table of customers and their orders, from a database of its own.
class TOrdersReport : public TTestReport {
 public:
  TOrdersReport() {
    database_.Connection.ExecuteScript(
        uR"(
        create table orders(who text, item text, price int);
        insert into orders values('O''Neil', 'tea', 3), ('O''Neil', 'it''s "jam"', 4),
                                 ('x'' or ''1''=''1', '{price}', 5), ('Ann', 'oil', 6);)");
    Generator.DataProvider = &database_;
  }

  // The first rule repeats both rows for each customer, and its sub-rule repeats the lower row for
  // each order. In the lower cell's own query '^' goes one query out, from the order to the
  // customer. In the quoted field of the upper cell, '}}' stands for a brace that does not end the
  // field, and each quote is doubled.
  TKXReportTableItemInfo& AddOrders() {
    auto& table = AddTable<TKXReportTableItemInfo>(
        {{u"{who}",
          u"{'=query(\"select * from orders where who=''{who}}''\", \"{price}}\", \"+\")'}"},
         {u"{item}", u"{n}"}});
    auto& customers =
        AddRule(table.RowGenerationRules, u"select distinct who from orders order by 1", 0, 2);
    AddRule(customers.SubRules, u"select * from orders where who = '{who}' order by price", 1);
    table.Cell(1, 1).SetDataQuery(
        u"select price as n from orders where who = '{^:who}' and item = '{item}'");
    return table;
  }

 private:
  TKXReportSQLiteDataProvider database_{kInMemoryDatabase};
};

TEST(SQLiteReport, QuotesInValuesNeitherBreakNorWidenNestedQueries) {
  TOrdersReport report;
  report.AddOrders();
  EXPECT_TRUE(report.Generate());
  EXPECT_EQ(report.Errors, TReportedErrors());
  // Without quoting, the customer x' or '1'='1 would match all four orders instead of its one,
  // priced 5. The item '{price}' is a value and is not read as a field. O'Neil's prices, 3 and 4,
  // are joined by the '+' given to the query function.
  EXPECT_EQ(report.Grid(), (TTextGrid{"Ann|6", "oil|6", "O'Neil|3+4", "tea|3", "it's \"jam\"|4",
                                      "x' or '1'='1|5", "{price}|5"}));
}

/// The pages, fonts and pictures of a PDF, without what tells when it was made.
std::string PdfStreams(std::string_view pdf) {
  std::string streams;
  // The whole word 'endstream' has to be removed in each round: 'stream' is part of it, and the
  // next search would otherwise take that for the start of a stream.
  for (auto end = pdf.find("endstream"); end != pdf.npos; end = pdf.find("endstream")) {
    const auto start = pdf.find("stream");
    const std::string_view stream = pdf.substr(start, end - start);
    if (stream.find("<?xpacket") == stream.npos) streams += stream;
    pdf.remove_prefix(end + std::string_view("endstream").size());
  }
  return streams;
}

std::string TemplateWithSomeOfEverything() {
  TOrdersReport report;
  FillRichDocument(report.Data());
  KXReportSetRootDataQuery(report.Document, u"notes");
  report.AddText(u"{Name}\n{=3 star}{=1234.5 \"#,##0.00\"} {=spellnumber(21,\"en\",\"\")}");
  report.Data().AddItem(std::make_unique<TKXShapeItemInfo>());
  TKXReportTableItemInfo& table = report.AddOrders();
  auto& bar = table.BackgroundVisualizers.Add<TKXReportBarVisualizer>();
  bar.ValueString = u"price";
  table.Cell(1, 0).SetVisualizerId(bar.GetId());
  return NativeBytes(report.Document);
}

/// The content of the template's report in each format.
std::vector<std::string> WriteEveryFormat(std::string_view native_template) {
  TOrdersReport report;
  report.Queries[u"notes"] = {.Columns = {{u"Name", kxrftHTML}}, .Rows = {{u"<ul><li>a<b>b</b>"}}};
  report.Document.LoadFromBytes(native_template, kxdfKXF);
  EXPECT_TRUE(report.Generate());
  EXPECT_EQ(report.Errors, TReportedErrors());

  const auto write = [&](TKXDocFormat format) {
    TKXMemoryStream stream;
    report.Document.SaveToStream(stream, format);
    return stream.Bytes();
  };
  TCustomKanthex docx;  // Its archive holds the time.
  docx.LoadFromBytes(write(kxdfDocX), kxdfDocX);
  return {write(kxdfText), write(kxdfHTML),         write(kxdfRTF),
          write(kxdfKXF),  Describe(docx.KXData()), PdfStreams(write(kxdfPDF))};
}

TEST(SQLiteReport, EightThreadsWriteWhatOneDoes) {
  constexpr int kThreads = 8;
  const std::string native_template = TemplateWithSomeOfEverything();
  std::vector<std::string> contents[kThreads];
  {
    // The latch lets the threads begin together, so that their work overlaps. It is declared
    // before them and so outlives them: the jthreads join at the end of this block, and contents
    // is complete before it is read.
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (auto& content : contents) {
      threads.emplace_back([&] {
        start.arrive_and_wait();
        content = WriteEveryFormat(native_template);
      });
    }
  }
  const std::vector<std::string> alone = WriteEveryFormat(native_template);
  for (std::size_t format = 0; format < alone.size(); ++format) {
    // Outputs that are equal because they are empty would prove nothing.
    EXPECT_GT(alone[format].size(), 100U) << format;
    for (const auto& content : contents) EXPECT_TRUE(content[format] == alone[format]) << format;
  }
}

}  // namespace
}  // namespace quillmark
