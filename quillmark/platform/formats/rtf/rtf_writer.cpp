/*
 * Writes a document as RTF in one pass: the header tables, the page setup, then the content.
 * WriteContent splits its items into paragraphs and tables; WriteTable goes through the rows and
 * calls it again for each cell, so nested tables are handled by recursion. TPlace carries down
 * what depends on the surroundings, such as the depth, the room and the color behind. Two members
 * carry state between calls: style_no_, the text style in force within a paragraph, and
 * wrote_nested_row_, which tells an outer row that its definition has been replaced.
 */
#include "quillmark/platform/formats/rtf/rtf_writer.h"

#include "quillmark/platform/document/links.h"
#include "quillmark/platform/document/paragraph_direction.h"
#include "quillmark/platform/document/styles/symbol_fonts.h"
#include "quillmark/platform/formats/cell_color.h"
#include "quillmark/platform/formats/rtf/rtf_codes.h"
#include "quillmark/platform/formats/rtf/rtf_numbers.h"
#include "quillmark/platform/formats/rtf/rtf_picture_writer.h"
#include "quillmark/platform/formats/rtf/rtf_row_definitions.h"
#include "quillmark/platform/formats/twips.h"

namespace quillmark::rtf {
namespace {

/// Where some content stands.
struct TPlace {
  int Depth = 0;  ///< How many tables lie around it.
  int Room = 0;   ///< In twips.
  TAlphaColor Behind = kWhite;
  bool Hidden = false;

  /// What ends its last paragraph.
  std::string_view EndMark() const {
    // The mark of a cell takes the place of the last \par in it, so the cell gets no extra empty
    // paragraph.
    if (Depth == 0) return "\\par";
    return Depth == 1 ? "\\cell" : "\\nestcell";
  }
};

class TWriter {
 public:
  TWriter(const TKanthexKXData& document, TStream& stream)
      : document_(document), style_(document.Style), catalog_(document), out_(stream) {}

  void Write() {
    const TKXPageSetup page = document_.Page.Printable();
    // Without the last word, word processors widen every run of several spaces.
    out_ << "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\\stshfdbch0\n";
    // The tables come before the content, whose codes refer to fonts and colors by their numbers
    // in them.
    catalog_.WriteTables(out_);
    WritePageSetup(page);
    WriteContent(document_, {.Room = MillimetersToTwips(page.TextWidth())});
    out_ << "}\n";
    out_.Flush();
  }

 private:
  void WritePageSetup(const TKXPageSetup& page) {
    // The file has no header, so its text begins where the header pushed it.
    const std::pair<std::string_view, double> lengths[] = {
        {"\\paperw", page.Width},         {"\\paperh", page.Height},
        {"\\margl", page.LeftMargin},     {"\\margr", page.RightMargin},
        {"\\margt", page.TextTop()},      {"\\margb", page.BottomMargin},
        {"\\headery", page.HeaderMargin}, {"\\footery", page.FooterMargin}};
    for (const auto& [name, length] : lengths) out_ << name << MillimetersToTwips(length);
    if (page.Width > page.Height) out_ << "\\landscape";
    // Default tab stops are half an inch apart, which is 720 twips.
    out_ << "\\deftab" << kTwipsPerInch / 2 << '\n';
  }

  void WriteContent(const TCustomKXData& data, const TPlace& place) {
    const int count = data.GetItemCount();
    // Content without items still needs its end mark, or a cell would be missing from its row.
    if (count == 0) return WriteEmptyParagraph(place);

    const TKXTableItemInfo* table_above = nullptr;
    for (int first = 0, end = 0; first < count; first = end) {
      const auto* table = data.GetItem(first).As<TKXTableItemInfo>();
      // A table that opens a cell gets a spacer in any case. For a cell that holds only tables A
      // and B, the output is spacer, A, spacer, B and a last spacer that carries the cell's mark.
      if (NeedsSpacer(table_above, table, place) || (table && first == 0 && place.Depth > 0)) {
        WriteSpacer(table_above, table, place, "\\par");
      }
      table_above = table;
      // A table is one item, while a paragraph runs on to the next item that starts one.
      end = first + 1;
      if (table) {
        WriteTable(*table, place);
        continue;
      }
      while (end < count && !data.IsParaStart(end)) ++end;
      WriteParagraph(data, first, end, place);
      WriteMark(end == count ? place.EndMark() : "\\par", place);
    }
    // A table cannot carry the end mark itself, so a paragraph has to follow when it comes last.
    if (table_above) WriteSpacer(table_above, nullptr, place, place.EndMark());
  }

  void BeginParagraph(const TPlace& place) {
    out_ << (place.Depth == 0 ? "\\pard" : "\\pard\\intbl");
    // \intbl alone means the first level, so only deeper ones are numbered.
    if (place.Depth > 1) out_ << "\\itap" << place.Depth;
  }

  void WriteMark(std::string_view mark, const TPlace& place) {
    // WriteItem closes its hidden groups before the mark is written, so the mark has to be hidden
    // by itself.
    if (place.Hidden) out_ << "\\v";
    out_ << mark << '\n';
  }

  void WriteEmptyParagraph(const TPlace& place) {
    BeginParagraph(place);
    out_ << catalog_.TextCodes(0);
    WriteMark(place.EndMark(), place);
  }

  void WriteParagraph(const TCustomKXData& data, int first, int end, const TPlace& place) {
    const TCustomKXItemInfo& opening = data.GetItem(first);
    const auto* marker = opening.As<TKXMarkerItemInfo>();
    if (marker) out_ << catalog_.MarkerText(*marker);
    BeginParagraph(place);
    const TKXParaDirection stated = style_.ParaStyles[opening.ParaNo].Direction;
    catalog_.WriteParagraphCodes(out_, opening.ParaNo, DirectionToState(stated, data, first, end));
    if (marker) out_ << catalog_.ListCodes(*marker);
    // Page breaks count only outside tables.
    if (opening.PageBreakBefore && place.Depth == 0) out_ << "\\pagebb";

    // Forgetting the style makes the first item write its codes in full, whatever the marks,
    // spacers or cells before this paragraph have set.
    style_no_ = kNoStyle;
    for (int item_no = first; item_no < end; ++item_no) {
      const TCustomKXItemInfo& item = data.GetItem(item_no);
      SelectStyleFor(item);
      // The first item needs no line break, as the paragraph itself begins a line.
      if (item_no > first && item.Start == kxisLineBreak) out_ << "\\line ";
      WriteItem(item, place);
    }
  }

  /// Outside the groups that `WriteItem` opens, so that the style lasts beyond them.
  void SelectStyleFor(const TCustomKXItemInfo& item) {
    int style_no = item.StyleNo;
    // An item without a text style takes style 0, except a tab, which names the style of its text
    // separately.
    if (style_no < 0) {
      const auto* tab = item.As<TKXTabItemInfo>();
      style_no = tab ? tab->TextStyleNo : 0;
    }
    if (style_no != std::exchange(style_no_, style_no)) out_ << catalog_.TextCodes(style_no);
  }

  void WriteItem(const TCustomKXItemInfo& item, const TPlace& place) {
    const TKXItemStrings& strings = *item.Strings;
    // When IsHarmlessLink turns the target down, the item is written without a field but keeps its
    // content.
    const bool is_link = !strings.LinkTarget.empty() && IsHarmlessLink(strings.LinkTarget);
    const bool is_hidden = item.Hidden || place.Hidden;
    WriteBookmark(strings.Bookmark);
    if (is_link) {
      // The result sits in groups of its own, so the style is stated again inside. The three
      // braces at the end of the method close the inner group, the result and the field.
      out_ << "{\\field{\\*\\fldinst{" << LinkInstruction(strings.LinkTarget, strings.Hint)
           << "}}{\\fldrslt{" << catalog_.TextCodes(style_no_);
    }
    // LibreOffice loses the rest of a paragraph when `\plain` ends a superscript.
    const TKXSubSuperScript script = style_.TextStyles[style_no_].Script;
    // The braces confine \v, \sub and \super to this item, so nothing has to switch them off.
    const bool is_grouped = is_hidden || script != kxssNormal;
    if (is_grouped) out_ << '{';
    if (is_hidden) out_ << "\\v ";
    if (script != kxssNormal) out_ << (script == kxssSubscript ? "\\sub " : "\\super ");

    // An item that is neither text, picture nor tab, such as a list marker, adds nothing here.
    if (const auto* text = item.As<TKXTextItemInfo>()) {
      escaped_.clear();
      AppendText(text->Text, style_.TextStyles[style_no_]);
      out_ << escaped_;
    } else if (const auto* rect = item.As<TKXRectItemInfo>()) {
      WritePicture(*rect, place);
    } else if (item.Kind() == TKXItemKind::kTab) {
      out_ << "\\tab ";
    }

    if (is_grouped) out_ << '}';
    if (is_link) out_ << "}}}";
  }

  /// The codes of a symbol font are symbols of their own, which word processors draw without the
  /// font, as they draw any other text only with it. The font's bytes would be codes, so that
  /// other text is written as characters, spaces too.
  void AppendText(std::u16string_view text, const TFontInfo& font) {
    if (!font.IsSymbolFont()) return AppendEscaped(escaped_, text);
    while (!text.empty()) {
      const auto symbol = std::ranges::find_if(text, IsSymbolCode);
      for (const char16_t c : std::u16string_view(text.begin(), symbol)) {
        if (c >= u' ' && c < 0x7F) {
          escaped_ += "\\u" + std::to_string(c) + '?';
        } else {
          AppendEscaped(escaped_, {&c, 1});
        }
      }
      if (symbol == text.end()) break;
      TKXUnicodeString name = font.FontName;
      // The name stands in quotes within the field instruction, where a quote or backslash of its
      // own would break it up.
      std::erase_if(name, [](char16_t c) { return c == u'"' || c == u'\\'; });
      // LibreOffice draws the field only in another font than the symbol font, such as the first.
      escaped_ += "{\\f0{\\field{\\*\\fldinst SYMBOL " +
                  std::to_string(*symbol - kFirstPrivateSymbol) + " \\\\f \"";
      AppendEscaped(escaped_, name);
      escaped_ += "\"}{\\fldrslt }}}";
      text = {symbol + 1, text.end()};
    }
  }

  void WriteBookmark(std::u16string_view bookmark) {
    if (bookmark.empty()) return;
    const std::string name = BookmarkName(bookmark);
    // Start and end stand together, so the bookmark marks a point, not a range.
    out_ << "{\\*\\bkmkstart " << name << "}{\\*\\bkmkend " << name << '}';
  }

  void WritePicture(const TKXRectItemInfo& item, const TPlace& place) {
    out_ << '{';
    int line = 0;
    if (item.HasBorder()) {
      out_ << "\\chbrdr" << catalog_.BorderCodes({item.BorderWidth, item.BorderColor});
      // The width stays 0 for a picture without a border.
      line = SizeInTwips(style_, item.BorderWidth);
    }
    // As in DocX, the border is also the picture's line, the only one that some programs show.
    pictures_.Write(item.GetExportPicture(style_, place.Behind), item.Alt, line, item.BorderColor);
    out_ << '}';
  }

  int SpaceAfter(const TKXTableItemInfo* table) const {
    return table ? SizeInTwips(style_, style_.ParaStyles[table->ParaNo].SpaceAfter) : 0;
  }
  int SpaceBefore(const TKXTableItemInfo* table) const {
    return table ? SizeInTwips(style_, style_.ParaStyles[table->ParaNo].SpaceBefore) : 0;
  }
  static bool StartsPage(const TKXTableItemInfo* table, const TPlace& place) {
    return table && table->PageBreakBefore && place.Depth == 0;
  }

  bool NeedsSpacer(const TKXTableItemInfo* above, const TKXTableItemInfo* below,
                   const TPlace& place) const {
    // Without a paragraph between them, the rows of two neighbouring tables would run together
    // into one table.
    return (above && below) || SpaceAfter(above) > 0 || SpaceBefore(below) > 0 ||
           StartsPage(below, place) || (below && !below->Strings->Bookmark.empty());
  }

  /// The paragraph that carries what rows cannot, for the tables on its two sides.
  void WriteSpacer(const TKXTableItemInfo* above, const TKXTableItemInfo* below,
                   const TPlace& place, std::string_view mark) {
    const bool starts_page = StartsPage(below, place);
    BeginParagraph(place);
    if (starts_page) out_ << "\\pagebb";
    // The space after the upper table goes above the spacer and the space before the lower one
    // goes below it: 120 and 240 give \sb120\sa240. At the top of a new page the upper table's
    // space is dropped.
    out_ << "\\sb" << (starts_page ? 0 : SpaceAfter(above)) << "\\sa" << SpaceBefore(below)
         << "\\plain\\fs" << kSpacerFontSize;
    // The lower table's bookmark is put here, just before its first row.
    if (below) WriteBookmark(below->Strings->Bookmark);
    WriteMark(mark, place);
  }

  void WriteTable(const TKXTableItemInfo& table, const TPlace& around) {
    if (table.AllCells().IsEmpty()) return;
    TRowDefinitions rows(table, style_, catalog_, around.Room, around.Behind);
    for (int row = 0; row < table.GetRowCount(); ++row) {
      const bool changed = rows.Advance();
      if (around.Depth > 0) {
        WriteCells(table, row, rows, around);
        // A nested row states its properties after its cells, and every time, even if they have
        // not changed. The \nonesttables group gives readers that do not know nested tables a
        // paragraph end instead.
        out_ << "{\\*\\nesttableprops" << rows.Codes() << "\\nestrow}{\\nonesttables\\par}\n";
        wrote_nested_row_ = true;
        continue;
      }
      // A row without a definition has that of the row before it.
      if (std::exchange(wrote_nested_row_, false) || changed) out_ << rows.Codes();
      WriteCells(table, row, rows, around);
      // Nested rows in these cells have brought definitions of their own, so this row's is
      // repeated before \row closes it.
      if (wrote_nested_row_) out_ << rows.Codes();
      out_ << "\\row\n";
    }
  }

  void WriteCells(const TKXTableItemInfo& table, int row, const TRowDefinitions& rows,
                  const TPlace& around) {
    for (int col = 0; col < table.GetColCount();) {
      // Null where a merged cell from another row covers the place; Cell then gives the merged
      // cell, whose span and color still apply.
      const TKXTableCellData* own = table.GetCells(row, col);
      const TKXTableCellData& cell = own ? *own : table.Cell(row, col);
      const TPlace place = {around.Depth + 1, rows.InnerWidth(col, cell.ColSpan()),
                            ShownColor(cell, around.Behind), around.Hidden || table.Hidden};
      if (own) {
        WriteContent(cell, place);
      } else {
        // A covered place has a definition in the row too, so it needs a mark, or the cells behind
        // it would move to the left.
        WriteEmptyParagraph(place);
      }
      // Going on by the column span gives one mark for each \cellx that TRowDefinitions writes.
      col += cell.ColSpan();
    }
  }

  static constexpr int kNoStyle = -1;

  const TKanthexKXData& document_;
  const TKXStyle& style_;
  const TCatalog catalog_;
  TOutputBuffer out_;
  TPictureWriter pictures_{out_};
  // Kept as a member so that its memory is reused from one text to the next.
  std::string escaped_;
  int style_no_ = kNoStyle;
  bool wrote_nested_row_ = false;
};

}  // namespace
}  // namespace quillmark::rtf

namespace quillmark {

void WriteRtf(const TKanthexKXData& document, TStream& stream) {
  rtf::TWriter(document, stream).Write();
}

}  // namespace quillmark
