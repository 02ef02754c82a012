// A cross-tab of two levels: a run adds the columns for years and quarters that the data calls for.

#include "examples/demo/reports.h"
#include "examples/demo/theme.h"

namespace quillmark::examples {

void BuildSales(TCustomKanthex& document) {
  TurnToLandscape(document);
  TCustomKXData& page = document.KXData();
  AddLetterhead(page);
  AddTitle(page, u"Sales by product and quarter",
           u"In US dollars. The darker a cell, the higher its sales.");

  constexpr std::u16string_view kSum = uR"({sum(amount) "#,##0"})";
  auto& table = AddTable(page, {{}, {0, kxaRight}, {0, kxaRight}, {0, kxaRight}},
                         {{u"Product", u"{#year}", {}, u"Total"},
                          {{}, u"Q{#quarter}", u"Year"},
                          {u"{name}", uR"({amount "#,##0"})", kSum, kSum},
                          {u"All products", kSum, kSum, kSum}});
  StyleAsHeader(table, {.Row = 1, .ColCount = 4});
  StyleAsTotal(table, {.Row = 2, .Col = 2, .ColCount = 2});
  StyleAsTotal(table, {.Row = 3, .ColCount = 4});
  table.MergeCells({.Row = 0, .Col = 0, .RowCount = 2});
  table.MergeCells({.Row = 0, .Col = 3, .RowCount = 2});
  // The year's cell is one column wider than the quarter's: that column holds the subtotals.
  table.MergeCells({.Row = 0, .Col = 1, .ColCount = 2});
  table.Cell(0, 1).SetParaNoFrom(0,
                                 document.Style().ParaStyles.FindOrAdd({.Alignment = kxaCenter}));

  table.CrossTabulation.Column = 1;
  table.CrossTabulation.Levels.Add().FieldName = u"year";
  table.CrossTabulation.Levels.Add().FieldName = u"quarter";
  RepeatRow(table, 2,
            u"select name, year, quarter, sum(amount) as amount from sales "
            u"group by product, year, quarter order by product")
      .KeyFieldNames = u"name";

  table.Cell(2, 1).SetColorChangerId(AddColorScale(table, u"amount"));
}

}  // namespace quillmark::examples
