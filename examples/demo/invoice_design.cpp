// Aids for a template's author: highlighted rules, and a table of all its data queries.

#include "examples/demo/reports.h"
#include "examples/demo/theme.h"

namespace quillmark::examples {

void BuildInvoiceDesign(TCustomKanthex& document) {
  // Comes first, because the info table below is made from the rules and queries that this puts
  // into the document.
  BuildInvoices(document);
  KXReportSetHighlightRules(document, true);

  TKXStyle& style = document.Style();
  // The numbers come from this document's own style, since the finished table is added to this
  // document.
  const TKXInfoTableStyles styles{
      .NormalStyleNo = style.TextStyles.FindOrAdd(kBodyFont),
      .StrongStyleNo = style.TextStyles.FindOrAdd(kStrongFont),
      .TitleStyleNo = style.TextStyles.FindOrAdd(kStrongFont),
      .FieldStyleNo = style.TextStyles.FindOrAdd({.Bold = true, .Color = kBrick}),
      .CenterParaNo = style.ParaStyles.FindOrAdd({.Alignment = kxaCenter}),
  };
  // Made before the heading is added but inserted after it, so the table stands below its heading
  // at the end of the page.
  auto info = MakeInfoTable(document, document, styles, /*show_validity=*/true);
  info->CellBorder = {1, kHairline};
  info->CellHPadding = info->CellVPadding = 6;

  AddText(document.KXData(), u"The data queries of this template", kHeadingFont,
          {.SpaceBefore = 48, .SpaceAfter = 10});
  document.KXData().AddItem(std::move(info));
}

}  // namespace quillmark::examples
