/*
 * Gives the demo reports their common look. AddTable builds on AddGrid, and that on AddEmptyGrid,
 * each adding formatting to what the one before it made. Fonts and paragraphs are looked up by
 * their properties in the document's style, so equal ones share an entry. The styling functions
 * change cells as they are at the time of the call, so they come after the texts, and a later call
 * overrides an earlier one.
 */
#include "examples/demo/theme.h"

namespace quillmark::examples {
namespace {

void Shade(TKXTableItemInfo& table, const TKXCellRange& cells, TAlphaColor color) {
  cells.ForEachPosition([&](int row, int col) { table.Cell(row, col).Color = color; });
}

// Draws the line under every cell, the last row included, and also centers the content vertically.
void Underline(TKXTableItemInfo& table, TKXBorder line) {
  table.ForEachCell([&](TKXTableCellData& cell, int /*row*/, int /*col*/) {
    cell.Format.Edit().Borders[kxsdBottom] = line;
    cell.Format.Edit().VAlign = kxcvMiddle;
  });
}

TKXReportTableItemInfo& AddEmptyGrid(TCustomKXData& data, int row_count, int col_count,
                                     const TParaInfo& paragraph) {
  auto& table = data.AddItem(std::make_unique<TKXReportTableItemInfo>(row_count, col_count),
                             data.GetStyle().ParaStyles.FindOrAdd(paragraph));
  table.BestWidth = TKXBestWidth::Percent(100);
  table.CellBorder = kNoBorder;
  table.CellHPadding = 0;
  // A new cell already holds an empty text item. Without this, whatever is added later would stand
  // below a blank line.
  table.ForEachCell([](TKXTableCellData& cell, int /*row*/, int /*col*/) { cell.Clear(); });
  return table;
}

}  // namespace

void AddText(TCustomKXData& data, std::u16string_view text, const TFontInfo& font,
             const TParaInfo& paragraph) {
  const int para_no = data.GetStyle().ParaStyles.FindOrAdd(paragraph);
  // A text may contain line breaks, as the addresses do. Passing the paragraph number twice gives
  // the first paragraph and the following ones the same style.
  data.AddTextNLW(text, data.GetStyle().TextStyles.FindOrAdd(font), para_no, para_no);
}

void AddLetterhead(TCustomKXData& data) {
  auto& table = AddEmptyGrid(data, 1, 2, {});
  table.CellVPadding = 8;
  Underline(table, {2, kNavy});
  AddText(table.Cell(0, 0), u"Alder & Finch", {.Size = 16, .Bold = true, .Color = kNavy}, {});
  AddText(table.Cell(0, 0), u"Coffee roasters since 2009", kNoteFont, {});
  AddText(table.Cell(0, 1), u"214 Foundry Lane, Portland, OR 97209\naccounts@alderfinch.example",
          kNoteFont, {.Alignment = kxaRight, .SpaceBefore = 2});
}

void AddTitle(TCustomKXData& data, std::u16string_view title, std::u16string_view subtitle) {
  AddText(data, title, kTitleFont, kSection);
  AddText(data, subtitle, kNoteFont);
}

TKXReportTableItemInfo& AddGrid(TCustomKXData& data, const std::vector<TColumn>& columns,
                                const std::vector<TRow>& rows) {
  // The columns decide the width of the grid. A row with fewer texts is filled up with empty
  // cells, and texts beyond the last column are ignored.
  auto& table = AddEmptyGrid(data, static_cast<int>(rows.size()), static_cast<int>(columns.size()),
                             {.SpaceBefore = 18});
  table.ForEachCell([&](TKXTableCellData& cell, int row, int col) {
    const std::u16string_view text = col < std::ssize(rows[row]) ? rows[row][col] : u"";
    AddText(cell, text, kBodyFont, {.Alignment = columns[col].Alignment});
    cell.Format.Edit().BestWidth = TKXBestWidth::Percent(columns[col].Percent);
  });
  return table;
}

TKXReportTableItemInfo& AddTable(TCustomKXData& data, const std::vector<TColumn>& columns,
                                 const std::vector<TRow>& rows) {
  auto& table = AddGrid(data, columns, rows);
  table.CellHPadding = 8;
  table.CellVPadding = 7;
  Underline(table, {1, kHairline});
  // Row 0 is treated as the header, so at least one row is needed. This follows AddGrid because
  // the header font is applied to texts already in the cells.
  StyleAsHeader(table, {.Row = 0, .ColCount = table.GetColCount()});
  return table;
}

void SetFont(TKXTableItemInfo& table, const TKXCellRange& cells, const TFontInfo& font) {
  // The style is reached through the table's parent, so the table must already have been added to
  // a document.
  const int style_no = table.GetParentData()->GetStyle().TextStyles.FindOrAdd(font);
  cells.ForEachPosition([&](int row, int col) {
    ForEachItem(table.Cell(row, col), [&](TCustomKXItemInfo& text) { text.StyleNo = style_no; });
  });
}

void StyleAsHeader(TKXTableItemInfo& table, const TKXCellRange& cells) {
  SetFont(table, cells, {.Size = 9, .Bold = true, .Color = kWhite});
  Shade(table, cells, kNavy);
}

void StyleAsTotal(TKXTableItemInfo& table, const TKXCellRange& cells) {
  SetFont(table, cells, kStrongFont);
  Shade(table, cells, kWash);
}

// Repeats a single row for each record of the query. The rule is returned so that callers can add
// a name, key fields or the essential flag.
TKXRowGenerationRule& RepeatRow(TKXReportTableItemInfo& table, int row, std::u16string_view query) {
  TKXRowGenerationRule& rule = table.RowGenerationRules.Add();
  rule.FirstRow = row;
  rule.DataQuery = query;
  return rule;
}

// The scale has no effect until the caller gives the returned id to a cell.
TKXValueVisualizerId AddColorScale(TKXReportTableItemInfo& table, std::u16string_view value) {
  TKXReportColorChangerItem& scale = table.BackgroundColorChangers.Add();
  scale.ValueString = value;
  scale.AlphaColorBegin = kWhite;
  scale.AlphaColorMiddle = kNoColor;
  scale.AlphaColorEnd = kPaleSky;
  return scale.GetId();
}

// Swaps the sides rather than setting them, so a second call would turn the page back to portrait.
void TurnToLandscape(TCustomKanthex& document) {
  TKXPageSetup& page = document.KXData().Page;
  std::swap(page.Width, page.Height);
  page.LeftMargin = page.RightMargin = 12;  // Millimeters.
}

}  // namespace quillmark::examples
