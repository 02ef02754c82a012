// A table whose author fixed its columns, with a word longer than its narrow column.

#include "examples/demo/reports.h"
#include "examples/demo/theme.h"

namespace quillmark::examples {

void BuildFixedTable(TCustomKanthex& document) {
  TCustomKXData& page = document.KXData();
  AddTitle(page, u"Fixed columns", u"The table keeps its width; the long word breaks.");

  constexpr TKXStyleLength kWidths[] = {66, 66, 509};
  auto& table = AddTable(page, {{}, {}, {}},
                         {{u"No.", u"Part", u"Description"},
                          {u"1", u"Kegelradgetriebegehäusedichtung",
                           u"The seal of the bevel gear housing, ordered under its maker's name."},
                          {u"2", u"Bolt", u"Twelve of them hold the cover."}});
  table.BestWidth = {66 + 66 + 509};
  table.ForEachCell([&](TKXTableCellData& cell, int /*row*/, int col) {
    cell.Format.Edit().BestWidth = {kWidths[col]};
  });
}

}  // namespace quillmark::examples
