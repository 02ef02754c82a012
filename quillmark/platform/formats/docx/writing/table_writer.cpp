/*
 * Writes a table as properties, a grid and rows, and hands the content of each cell back to the
 * body writer, which may meet further tables there. Column widths are settled first and kept as
 * edges, from which the grid, the cell widths and the room for content are all derived. Rows are
 * written with a view of their neighbors, since the cells on both sides of a line must state its
 * border.
 */
#include "quillmark/platform/formats/docx/writing/table_writer.h"

#include "quillmark/platform/formats/cell_color.h"
#include "quillmark/platform/formats/column_widths.h"
#include "quillmark/platform/formats/docx/vocabulary.h"

namespace quillmark {
namespace {

// Cell margins and cell borders both need this order to satisfy the schema.
constexpr std::array kSidesInSchemaOrder = {kxsdTop, kxsdLeft, kxsdBottom, kxsdRight};

/// What must be known of a row before it, or the one above, is written.
struct TRowSummary {
  // In the units of the style sheet; WriteRow converts it.
  TKXStyleLength Height = 0;
  bool SetsBorders = false;
};

class TTableWriter {
 public:
  // Keeps references to all arguments, so the writer must not outlive them.
  TTableWriter(const TKXTableItemInfo& table, const TDocXSurroundings& around,
               TDocXBodyWriter& body)
      : table_(table), around_(around), body_(body), out_(body.Out()), markup_(body.Markup()) {}

  void Write() {
    // The indent shifts the table to the right, so it is taken from the width that the columns may
    // fill.
    const int room = around_.Width - markup_.Twips(Paragraph().LeftIndent);
    for (const int width : EstimateColumnWidths(table_, markup_.Style(), room)) {
      // Widths of 1000 and 2000 give the edges 0, 1000 and 3000. A span's width is then the
      // difference of two edges.
      edges_.push_back(edges_.back() + width);
    }
    out_ << "<w:tbl>";
    WriteProperties();
    WriteGrid();
    // A window of three summaries moves down the table, so each row is examined once. The first
    // row has an empty summary above it.
    TRowSummary above;
    TRowSummary current = Summarize(0);
    for (int row = 0; row < table_.GetRowCount(); ++row) {
      const TRowSummary below = Summarize(row + 1);
      // A border set in one row concerns the lines it shares with the next rows, so a row states
      // its borders if it or a neighbor sets any.
      WriteRow(row, current.Height, above.SetsBorders || current.SetsBorders || below.SetsBorders);
      above = std::exchange(current, below);
    }
    out_ << "</w:tbl>";
  }

 private:
  const TParaInfo& Paragraph() const { return markup_.Style().ParaStyles[table_.ParaNo]; }

  void WriteProperties() {
    const TParaInfo& para = Paragraph();
    out_ << "<w:tblPr>";
    WriteWidth("tblW", table_.BestWidth, edges_.back());
    if (para.Alignment == kxaCenter || para.Alignment == kxaRight) {
      out_ << TXmlValue{"jc", kDocXAlignments[para.Alignment]};
    }
    if (para.LeftIndent != 0) WriteLength("tblInd", markup_.Twips(para.LeftIndent));
    if (table_.CellBorder.IsVisible()) {
      out_ << "<w:tblBorders>";
      for (const char* name : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        markup_.WriteBorder(out_, name, table_.CellBorder);
      }
      out_ << "</w:tblBorders>";
    }
    // One column with an automatic or percentage width is enough to leave the layout to the word
    // processor.
    if (HasFixedColumns()) out_ << R"(<w:tblLayout w:type="fixed"/>)";
    out_ << "<w:tblCellMar>";
    for (const TKXSide side : kSidesInSchemaOrder) {
      const bool is_beside = side == kxsdLeft || side == kxsdRight;
      WriteLength(kDocXSides[side],
                  markup_.PositiveTwips(is_beside ? table_.CellHPadding : table_.CellVPadding));
    }
    out_ << "</w:tblCellMar></w:tblPr>";
  }

  bool HasFixedColumns() const {
    for (int col = 0; col < table_.GetColCount(); ++col) {
      // The first row alone decides.
      const TKXBestWidth& width = table_.Cell(0, col).Format->BestWidth;
      if (width.IsAuto() || width.IsPercent) return false;
    }
    return true;
  }

  void WriteGrid() {
    out_ << "<w:tblGrid>";
    for (std::size_t col = 1; col < edges_.size(); ++col) {
      out_ << "<w:gridCol w:w=\"" << edges_[col] - edges_[col - 1] << "\"/>";
    }
    out_ << "</w:tblGrid>";
  }

  // For the row after the last one, the loop does not run and the summary stays empty, which lets
  // Write ask for it without a check.
  TRowSummary Summarize(int row) const {
    TRowSummary summary;
    for (int col = 0; row < table_.GetRowCount() && col < table_.GetColCount();) {
      const TKXTableCellData& cell = table_.Cell(row, col);
      // A cell's height is shared evenly among its rows: 90 over 3 rows asks for 30 in each.
      summary.Height = std::max(summary.Height, cell.Format->BestHeight / cell.RowSpan());
      for (const auto& border : cell.Format->Borders) summary.SetsBorders |= border.has_value();
      col += cell.ColSpan();
    }
    return summary;
  }

  void WriteRow(int row, TKXStyleLength height, bool with_borders) {
    const bool hidden = around_.Hidden || table_.Hidden;
    out_ << "<w:tr>";
    // An empty `w:trPr` is avoided by testing for both of its possible contents first.
    if (height > 0 || hidden) {
      out_ << "<w:trPr>";
      if (height > 0) out_ << TXmlValue{"trHeight", markup_.Twips(height)};
      out_ << (hidden ? "<w:hidden/></w:trPr>" : "</w:trPr>");
    }
    for (int col = 0; col < table_.GetColCount();) {
      // Null where a cell from a row above reaches down. The format still wants a cell there, so
      // the covering cell supplies its properties and span, and an empty paragraph replaces the
      // content, which would otherwise appear twice.
      const TKXTableCellData* main = table_.GetCells(row, col);
      const TKXTableCellData& cell = main ? *main : table_.Cell(row, col);
      const TAlphaColor color = ShownColor(cell, around_.Color);
      out_ << "<w:tc>";
      WriteCellProperties(cell, {row, col}, color, with_borders);
      if (main) {
        // With edges 0, 1000 and 3000 and a padding of 200 for both sides, a cell across both
        // columns leaves 2800 for its content. The cell's color becomes the backdrop of what it
        // holds.
        body_.Write(cell, {edges_[col + cell.ColSpan()] - edges_[col] - padding_, color, hidden});
      } else {
        out_ << "<w:p/>";
      }
      out_ << "</w:tc>";
      col += cell.ColSpan();
    }
    out_ << "</w:tr>";
  }

  void WriteCellProperties(const TKXTableCellData& cell, TKXCellPosition at, TAlphaColor color,
                           bool with_borders) {
    const TKXCellFormat& format = *cell.Format;
    const bool is_shaded = cell.Color != kNoColor;
    // Skips cells that would get an empty `w:tcPr`. Whatever is added below needs its condition
    // here as well, or plain cells will lose it.
    if (format.BestWidth.IsAuto() && format.VAlign == kxcvTop && cell.ColSpan() == 1 &&
        cell.RowSpan() == 1 && !is_shaded && !with_borders) {
      return;
    }
    out_ << "<w:tcPr>";
    if (!format.BestWidth.IsAuto()) {
      WriteWidth("tcW", format.BestWidth, edges_[at.Col + cell.ColSpan()] - edges_[at.Col]);
    }
    if (cell.ColSpan() > 1) out_ << TXmlValue{"gridSpan", cell.ColSpan()};
    if (cell.RowSpan() > 1) {
      // The first row of a vertical span opens the merge, and the rows below continue it.
      out_ << TXmlValue{"vMerge", table_.GetCells(at.Row, at.Col) ? "restart" : "continue"};
    }
    if (with_borders) WriteCellBorders(at);
    if (is_shaded) TDocXStyleMarkup::WriteShading(out_, color);
    if (format.VAlign != kxcvTop) out_ << TXmlValue{"vAlign", kDocXCellVAligns.at(format.VAlign)};
    out_ << "</w:tcPr>";
  }

  /// Both cells at a line state it, because word processors settle conflicts each in its own way.
  void WriteCellBorders(TKXCellPosition at) {
    bool any = false;
    for (const TKXSide side : kSidesInSchemaOrder) {
      const TKXBorder border = table_.GetCellBorder(at.Row, at.Col, side);
      // The table's properties already state this border. One that differs is written even if
      // invisible, as "nil".
      if (border == table_.CellBorder) continue;
      // Opens the element at the first side that differs, so a cell with no such side gets none.
      if (!std::exchange(any, true)) out_ << "<w:tcBorders>";
      markup_.WriteBorder(out_, kDocXSides[side], border);
    }
    if (any) out_ << "</w:tcBorders>";
  }

  /// A length is written as `twips`, the width that the columns got, which it may not be when the
  /// room or the words did not allow it.
  void WriteWidth(std::string_view name, TKXBestWidth width, int twips) {
    if (width.IsAuto()) {
      WriteLength(name, 0, "auto");
    } else if (width.IsPercent) {
      // Percentages above 100 count as 100.
      WriteLength(name, std::min(width.Value, 100) * kDocXWidthUnitsPerPercent, "pct");
    } else {
      WriteLength(name, twips);
    }
  }

  void WriteLength(std::string_view name, int value, std::string_view unit = "dxa") {
    out_ << "<w:" << name << " w:w=\"" << value << "\" w:type=\"" << unit << "\"/>";
  }

  const TKXTableItemInfo& table_;
  const TDocXSurroundings& around_;
  TDocXBodyWriter& body_;
  TOutputBuffer& out_;
  const TDocXStyleMarkup& markup_;
  // Left and right padding together. The initializer reads table_ and markup_, so it must stay
  // declared after them.
  const int padding_ = 2 * markup_.PositiveTwips(table_.CellHPadding);
  // The leading 0 gives the first column its left edge, so there is one edge more than there are
  // columns.
  std::vector<int> edges_ = {0};  // Of the columns, in twips.
};

}  // namespace

void WriteDocXTable(const TKXTableItemInfo& table, const TDocXSurroundings& around,
                    TDocXBodyWriter& body) {
  TTableWriter(table, around, body).Write();
}

}  // namespace quillmark
