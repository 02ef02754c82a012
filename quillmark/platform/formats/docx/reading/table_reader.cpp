/*
 * Turns a `w:tbl` element into a table of the model. `ReadDocXTable` checks the nesting depth and
 * hands over to a reader, which merges the formats of the table's style and of the table itself,
 * then goes through rows and cells and feeds them to an assembler. Cell contents go through
 * `ReadDocXBlocks`. Cells may fill in paddings that the table leaves open, so the table's paddings
 * are settled only after the last row.
 */
#include "quillmark/platform/formats/docx/reading/table_reader.h"

#include "quillmark/platform/formats/docx/reading/body_reader.h"
#include "quillmark/platform/formats/docx/vocabulary.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/rounding.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

// Applies when neither the table, its style nor any cell gives a horizontal padding.
constexpr int kDefaultHPadding = 108;

TKXBestWidth ReadWidth(TXmlElement width) {
  const std::string_view type = width.Attribute("type");
  if (type == "auto" || type == "nil") return {};
  // A percent sign decides, whatever the type says. "50%" gives 50 as it stands, while 2500 of
  // type "pct" is divided by 50 and gives 50 too.
  const bool has_sign = width.Attribute("w").ends_with('%');
  if (type != "pct" && !has_sign) return {std::max(width.Twips("w").value_or(0), 0)};
  const double value = width.Integer("w").value_or(0);
  const int percent = RoundToInt(has_sign ? value : value / kDocXWidthUnitsPerPercent);
  return TKXBestWidth::Percent(std::clamp(percent, 0, 100));
}

int ReadCount(TXmlElement count, int least) {
  // A missing or malformed count becomes `least`, and the upper bound keeps a huge span from
  // inflating the table.
  return std::clamp(count.Integer().value_or(least), least, kMaxTableColumns);
}

// A merge element without a value continues the merge, so only "restart" begins a new one. A cell
// without the element is not merged.
bool Continues(TXmlElement merge) { return merge && merge.Value() != "restart"; }

/// A row among the rows, or a cell among those of its row.
struct TPlace {
  std::size_t Index;
  std::size_t Count;
};

/// Which regions of its style a table uses for its rows, or for its columns.
struct TLook {
  bool First;
  bool Last;
  bool Bands;

  bool IsFirst(TPlace place) const { return First && place.Index == 0; }
  bool IsLast(TPlace place) const { return Last && place.Index + 1 == place.Count; }
  bool InBand(TPlace place, bool odd) const {
    // Bands are counted from the first row or column that is not a special one. With `First` set,
    // index 1 is odd and index 2 even; without it, index 0 is already odd. The special first and
    // last places belong to no band.
    return Bands && !IsFirst(place) && !IsLast(place) && (place.Index % 2 == First) == odd;
  }
};

/// Older files have a mask in place of the attributes.
bool LookFlag(TXmlElement look, std::string_view name, int bit) {
  // The mask is hexadecimal. "04A0" holds 0x400, 0x80 and 0x20: first row, first column and row
  // bands are on, last row, last column and column bands are off. An attribute of its own outranks
  // its bit.
  const int mask = TryStrToInt(u'$' + FromUtf8(look.Value())).value_or(0);
  return look.Flag(name).value_or((mask & bit) != 0);
}

// One reader serves one table, and `Read` may run only once, since a second run would add the rows
// again.
class TTableReader {
 public:
  TTableReader(TXmlElement table, TDocXReadContext& context)
      : table_(table),
        properties_(table["tblPr"]),
        context_(context),
        style_(context.Styles.ForTable(properties_["tblStyle"].Value())),
        assembler_(context.Document, context.TableBudget) {
    // The table's own properties go over those of its style.
    format_ = style_.Format.Table;
    format_.Apply(TDocXBoxFormat::Read(properties_));
    const TXmlElement look = properties_["tblLook"];
    // The file states that bands are absent, so these flags are turned around: without any
    // `w:tblLook` the bands are on.
    row_look_ = {LookFlag(look, "firstRow", 0x20), LookFlag(look, "lastRow", 0x40),
                 !LookFlag(look, "noHBand", 0x200)};
    column_look_ = {LookFlag(look, "firstColumn", 0x80), LookFlag(look, "lastColumn", 0x100),
                    !LookFlag(look, "noVBand", 0x400)};
    // Without a fixed layout `edges_` keeps its single 0, and `WidthOf` then never takes a width
    // from the grid.
    if (properties_["tblLayout"].Attribute("type") == "fixed") ReadGrid();
  }

  TDocXTable Read() {
    std::vector<TXmlElement> rows = Children(table_, "tr");
    // Deleted rows must go before the rows are counted, or the last row and the bands would be
    // found in the wrong places.
    std::erase_if(rows, [](TXmlElement row) { return bool{row["trPr"]["del"]}; });
    for (std::size_t i = 0; i < rows.size(); ++i) ReadRow(rows[i], {i, rows.size()});

    for (const TKXSide side : kAllSides) {
      assembler_.Borders.Outside[side] = format_.Borders[side].value_or(kNoBorder);
    }
    assembler_.Borders.BetweenRows = format_.BetweenRows.value_or(kNoBorder);
    assembler_.Borders.BetweenColumns = format_.BetweenColumns.value_or(kNoBorder);
    TDocXTable result = {assembler_.Finish()};
    // Beyond this point there is at least one cell and so at least one row, which `rows.front()`
    // below relies on.
    if (!result.Table) return result;

    result.Table->BestWidth = ReadWidth(properties_["tblW"]);
    // `ReadCell` may have set these paddings, so they can't be read before the rows.
    result.Table->CellHPadding = std::max(format_.HPadding.value_or(kDefaultHPadding), 0);
    result.Table->CellVPadding = std::max(format_.VPadding.value_or(0), 0);
    result.Paragraph = {.Alignment = format_.Alignment.value_or(kxaLeft),
                        .LeftIndent = format_.Indent.value_or(0)};
    // The page break of a table stands in the first paragraph of its first cell. Missing elements
    // on the way give nothing, which does not equal true.
    result.StartsPage = rows.front()["tc"]["p"]["pPr"]["pageBreakBefore"].OnOff() == true;
    // A single visible row makes the whole table count as visible.
    result.Hidden = std::ranges::all_of(
        rows, [](TXmlElement row) { return row["trPr"]["hidden"].OnOff() == true; });
    return result;
  }

 private:
  std::vector<TXmlElement> Children(TXmlElement parent, std::string_view name) {
    std::vector<TXmlElement> children;
    context_.ForEachChild(parent, [&](TXmlElement child) {
      if (child.Is(name)) children.push_back(child);
    });
    return children;
  }

  void ReadGrid() {
    for (const TXmlElement column : Children(table_["tblGrid"], "gridCol")) {
      // Columns of 1000 and 2000 twips give the edges 0, 1000 and 3000, always one more than there
      // are columns.
      edges_.push_back(edges_.back() + std::max(column.Twips("w").value_or(0), 0));
    }
  }

  void ReadRow(TXmlElement row, TPlace place) {
    const TXmlElement properties = row["trPr"];
    const int height = std::max(properties["trHeight"].Twips().value_or(0), 0);
    const int columns_before = ReadCount(properties["gridBefore"], 0);
    const std::vector<TXmlElement> cells = Children(row, "tc");

    assembler_.AddRow();
    TKXImportedCell* cell = nullptr;
    std::size_t column = columns_before;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const TXmlElement cell_properties = cells[i]["tcPr"];
      const int span = ReadCount(cell_properties["gridSpan"], 1);
      const TKXBestWidth width = WidthOf(cell_properties, column, span);
      // The grid position moves on for merged cells as well, so that the cells after them find
      // their own columns.
      column += span;
      // A cell that continues the one to its left only widens it, and its contents are not read.
      // The first cell of a row has nothing to continue and is read as an ordinary one.
      if (cell && Continues(cell_properties["hMerge"])) {
        cell->ColSpan = std::min(cell->ColSpan + span, kMaxTableColumns);
        // The width read for the first cell covers only its own part of the merged cell.
        cell->Format.BestWidth = {};
        continue;
      }
      cell = &assembler_.AddCell();
      // Only the first cell carries the gap at the start of the row.
      cell->ColumnsBefore = i == 0 ? columns_before : 0;
      cell->ColSpan = span;
      cell->Format = {.BestWidth = width, .BestHeight = height};
      ReadCell(cells[i], StyleOfCell(place, {i, cells.size()}), *cell);
    }
  }

  TKXBestWidth WidthOf(TXmlElement properties, std::size_t column, int span) const {
    const TKXBestWidth width = ReadWidth(properties["tcW"]);
    // The cell's own width comes first. With edges 0, 1000 and 3000, a cell at column 0 that spans
    // 2 gets 3000, while one at column 1 that spans 2 reaches past the grid and keeps its
    // automatic width.
    if (!width.IsAuto() || column + span >= edges_.size()) return width;
    return {RoundToInt(edges_[column + span] - edges_[column])};
  }

  void ReadCell(TXmlElement element, const TDocXFormat& of_style, TKXImportedCell& cell) {
    const TXmlElement properties = element["tcPr"];
    TDocXBoxFormat format = of_style.Cell;
    format.Apply(TDocXBoxFormat::Read(properties));
    cell.ContinuesAbove = Continues(properties["vMerge"]);
    cell.Format.Borders = format.Borders;
    cell.Format.VAlign = format.VAlign.value_or(kxcvTop);
    // The cell's shading, its own or from the style, hides that of the table.
    cell.Color = format.Shading.value_or(format_.Shading.value_or(kNoColor));
    // The model has one padding for a table.
    if (!format_.HPadding) format_.HPadding = format.HPadding;
    if (!format_.VPadding) format_.VPadding = format.VPadding;

    ReadDocXBlocks(element, of_style, cell, context_);
    // Even an empty cell uses up some of the budget, so a table can't grow for free by having
    // nothing in it.
    if (cell.GetItemCount() == 0) context_.TableBudget.Claim(1);
  }

  TDocXFormat StyleOfCell(TPlace row, TPlace column) const {
    TDocXFormat format = style_.Format;
    // The map goes through the regions in the order of the enumerators, weakest first. In the top
    // left cell the first row thus overrides the first column.
    for (const auto& [region, of_region] : style_.Regions) {
      if (IsIn(region, row, column)) format.Apply(of_region);
    }
    return format;
  }

  bool IsIn(TDocXTableRegion region, TPlace row, TPlace column) const {
    using enum TDocXTableRegion;
    switch (region) {
      case kOddColumns:
      case kEvenColumns:
        return column_look_.InBand(column, region == kOddColumns);
      case kOddRows:
      case kEvenRows:
        return row_look_.InBand(row, region == kOddRows);
      case kFirstColumn:
        return column_look_.IsFirst(column);
      case kLastColumn:
        return column_look_.IsLast(column);
      case kFirstRow:
        return row_look_.IsFirst(row);
      case kLastRow:
        return row_look_.IsLast(row);
      default:
        // The whole table is the one region left, and it holds every cell.
        return true;
    }
  }

  const TXmlElement table_;
  const TXmlElement properties_;
  TDocXReadContext& context_;
  // Points into the map of resolved styles, whose entries stay in place when nested tables add
  // more.
  const TDocXStyle& style_;
  TKXTableAssembler assembler_;
  TDocXBoxFormat format_;
  TLook row_look_;
  TLook column_look_;
  std::vector<double> edges_ = {0};  // Of the columns, when the grid decides their widths.
};

}  // namespace

TDocXTable ReadDocXTable(TXmlElement table, TDocXReadContext& context) {
  const TScopedValue deeper(context.TableDepth, context.TableDepth + 1);
  // A table at exactly the limit is still read; a deeper one fails before its reader is built.
  if (context.TableDepth > kMaxNestingDepth) throw EReadError("Tables are nested too deeply");
  return TTableReader(table, context).Read();
}

}  // namespace quillmark
