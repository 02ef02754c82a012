// A mail merge: the whole document is repeated for each record of its root data query.

#include "examples/demo/reports.h"
#include "examples/demo/theme.h"

namespace quillmark::examples {

void BuildLetters(TCustomKanthex& document) {
  // The subqueries keep one record for each customer, and so one letter. The one for favorite
  // sorts products by their sales, and its first row is the value taken. Without orders in 2025,
  // ordered and favorite are null. For balance, total() is used rather than sum() because it gives
  // 0 instead of null when no invoice is open.
  KXReportSetRootDataQuery(document,
                           uR"(
      select *,
             (select sum(amount) from sales where customer = c.id and year = 2025) as ordered,
             (select name from sales where customer = c.id and year = 2025
              group by product order by sum(amount) desc) as favorite,
             (select total(total) from open_invoices where customer = c.id) as balance
      from customers c order by id)");
  KXReportSetPageBreaksBetweenCopies(document, true);

  TCustomKXData& page = document.KXData();
  AddLetterhead(page);
  AddText(page, u"{name}", kStrongFont, {.SpaceBefore = 56, .SpaceAfter = 2});
  AddText(page, u"{contact}\n{street}\n{city}");
  AddText(page, u"January 5, 2026", kBodyFont, {.Alignment = kxaRight, .SpaceBefore = 28});
  AddText(page, u"Thank you for another year", kHeadingFont, kSection);
  // Both branches stand in the same paragraph, and one of them remains: a balance of 120.50 keeps
  // the reminder, a balance of 0 the thanks. The line breaks in the text separate the paragraphs.
  AddText(page,
          uR"(Dear {contact},
We have been roasting for {name} since {since "mmmm yyyy"}, and we are glad of every delivery. )"
          uR"(In 2025 your orders came to ${ordered "#,##0.00"}, led by {favorite}. )"
          uR"(We will hold its price for you until the end of June.
{$if balance>0}Our books show ${balance "#,##0.00"} still open, as listed below. )"
          u"If your payment is already on its way, please disregard this reminder."
          u"{$else}Your account is fully settled. Thank you for paying so promptly.{$endif}",
          kBodyFont, kBlock);

  // Reads the same open invoices that balance adds up, so the words "as listed below" and this
  // table agree.
  auto& open = AddTable(page, {{20}, {30}, {30}, {20, kxaRight}},
                        {{u"Invoice", u"Issued", u"Due", u"Amount"},
                         {u"{id}", uR"({issued "mmmm d, yyyy"})", uR"({due "mmmm d, yyyy"})",
                          uR"(${total "#,##0.00"})"}});
  // Without records, an essential rule takes its whole table away.
  RepeatRow(open, 1, u"select * from open_invoices where customer = {id}").Essential = true;

  AddText(page, u"With best wishes for the new year,", kBodyFont, kSection);
  AddText(page, u"Nora Alder", kStrongFont, kSection);
  AddText(page, u"Founder and head roaster", kNoteFont);
}

}  // namespace quillmark::examples
