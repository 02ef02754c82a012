/*
 * Writes a document as one HTML page with its styles in the head. Write has to keep its order:
 * WriteCellClasses puts out the cell classes and also returns the map that WriteTable looks up
 * later. The body is recursive: WriteBlocks passes tables to WriteTable, and WriteCell calls
 * WriteBlocks again for the content of each cell. The background color and the width that is left
 * go down with each call.
 */
#include "quillmark/platform/formats/html/html_writer.h"

#include <algorithm>
#include <cmath>

#include "quillmark/platform/formats/column_widths.h"
#include "quillmark/platform/formats/html/cell_classes.h"
#include "quillmark/platform/formats/html/markup_text.h"
#include "quillmark/platform/formats/html/paragraph_markup.h"
#include "quillmark/platform/formats/twips.h"

namespace quillmark {
namespace {

constexpr float kTwipsPerPixel = float{kTwipsPerInch} / kStandardPixelsPerInch;

// The policy stops the browser from loading anything but data: images and inline styles, so output
// that relied on a linked file or a script would not work.
constexpr std::string_view kPrologue = R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; img-src data:; style-src 'unsafe-inline'">
)";

/// The first paragraph that has visible text, looking no further than the first table.
TKXUnicodeString TitleOf(const TKanthexKXData& document) {
  constexpr std::size_t kLongestTitle = 120;
  TKXUnicodeString title;
  for (int item_no = 0; item_no < document.GetItemCount(); ++item_no) {
    const TCustomKXItemInfo& item = document.GetItem(item_no);
    if (item.Kind() == TKXItemKind::kTable) break;
    // A new paragraph ends the search once there is something to show; blank paragraphs before it
    // are passed over.
    if (item.Start != kxisSameAsPrev && !IsBlank(title)) break;
    // A space keeps the words on both sides of a tab apart.
    if (item.Kind() == TKXItemKind::kTab) title += u' ';
    if (const auto* text = item.As<TKXTextItemInfo>(); text && !item.Hidden) title += text->Text;
  }
  // Trimmed before it is cut, so leading blanks do not use up the 120 characters.
  return IsBlank(title) ? u"Document" : TKXUnicodeString(Trim(title).substr(0, kLongestTitle));
}

class THtmlWriter {
 public:
  THtmlWriter(const TKanthexKXData& document, TStream& stream)
      : document_(document), style_(document.Style), out_(stream), paragraphs_(document, out_) {}

  void Write() {
    out_ << kPrologue << "<title>";
    WriteEscaped(out_, TitleOf(document_));
    out_ << "</title>\n<style>\n";
    WriteStyleClasses(document_, out_);
    tables_ = WriteCellClasses(document_, out_);
    out_ << "</style>\n</head>\n<body>\n";
    WriteBlocks(document_, kWhite, MillimetersToTwips(document_.Page.Printable().TextWidth()));
    out_ << "</body>\n</html>\n";
    out_.Flush();
  }

 private:
  /// `room` is the width for the blocks, in twips.
  void WriteBlocks(const TCustomKXData& data, TAlphaColor back_color, int room) {
    // Cells come through here too, and only the document itself honors page breaks before tables.
    const bool is_top_level = &data == &document_;
    bool in_list = false;
    for (int first = 0, end = 0; first < data.GetItemCount(); first = end) {
      const TCustomKXItemInfo& item = data.GetItem(first);
      end = data.ParagraphEnd(first);
      // The wrapper opens and closes where list paragraphs begin and end: text, item, item, text
      // puts one div around the two items.
      if (in_list != (item.StyleNo == kxsListMarker)) {
        in_list = !in_list;
        out_ << (in_list ? "<div role=\"list\">" : "</div>");
      }
      if (const auto* table = item.As<TKXTableItemInfo>()) {
        WriteTable(*table, is_top_level && item.PageBreakBefore, back_color, room);
      } else {
        paragraphs_.Write(data, first, end, back_color);
      }
      if (is_top_level) out_ << '\n';
    }
    // Closes a list that runs to the end of the data.
    if (in_list) out_ << "</div>";
  }

  void WriteTable(const TKXTableItemInfo& table, bool on_new_page, TAlphaColor back_color,
                  int room) {
    out_ << (on_new_page ? "<div class=\"page\"" : "<div");
    WriteAttribute(out_, "id", table.Strings->Bookmark);
    // The div is written even for a table without cells, so links to its bookmark still have a
    // target.
    if (table.AllCells().IsEmpty()) {
      out_ << "></div>";
      return;
    }
    const TParaInfo& para = style_.ParaStyles[table.ParaNo];
    WriteAttribute(out_, "title", table.Strings->Hint);
    // The spacing is written as padding, which adds up between neighbors, where margins would
    // collapse into one. Both endings below also close the style value.
    out_ << " style=\"padding:" << CssLength(style_, para.SpaceBefore) << " 0 "
         << CssLength(style_, para.SpaceAfter) << ' ' << CssLength(style_, para.LeftIndent)
         << (table.Hidden ? "\" hidden>" : "\">");

    // Found by the table's address, so the document must not change between WriteCellClasses and
    // this point.
    const TTableClasses& classes = tables_.at(&table);
    std::vector<float> lefts = classes.ColLefts;
    const std::vector<int> edges = ColumnEdges(table, room - style_.GetAsTwips(para.LeftIndent));
    // A table of a given width has the widths of our pages, which keep its long words from
    // widening it more than they must, and keep it within the page.
    if (lefts.empty() && !table.BestWidth.IsAuto() && !table.BestWidth.IsPercent) {
      for (const int edge : edges) lefts.push_back(static_cast<float>(edge) / kTwipsPerPixel);
    }
    out_ << "<table style=\"";
    if (para.Alignment == kxaCenter) out_ << "margin:0 auto;";
    if (para.Alignment == kxaRight) out_ << "margin-left:auto;";
    // No fixed columns are known here, so the browser lays the table out from its width alone.
    if (lefts.empty()) {
      out_ << "width:" << CssWidth(style_, table.BestWidth) << "\">\n";
    } else {
      WriteFixedColumns(lefts);
    }
    WriteRows(table, classes, back_color, edges);
    out_ << "</table></div>";
  }

  /// In twips, from 0.
  std::vector<int> ColumnEdges(const TKXTableItemInfo& table, int room) const {
    // Widths of 100, 250 and 50 give 0, 100, 350, 400. There is one edge more than there are
    // columns, so any span is the difference of two edges.
    std::vector<int> edges = {0};
    for (const int width : EstimateColumnWidths(table, style_, room)) {
      edges.push_back(edges.back() + width);
    }
    return edges;
  }

  // Browsers cut widths down to whole pixels, which would wrap a text that just fits.
  void WriteFixedColumns(const std::vector<float>& lefts) {
    // Each width is rounded up before the sum is taken, so the table is as wide as its columns:
    // lefts of 0, 50.4 and 100.8 give 51 + 51 = 102, not 101.
    const auto width = [&](std::size_t col) { return std::ceil(lefts[col + 1] - lefts[col]); };
    double total = 0;
    for (std::size_t col = 0; col + 1 < lefts.size(); ++col) total += width(col);
    // Finishes the style attribute that WriteTable has begun.
    out_ << "table-layout:fixed;width:" << CssPixels(total) << "\"><colgroup>";
    for (std::size_t col = 0; col + 1 < lefts.size(); ++col) {
      out_ << "<col style=\"width:" << CssPixels(width(col)) << "\">";
    }
    out_ << "</colgroup>\n";
  }

  void WriteRows(const TKXTableItemInfo& table, const TTableClasses& classes,
                 TAlphaColor back_color, const std::vector<int>& edges) {
    // Counts the left and the right side; a negative padding counts as 0.
    const int padding = 2 * style_.GetAsTwips(std::max(table.CellHPadding, 0));
    const std::vector<float>& tops = classes.RowTops;
    // The classes have no row or column, so this loop must visit the cells in the order in which
    // they were stored, one step for each cell.
    auto next_classes = classes.Cells.begin();
    for (int row = 0; row < table.GetRowCount(); ++row) {
      if (tops.empty()) {
        out_ << "<tr>";
      } else {
        out_ << "<tr style=\"height:" << CssPixels(tops[row + 1] - tops[row]) << "\">";
      }
      for (int col = 0; col < table.GetColCount(); ++col) {
        // Null where a cell from further up or left reaches across, and HTML wants no td there.
        if (const auto* cell = table.GetCells(row, col)) {
          // With edges 0, 100, 350, 400 and a padding of 90, a cell in column 1 that spans two has
          // 400 - 100 - 90 = 210.
          const int room = edges[col + cell->ColSpan()] - edges[col] - padding;
          WriteCell(*cell, *next_classes++, back_color, room);
        }
      }
      out_ << "</tr>\n";
    }
  }

  void WriteCell(const TKXTableCellData& cell, TCellClasses classes, TAlphaColor back_color,
                 int room) {
    // Each value is left open and closed by whatever comes next, as in class="c3 b1" rowspan="2".
    // The second class must therefore follow the first directly, and a new attribute has to start
    // with the closing quote.
    out_ << "<td class=\"c" << classes.Box;
    if (classes.Background != TCellClasses::kNone) out_ << " b" << classes.Background;
    if (cell.RowSpan() > 1) out_ << "\" rowspan=\"" << cell.RowSpan();
    if (cell.ColSpan() > 1) out_ << "\" colspan=\"" << cell.ColSpan();
    if (cell.Color != kNoColor) {
      out_ << R"(" style="background-color:)" << CssColor(cell.Color, cell.Opacity);
      // Passed on to the content, so that it is written against the color that really lies behind
      // it, even where this one is partly transparent.
      back_color = BlendOver(cell.Color, cell.Opacity, back_color);
    }
    if (!cell.Format->Hint.empty()) {
      out_ << "\" title=\"";
      WriteEscaped(out_, cell.Format->Hint);
    }
    out_ << "\">";
    // Gives an empty cell a line, so it does not collapse.
    if (cell.GetItemCount() == 0) out_ << "<br>";
    WriteBlocks(cell, back_color, room);
    out_ << "</td>";
  }

  const TKanthexKXData& document_;
  const TKXStyle& style_;
  // Declared before paragraphs_, which is constructed with it and writes to the same buffer, so
  // the pieces come out in order.
  TOutputBuffer out_;
  TParagraphMarkup paragraphs_;
  TTableClassMap tables_;
};

}  // namespace

void WriteHtml(const TKanthexKXData& document, TStream& stream) {
  THtmlWriter(document, stream).Write();
}

}  // namespace quillmark
