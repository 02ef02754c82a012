// Master and detail: a page for each invoice, and in it a row for each of its lines.

#include "examples/demo/reports.h"
#include "examples/demo/theme.h"

namespace quillmark::examples {

void BuildInvoices(TCustomKanthex& document) {
  // The join puts the customer's fields beside the invoice's, so text outside the lines table can
  // use both. Only i.* brings an id, hence {id} is the invoice's number.
  KXReportSetRootDataQuery(document,
                           u"select i.*, name, contact, street, city from open_invoices i "
                           u"join customers c on c.id = i.customer order by i.id");
  KXReportSetPageBreaksBetweenCopies(document, true);

  TCustomKXData& page = document.KXData();
  AddLetterhead(page);
  AddTitle(page, u"Invoice {id}", uR"(Issued {issued "mmmm d, yyyy"})");

  // The last row gives one text for two columns; AddGrid leaves the other cell empty.
  auto& parties = AddGrid(page, {{60}, {40, kxaRight}},
                          {{u"Bill to", u"Payment due"},
                           {u"{name}", uR"({due "mmmm d, yyyy"})"},
                           {u"{contact}\n{street}\n{city}"}});
  SetFont(parties, {.Row = 0, .ColCount = 2}, kNoteFont);
  SetFont(parties, {.Row = 1, .ColCount = 2}, kStrongFont);

  auto& lines = AddTable(page, {{36}, {18}, {12, kxaRight}, {16, kxaRight}, {18, kxaRight}},
                         {{u"Product", u"Unit", u"Quantity", u"Price", u"Amount"},
                          {u"{name}", u"{unit}", u"{quantity}", uR"({price "#,##0.00"})",
                           uR"({=quantity*price "#,##0.00"})"},
                          {u"Total due", {}, {}, {}, uR"(${total "#,##0.00"})"}});
  // The {id} in the query comes from the current invoice. In the repeated row {name} is the
  // product's, while in the bill-to grid it is the customer's. The total row lies outside the
  // rule, so its {total} is read from the invoice.
  RepeatRow(lines, 1, u"select * from sales where invoice = {id} order by product").Name = u"Lines";
  StyleAsTotal(lines, {.Row = 2, .ColCount = 5});

  AddText(page, u"Amount in words", kNoteFont, kSection);
  // Single quotes enclose the whole expression, because it contains double quotes, which elsewhere
  // in a field enclose the format.
  AddText(page, uR"({'=upperfirst(spellcurrency(total, "en", "usd", ""))'})");
  AddText(page, u"How to pay", kNoteFont, kSection);
  AddText(page, u"By check or bank transfer within 30 days, quoting invoice {id}. Thank you.");
}

}  // namespace quillmark::examples
