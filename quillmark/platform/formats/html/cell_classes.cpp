/*
 * Gives every distinct look of a table cell one CSS class, writes its rule the first time it turns
 * up, and records the class numbers for each table. `AddTablesIn` walks the items and goes down
 * into cells, so nested tables share the same numbering. Boxes and background pictures are
 * numbered separately, in `boxes_` and `backgrounds_`. A table is first handled as if all its
 * cells had the common border, and gone through again if a cell turns out to set its own.
 */
#include "quillmark/platform/formats/html/cell_classes.h"

#include <algorithm>
#include <map>

#include "quillmark/platform/formats/html/markup_text.h"
#include "quillmark/platform/layout/table_formatter.h"

namespace quillmark {
namespace {

struct TCellBox {
  TKXBestWidth Width;
  TKXStyleLength Height = 0;
  TKXStyleLength HPadding = 0;
  TKXStyleLength VPadding = 0;
  TKXCellVAlign2 VAlign = kxcvTop;
  std::array<TKXBorder, 4> Borders;

  bool operator==(const TCellBox&) const = default;
};

// `VAlign` is left out, which is allowed: boxes that differ only in it share a hash and are told
// apart by `==`. A value that `==` ignored must not be mixed in.
struct TCellBoxHash {
  std::size_t operator()(const TCellBox& box) const {
    std::size_t hash = 0;
    const auto mix = [&](std::size_t value) { hash = hash * 1'000'003 + value; };
    for (const int value : {box.Width.Value, box.Height, box.HPadding, box.VPadding}) mix(value);
    for (const TKXBorder& border : box.Borders) {
      mix(border.Width);
      mix(border.Color);
    }
    return hash;
  }
};

bool SetsBorders(const TKXTableCellData& cell) {
  return std::ranges::any_of(cell.Format->Borders, &std::optional<TKXBorder>::has_value);
}

/// Where the line changes along the side of a merged cell, the neighbours draw its wider pieces.
TKXBorder NarrowestBorder(const TKXTableItemInfo& table, const TKXCellRange& cell, TKXSide side) {
  // An invisible line counts as width 0 whatever its own width, so it beats every visible one.
  // Along a side with lines of 3, 1 and 2 the result is the line of 1; if one of them is
  // invisible, the cell draws nothing there.
  const auto width = [](TKXBorder border) { return border.IsVisible() ? border.Width : 0; };
  const bool upright = side == kxsdLeft || side == kxsdRight;
  TKXBorder narrowest = table.GetCellBorder(cell.Row, cell.Col, side);
  for (int i = 1; i < (upright ? cell.RowCount : cell.ColCount); ++i) {
    const TKXBorder border = upright ? table.GetCellBorder(cell.Row + i, cell.Col, side)
                                     : table.GetCellBorder(cell.Row, cell.Col + i, side);
    if (width(border) < width(narrowest)) narrowest = border;
  }
  return narrowest;
}

class TCellClassWriter {
 public:
  TCellClassWriter(const TKanthexKXData& document, TOutputBuffer& out)
      : document_(document), out_(out) {}

  TTableClassMap Tables;

  void AddTablesIn(const TCustomKXData& data) {
    for (int item_no = 0; item_no < data.GetItemCount(); ++item_no) {
      const TCustomKXItemInfo& item = data.GetItem(item_no);
      if (item.StyleNo >= 0) continue;
      if (const auto* table = item.As<TKXTableItemInfo>()) AddTable(*table);
    }
  }

 private:
  void AddTable(const TKXTableItemInfo& table) {
    if (table.AllCells().IsEmpty()) return;
    // This reference is held while nested tables add entries of their own. That works because an
    // unordered_map never moves its elements, even when it grows; a flat map would leave it
    // dangling.
    TTableClasses& classes = Tables[&table];
    classes.Cells.reserve(static_cast<std::size_t>(table.GetRowCount()) * table.GetColCount());
    // Most tables have one line everywhere, which spares asking each cell's neighbours.
    bool has_own_borders = false;
    table.ForEachCell([&](const TKXTableCellData& cell, int /*row*/, int /*col*/) {
      has_own_borders = has_own_borders || SetsBorders(cell);
      // Stops at the first cell with a border of its own, since the list is then built anew. Rules
      // written up to there keep their numbers and can still be reused.
      if (!has_own_borders) classes.Cells.push_back({BoxClass(BoxOf(table, cell))});
      // Done for every cell, even after the boxes have been given up, because the second pass does
      // not look for nested tables.
      AddTablesIn(cell);
    });
    if (has_own_borders) AddBoxesWithOwnBorders(table, classes);
    if (table.HasSecondCellBackgrounds() && !table.Hidden) AddBackgrounds(table, classes);
  }

  void AddBoxesWithOwnBorders(const TKXTableItemInfo& table, TTableClasses& classes) {
    // All cells are redone, not just those with own borders, as a cell's line may also depend on
    // its neighbour.
    classes.Cells.clear();
    table.ForEachCell([&](const TKXTableCellData& cell, int row, int col) {
      TCellBox box = BoxOf(table, cell);
      const TKXCellRange range = {row, col, cell.RowSpan(), cell.ColSpan()};
      for (const TKXSide side : kAllSides) box.Borders[side] = NarrowestBorder(table, range, side);
      classes.Cells.push_back({BoxClass(box)});
    });
  }

  static TCellBox BoxOf(const TKXTableItemInfo& table, const TKXTableCellData& cell) {
    const TKXCellFormat& format = *cell.Format;
    const TKXBorder line = table.CellBorder;
    return {format.BestWidth,   format.BestHeight, table.CellHPadding,
            table.CellVPadding, format.VAlign,     {line, line, line, line}};
  }

  int BoxClass(const TCellBox& box) {
    // The size is taken before the insertion, so numbers run 0, 1, 2 and so on. For a known box
    // the new number is dropped and the old one returned.
    const auto [entry, is_new] = boxes_.try_emplace(box, static_cast<int>(boxes_.size()));
    if (is_new) WriteBox(box, entry->second);
    return entry->second;
  }

  void WriteBox(const TCellBox& box, int number) {
    const TKXStyle& style = document_.Style;
    out_ << ".c" << number << "{padding:" << CssLength(style, box.VPadding) << ' '
         << CssLength(style, box.HPadding) << ";vertical-align:" << kCssCellAlignments[box.VAlign];
    if (!box.Width.IsAuto()) out_ << ";width:" << CssWidth(style, box.Width);
    if (box.Height > 0) out_ << ";height:" << CssLength(style, box.Height);
    for (const TKXSide side : kAllSides) {
      if (!box.Borders[side].IsVisible()) continue;
      out_ << ";border-" << kCssSides[side] << ':' << CssBorder(style, box.Borders[side]);
    }
    out_ << "}\n";
  }

  void AddBackgrounds(const TKXTableItemInfo& table, TTableClasses& classes) {
    // Made only when a table needs it, then kept for the tables that follow.
    if (!formatter_) formatter_.emplace(document_);
    const TKXTableItemFormattingInfo& formatting = formatter_->Formatting(table);
    classes.ColLefts = formatting.ColLefts;
    classes.RowTops = formatting.Whole.RowTops;
    // Advances in step with `ForEachCell`, so `Cells` must hold exactly one entry per visited cell
    // in the same order. Both ways of filling it do so, and cells without a picture must be
    // stepped over too.
    auto next = classes.Cells.begin();
    table.ForEachCell([&](const TKXTableCellData& /*cell*/, int row, int col) {
      const auto image = table.GetSecondCellBackgroundImage(row, col, formatting);
      if (image && !image->Picture.IsEmpty()) next->Background = BackgroundClass(*image);
      ++next;
    });
  }

  int BackgroundClass(const TKXCellBackgroundImage& image) {
    // Indexed by `VAlign`, so the order must match that of the enumeration.
    constexpr std::string_view kHeights[] = {"top", "center", "bottom"};
    // The key holds the picture's bytes, so equal pictures from different cells are embedded once.
    // The same picture aligned differently needs another rule.
    const auto [entry, is_new] =
        backgrounds_.try_emplace({std::string(image.Picture.Bytes()), image.HAlign, image.VAlign},
                                 static_cast<int>(backgrounds_.size()));
    if (is_new) {
      out_ << ".b" << entry->second << "{background:url(" << DataAddress(image.Picture)
           << ") no-repeat " << kCssAlignments[image.HAlign] << ' ' << kHeights[image.VAlign]
           << "}\n";
    }
    return entry->second;
  }

  const TKanthexKXData& document_;
  TOutputBuffer& out_;
  std::optional<TKXTableFormatter> formatter_;
  std::unordered_map<TCellBox, int, TCellBoxHash> boxes_;
  std::map<std::tuple<std::string, TKXCellHAlign, TKXCellVAlign2>, int> backgrounds_;
};

}  // namespace

TTableClassMap WriteCellClasses(const TKanthexKXData& document, TOutputBuffer& out) {
  TCellClassWriter writer(document, out);
  writer.AddTablesIn(document);
  // The keys are addresses of the document's tables, so the result is of use only while those
  // tables stay where they are.
  return std::move(writer.Tables);
}

}  // namespace quillmark
