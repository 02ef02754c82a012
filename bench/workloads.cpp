/*
 * Builds four report templates scaled by one record count, and runs a template over a SQLite file.
 * A caller picks an entry from Workloads(), lets its builder fill an empty document and hands that
 * same document to Generate. The builders put the count into the outermost query only, so inner
 * queries and columns follow from the data.
 */
#include "bench/workloads.h"

namespace quillmark::bench {
namespace {

using TTexts = std::initializer_list<std::u16string_view>;

const TTexts kLineHeader = {u"Id", u"Product", u"Sold", u"Quantity", u"Price", u"Total"};
const TTexts kLine = {u"{id}",
                      u"{product}",
                      u"{sold \"yyyy-mm-dd\"}",
                      u"{quantity}",
                      u"{price \"#,##0.00\"}",
                      u"{=quantity*price \"#,##0.00\"}"};
// Turns a count of lines into one of customers by integer division: 1000 asks for ids up to 100,
// and a count below 10 asks for ids up to 0.
constexpr int kLinesPerCustomer = 10;

// The limit is on the id, so the number of records equals count only where the ids run from 1
// without gaps.
TKXUnicodeString FirstRecords(std::u16string_view table, int count) {
  return KXFormatW(u"select * from %s where id <= %d order by id", {table, count});
}

// The first row sets the number of columns. Each later row needs at least as many texts, since
// they are read by index without a check; an empty text stands for a blank or merged cell.
TKXReportTableItemInfo& AddTable(TCustomKanthex& document, int header_row_count,
                                 std::initializer_list<TTexts> rows) {
  const int bold = document.Style().TextStyles.FindOrAdd({.Bold = true});
  auto& table = document.KXData().AddItem(
      std::make_unique<TKXReportTableItemInfo>(std::ssize(rows), std::ssize(*rows.begin())));
  table.AllCells().ForEachPosition([&](int row, int col) {
    TKXTextItemInfo& text = table.Cell(row, col).GetTextItem(0);
    text.Text = rows.begin()[row].begin()[col];
    if (row < header_row_count) text.StyleNo = bold;
  });
  return table;
}

void BuildList(TCustomKanthex& document, int count) {
  auto& lines = AddTable(document, 1, {kLineHeader, kLine}).RowGenerationRules.Add();
  lines.DataQuery = FirstRecords(u"lines", count);
  lines.FirstRow = 1;
}

void BuildNested(TCustomKanthex& document, int count) {
  auto& table = AddTable(document, 1, {kLineHeader, {u"{name}", {}, {}, u"{city}", {}, {}}, kLine});
  table.MergeCells({.Row = 1, .Col = 0, .ColCount = 3});
  table.MergeCells({.Row = 1, .Col = 3, .ColCount = 3});

  auto& customers = table.RowGenerationRules.Add();
  customers.DataQuery = FirstRecords(u"customers", count / kLinesPerCustomer);
  customers.FirstRow = 1;
  customers.RowCount = 2;

  auto& lines = customers.SubRules.Add();
  lines.DataQuery = u"select * from lines where customer = {id} order by id";
  // Counted from the first row of the parent rule: 1 here means table row 2, the one with the
  // fields of a line. The customer's name in table row 1 appears once for each customer.
  lines.FirstRow = 1;
}

void BuildLetters(TCustomKanthex& document, int count) {
  document.LoadFromBytes(R"({name}, {city}
Thank you for being our customer since {since "yyyy-mm-dd"}.
Your balance is {balance "#,##0.00"}.{$if balance<0} Please settle it within 30 days.{$endif}
Yours sincerely, the accounts department)",
                         kxdfText);
  KXReportSetRootDataQuery(document, FirstRecords(u"customers", count));
  KXReportSetPageBreaksBetweenCopies(document, true);
}

void BuildCrossTab(TCustomKanthex& document, int count) {
  constexpr std::u16string_view kSum = u"{sum(amount) \"#,##0.00\"}";
  auto& table = AddTable(document, 2,
                         {{u"Product", u"{#year}", {}, u"Total"},
                          {{}, u"{#month}", u"Sum", {}},
                          {u"{product}", u"{amount \"#,##0.00\"}", kSum, kSum},
                          {u"Total", kSum, kSum, kSum}});
  table.MergeCells({.Row = 0, .Col = 1, .ColCount = 2});

  // The levels run from outer to inner, matching the header rows: year in row 0, month in row 1.
  // Column 1 is the one repeated, and column 2 holds the sum over a year's months.
  TKXCrossTab& cross_tab = table.CrossTabulation;
  cross_tab.ColumnGenerationType = kxcgtAutoGroup;
  cross_tab.Column = 1;
  cross_tab.Levels.Add().FieldName = u"year";
  cross_tab.Levels.Add().FieldName = u"month";

  auto& products = table.RowGenerationRules.Add();
  products.DataQuery = FirstRecords(u"monthly", count);
  // Records with the same product share one row and fill different month columns of it.
  products.KeyFieldNames = u"product";
  products.FirstRow = 2;
}

}  // namespace

std::span<const TWorkload> Workloads() {
  // Static, because the returned span only points at the array.
  static constexpr TWorkload kWorkloads[] = {
      {"list", BuildList},
      {"nested", BuildNested},
      {"letters", BuildLetters},
      {"crosstab", BuildCrossTab},
  };
  return kWorkloads;
}

void Generate(TCustomKanthex& document, const std::filesystem::path& database,
              TKXReportRecordCountMode count_mode) {
  TKXReportSQLiteDataProvider sales(database);
  sales.UseRecordCount = count_mode;
  TKXReportGenerator generator;
  generator.DataProvider = &sales;
  TKXUnicodeString problem;
  // Keeps the message and stops the run, so that the exception below can join it to the last error
  // of the database.
  generator.OnError = [&](auto&, auto code, auto text, const TObject* object, bool& proceed) {
    problem = KXFormatW(KXReportGetErrorString(code, object).ErrorText, {text});
    proceed = false;
  };
  if (!generator.Execute(document)) throw Exception(problem + u" " + sales.Connection.LastError());
}

}  // namespace quillmark::bench
