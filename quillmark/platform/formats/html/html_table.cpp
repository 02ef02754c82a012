/*
 * Builds a table item from a table element, and supplies the one-cell table that stands for an hr
 * and the alignment of a table in its surroundings. TTableReader sets the borders, then walks the
 * column and row groups and feeds rows and cells to the assembler, while the content of each cell
 * goes back to the caller through a callback. Colors, alignments and heights pass from table to
 * group to row to cell by way of TCellDefaults. Padding and column widths are set last, on the
 * finished table, because they depend on what the walk has collected.
 */
#include "quillmark/platform/formats/html/html_table.h"

#include <algorithm>

#include "quillmark/platform/formats/html/css_values.h"
#include "quillmark/platform/formats/html/markup_text.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

// In twips.
constexpr TKXBorder kPlainLine = {15, 0xFF808080};
constexpr TKXStyleLength kPlainHPadding = 45;
constexpr TKXStyleLength kPlainVPadding = 30;

/// What cells take from their table, their group of rows and their row, unless they say otherwise.
struct TCellDefaults {
  TAlphaColor Color = kNoColor;
  TKXCellVAlign2 VAlign = kxcvMiddle;
  TKXStyleLength Height = 0;

  // Works on a copy, so a row's values do not leak into the next row. What the element leaves
  // unsaid stays as inherited.
  TCellDefaults OverruledBy(const TStyledElement& element) const {
    TCellDefaults result = *this;
    if (const TAlphaColor color = element.Background(); color != kNoColor) result.Color = color;
    if (const auto align = ParseKeyword(element.Css[TCss::kVerticalAlign], kCssCellAlignments)) {
      result.VAlign = static_cast<TKXCellVAlign2>(*align);
    }
    // Comes after the keyword lookup so that "baseline" ends up as top in any case.
    if (element.Css.Is(TCss::kVerticalAlign, "baseline")) result.VAlign = kxcvTop;
    // A table's height is for all its rows together and must not reach each cell. Otherwise the
    // larger value holds: a row of 300 with a cell of 200 gives 300.
    if (element.Tag != "table" && !element.Css[TCss::kHeight].ends_with('%')) {
      result.Height = std::max(Height, element.Length(TCss::kHeight).value_or(0));
    }
    return result;
  }
};

class TTableReader {
 public:
  TTableReader(const TStyledElement& table, const TCssSheet& sheet, TKXTableAssembler& assembler,
               const TCellContentReader& read_content)
      : table_(table), sheet_(sheet), assembler_(assembler), read_content_(read_content) {}

  std::unique_ptr<TKXTableItemInfo> Read() {
    ReadBorders();
    std::vector<THtmlNode> groups = table_.Node.Children();
    // A tfoot may stand before the bodies in the markup. Moving it to the end keeps the rest in
    // order: thead, tfoot, tbody becomes thead, tbody, tfoot.
    std::ranges::stable_partition(groups, [](THtmlNode node) { return node.Tag() != "tfoot"; });
    for (const THtmlNode node : groups) {
      // The HTML parser puts loose rows into a tbody and loose col elements into a colgroup, so
      // looking for groups is enough.
      if (node.Tag() == "colgroup") ReadColumns(node);
      if (node.Tag() == "thead" || node.Tag() == "tbody" || node.Tag() == "tfoot") ReadRows(node);
    }
    std::unique_ptr<TKXTableItemInfo> table = assembler_.Finish();
    if (!table) return nullptr;
    table->BestWidth = table_.Width();
    SetPadding(*table);
    SetColumnWidths(*table);
    return table;
  }

 private:
  void ReadBorders() {
    // A bare or unreadable "border" counts as 1 and gives lines; "0" gives none.
    is_ruled_ = table_.Node.HasAttribute("border") &&
                ParseNumber(table_.Node.Attribute("border")).value_or(1) > 0;
    const TKXBorder line = is_ruled_ ? kPlainLine : kNoBorder;
    TKXTableBorders& borders = assembler_.Borders;
    borders.BetweenRows = borders.BetweenColumns = line;
    // The table's own style can replace the outer lines; those between cells depend on the
    // attribute alone.
    for (const TKXSide side : kAllSides) borders.Outside[side] = table_.Border(side).value_or(line);
  }

  void ReadColumns(THtmlNode group) {
    for (const THtmlNode node : group.Children()) {
      if (node.Tag() != "col") continue;
      // Caps the sum of all spans at kMaxTableColumns, however large a span claims to be. A span
      // of 0 or less counts as 1, and once no room is left, nothing more is inserted.
      const int room = kMaxTableColumns - static_cast<int>(col_widths_.size());
      const int span =
          std::min(std::max(ParseInteger(node.Attribute("span")).value_or(1), 1), room);
      col_widths_.insert(col_widths_.end(), span, TStyledElement(node, {}, sheet_).Width());
    }
  }

  void ReadRows(THtmlNode node) {
    TInheritedStyle inside = table_.Style;
    // Cells keep the table's line spacing and direction but not its indents or other paragraph
    // settings.
    inside.Para = {.LineSpacing = inside.Para.LineSpacing,
                   .LineRule = inside.Para.LineRule,
                   .LineHeight = inside.Para.LineHeight,
                   .Direction = inside.Para.Direction};
    // An alignment reaches the cells only when the table sets it itself, not when it merely
    // inherits it from the text around.
    if (!table_.Css[TCss::kTextAlign].empty()) inside.Para.Alignment = table_.Style.Para.Alignment;
    // ReadHtml's walk hands the table's own style to the flow along with the finished table, so
    // the cells need not repeat its hidden state and hint.
    inside.Hidden = false;
    inside.Hint = {};
    const TStyledElement group(node, inside, sheet_);
    const TCellDefaults group_defaults = TCellDefaults().OverruledBy(table_).OverruledBy(group);
    for (const THtmlNode row_node : node.Children()) {
      if (row_node.Tag() != "tr") continue;
      const TStyledElement row(row_node, group.Style, sheet_);
      const TCellDefaults defaults = group_defaults.OverruledBy(row);
      assembler_.AddRow();
      for (const THtmlNode cell : row_node.Children()) {
        if (cell.Tag() == "td" || cell.Tag() == "th") ReadCell(cell, row, defaults);
      }
    }
  }

  void ReadCell(THtmlNode node, const TStyledElement& row, const TCellDefaults& defaults) {
    TStyledElement element(node, row.Style, sheet_);
    TKXImportedCell& cell = assembler_.AddCell();
    cell.ColSpan = ParseInteger(node.Attribute("colspan")).value_or(1);
    cell.RowSpan = ParseInteger(node.Attribute("rowspan")).value_or(1);
    // In HTML, 0 is no count but a request for all the rows that remain, so a marker takes its
    // place.
    if (cell.RowSpan == 0) cell.RowSpan = TKXImportedCell::kToLastRow;

    const TCellDefaults look = defaults.OverruledBy(element);
    cell.Color = look.Color;
    cell.Format.VAlign = look.VAlign;
    cell.Format.BestHeight = look.Height;
    cell.Format.BestWidth = element.Width();
    cell.Format.Hint = FromUtf8(node.Attribute("title"));
    for (const TKXSide side : kAllSides) {
      std::optional<TKXBorder> border = element.Border(side);
      // A row's left and right lines belong at its two ends, not around each cell, so just the top
      // and bottom are borrowed.
      if (!border && (side == kxsdTop || side == kxsdBottom)) border = row.Border(side);
      // "none" takes away the lines of the "border" attribute, but not the table's own frame.
      if (border && (border->IsVisible() || is_ruled_)) cell.Format.Borders[side] = border;
    }
    if (!h_padding_) h_padding_ = element.Length(OnSide(TCss::kPadding, kxsdLeft));
    if (!v_padding_) v_padding_ = element.Length(OnSide(TCss::kPadding, kxsdTop));

    // The title is already in the cell's format, and indents in the inherited style would shift
    // every paragraph inside the cell.
    element.Style.Hint = {};
    element.Style.Para.LeftIndent = element.Style.Para.RightIndent = 0;
    read_content_(element, cell);
  }

  // All cells have the padding of the first that names one.
  void SetPadding(TKXTableItemInfo& table) const {
    const auto pixels = ParseLength(table_.Node.Attribute("cellpadding"), 0, 0);
    // A cell's own padding comes first, then "cellpadding", then the plain value. With
    // cellpadding="5" and a first left padding of 90 twips, the horizontal padding is 90 and the
    // vertical one is 5 pixels in twips.
    const auto padding = [&](std::optional<TKXStyleLength> of_cell, TKXStyleLength plain) {
      return std::max(0, of_cell.value_or(pixels ? PixelsToTwips(*pixels) : plain));
    };
    table.CellHPadding = padding(h_padding_, kPlainHPadding);
    table.CellVPadding = padding(v_padding_, kPlainVPadding);
  }

  void SetColumnWidths(TKXTableItemInfo& table) const {
    table.ForEachCell([&](TKXTableCellData& cell, int /*row*/, int col) {
      // A column's width goes to cells that span one column and have no width of their own; cells
      // beyond the last col element are left alone.
      if (col < std::ssize(col_widths_) && !col_widths_[col].IsAuto() && cell.ColSpan() == 1 &&
          cell.Format->BestWidth.IsAuto()) {
        cell.Format.Edit().BestWidth = col_widths_[col];
      }
    });
  }

  // These refer to the arguments of ReadHtmlTable, which outlive the reader because it is used up
  // within one expression there.
  const TStyledElement& table_;
  const TCssSheet& sheet_;
  TKXTableAssembler& assembler_;
  const TCellContentReader& read_content_;
  bool is_ruled_ = false;
  std::vector<TKXBestWidth> col_widths_;
  std::optional<TKXStyleLength> h_padding_;
  std::optional<TKXStyleLength> v_padding_;
};

}  // namespace

std::unique_ptr<TKXTableItemInfo> ReadHtmlTable(const TStyledElement& table, const TCssSheet& sheet,
                                                TKXTableAssembler assembler,
                                                const TCellContentReader& read_content) {
  return TTableReader(table, sheet, assembler, read_content).Read();
}

std::unique_ptr<TKXTableItemInfo> MakeRule(TKXStyle& style) {
  auto table = std::make_unique<TKXTableItemInfo>(1, 1);
  table->BestWidth = TKXBestWidth::Percent(100);
  table->CellHPadding = table->CellVPadding = 0;
  table->CellBorder = kNoBorder;
  TKXTableCellData& cell = table->Cell(0, 0);
  cell.Format.Edit().Borders[kxsdTop] = kPlainLine;
  // The cell still holds an empty line of text, so the smallest font keeps the rule from taking up
  // a full line's height.
  cell.GetItem(0).StyleNo = style.TextStyles.FindOrAdd({.Size = kMinLayoutFontSize});
  return table;
}

TKXAlignment TableAlignment(const TStyledElement& table, TKXAlignment around) {
  const auto is_auto = [&](TKXSide side) {
    return table.Css.Is(OnSide(TCss::kMargin, side), "auto");
  };
  // Auto on both sides centers the table and auto on the left alone pushes it right. Auto on the
  // right alone decides nothing, so the float or the surrounding text does.
  if (is_auto(kxsdLeft)) return is_auto(kxsdRight) ? kxaCenter : kxaRight;
  const auto place = ParseKeyword(table.Css[TCss::kFloat], kCssAlignments);
  return place ? static_cast<TKXAlignment>(*place) : around;
}

}  // namespace quillmark
