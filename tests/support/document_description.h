/*
 * Turns a document into text in one pass: the constructor writes everything to a stream, and Text
 * returns what was gathered. Items walks a list of items, hands tables to Table and the rest to
 * Inline; Table calls Items again for what a cell holds, so nested tables come out with a deeper
 * indent. The small writers drop values that equal their defaults, so a line names what is special
 * about its item. The list counter moves on with each marker, so the walk has to meet markers in
 * document order and once.
 */
#pragma once

#include <sstream>
#include <string>

#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/document/list_counter.h"
#include "quillmark/platform/document/paragraph_direction.h"
#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {

/// What a description tells besides the rest. Clear what a format cannot carry.
struct TDescribed {
  bool Page = true;
  bool Hints = true;         ///< Of cells, and of items that are no links.
  bool Opacity = true;       ///< Without it, colors are told as they look on white.
  bool PictureBoxes = true;  ///< Alignment, spacing, border and background.
  bool TabStops = true;
  bool Widths = true;  ///< Of tables and cells.
};

/// Tells a document as text, a line to a paragraph, item, table or cell, with styles resolved,
/// lengths in twips and defaults left out. Documents that look the same are told the same.
class TDocumentDescriber {
 public:
  // The body does all the work, so a finished describer has its text ready. It keeps a reference
  // to the document's style, not a copy, and the document must outlive it.
  TDocumentDescriber(const TKanthexKXData& document, TDescribed described)
      : style_(document.Style), described_(described), counter_(style_) {
    if (described.Page) Page(document.Page);
    Items(document, "");
  }

  std::string Text() const { return out_.str(); }

 private:
  void Flag(const char* name, bool set) {
    if (set) out_ << ' ' << name;
  }
  // Zero counts as the default and is left out; other lengths are converted from the style's own
  // units, so documents kept in different units can be compared.
  void Length(const char* name, TKXStyleLength length) {
    if (length != 0) out_ << ' ' << name << '=' << style_.GetAsTwips(length);
  }
  void String(const char* name, std::u16string_view text) {
    if (!text.empty()) out_ << ' ' << name << "='" << ToUtf8(text) << '\'';
  }
  void Color(const char* name, TAlphaColor color, TKXOpacity opacity = kOpaque) {
    if (color == kNoColor) return;
    // The color's own alpha and the opacity multiply on a scale where 255 is solid: alpha 128 with
    // a physical opacity of 102 gives 128 * 102 / 255 = 51.
    const int alpha = AlphaOf(color) * GetPhysicalOpacity(opacity) / 255;
    // The blend gets the untouched color and opacity, not the product above, or the opacity would
    // count twice.
    color = described_.Opacity ? WithAlpha(color, alpha) : BlendOver(color, opacity);
    // A solid color loses its alpha byte, so 0xFF1F3864 is told as 1F3864. A translucent one keeps
    // it in front of the six digits.
    out_ << ' ' << name << '='
         << ToUtf8(KXIntToHexW(AlphaOf(color) == 255 ? WithAlpha(color, 0) : color, 6));
  }
  void Width(TKXBestWidth width) {
    if (!described_.Widths || width.IsAuto()) return;
    // A percentage is written as it stands, because it is no length and must not go through the
    // conversion to twips.
    if (width.IsPercent) {
      out_ << " width=" << width.Value << '%';
    } else {
      Length("width", width.Value);
    }
  }

  // Page sizes are kept in millimeters, unlike the lengths of styles: 215.9 / 25.4 * 1440 gives
  // 12240.
  static int Twips(double millimeters) {
    return RoundToInt(millimeters / kMillimetersPerInch * kTwipsPerInch);
  }

  void Page(const TKXPageSetup& page) {
    out_ << "page";
    // These six are written without names and even when zero, since their place in the line tells
    // which is which.
    for (const double millimeters : {page.Width, page.Height, page.LeftMargin, page.TopMargin,
                                     page.RightMargin, page.BottomMargin}) {
      out_ << ' ' << Twips(millimeters);
    }
    const std::pair<const char*, double> kOptional[] = {{"header", page.HeaderMargin},
                                                        {"footer", page.FooterMargin},
                                                        {"header-reach", page.HeaderReach},
                                                        {"line-pitch", page.LinePitch}};
    for (const auto& [name, millimeters] : kOptional) {
      if (millimeters != 0) out_ << ' ' << name << '=' << Twips(millimeters);
    }
    out_ << '\n';
  }

  void Font(const TFontInfo& font) {
    // Compares with a default-made TFontInfo, so a changed default there changes which fonts and
    // sizes are told.
    if (font.FontName != TFontInfo().FontName) String("font", font.FontName);
    if (font.Size != TFontInfo().Size) out_ << " size=" << font.Size;
    Flag("bold", font.Bold);
    Flag("italic", font.Italic);
    Flag("underline", font.Underline);
    Flag("strike", font.StrikeOut);
    Flag("sub", font.Script == kxssSubscript);
    Flag("super", font.Script == kxssSuperscript);
    if (font.Color != kBlack) Color("color", font.Color);
    Color("back", font.BackColor);
  }

  /// `of_text` is the direction that the paragraph's text alone gives it.
  void Paragraph(const TCustomKXItemInfo& first, TKXParaDirection of_text = kxpdFromText) {
    // The whole paragraph takes its look from its first item, which carries the paragraph's style
    // number and the page break.
    const TParaInfo& para = style_.ParaStyles[first.ParaNo];
    Flag("new-page", first.PageBreakBefore);
    Direction(para.Direction, of_text);
    Flag("center", para.Alignment == kxaCenter);
    Flag("right", para.Alignment == kxaRight);
    Flag("justify", para.Alignment == kxaJustify);
    // In a list item the indents of the list level count, and Marker writes them. Telling the
    // paragraph's own as well would make documents differ that look the same.
    if (first.Kind() != TKXItemKind::kMarker) {
      Length("left", para.LeftIndent);
      Length("first", para.FirstIndent);
    }
    Length("right", para.RightIndent);
    Length("before", para.SpaceBefore);
    Length("after", para.SpaceAfter);
    if (para.LineSpacing != 100) out_ << " lines=" << para.LineSpacing << '%';
    if (para.LineRule == kxlrAtLeast) Length("line-at-least", para.LineHeight);
    if (para.LineRule == kxlrExactly) Length("line-exactly", para.LineHeight);
    // Leaves the method, so anything that does not concern tabs belongs above this line.
    if (!described_.TabStops) return;
    // Both arrays are indexed by enum values and must keep the order of the enums.
    constexpr const char* kTabNames[] = {"tab", "center-tab", "right-tab"};
    constexpr const char* kLeaders[] = {
        "", "/dots", "/hyphens", "/line", "/thick-line", "/middle-dots", "/equal-signs"};
    for (const TKXTabStop& tab : para.Tabs) {
      // The leader follows without a space: stops at 4500, centered, and at 9000, right with dots,
      // give " center-tab=4500 right-tab=9000/dots".
      Length(kTabNames[tab.Align], tab.Position);
      out_ << kLeaders[tab.Leader];
    }
  }

  /// As it looks: a paragraph that runs as its first letter does says nothing of it.
  void Direction(TKXParaDirection stated, TKXParaDirection of_text) {
    // A stated direction wins over that of the text. Left-to-right is told just where it overrules
    // right-to-left text; a table passes no text direction, so it can show nothing but "rtl".
    const TKXParaDirection shown = stated == kxpdFromText ? of_text : stated;
    Flag("rtl", shown == kxpdRightToLeft);
    Flag("ltr", shown == kxpdLeftToRight && of_text == kxpdRightToLeft);
  }

  void Marker(const TKXMarkerItemInfo& marker) {
    const TKXListLevel& level = style_.ListStyles[marker.ListNo].Level(marker.ListLevel);
    // Next advances the count, so calling it twice for one marker would shift the numbers after
    // it.
    out_ << "marker '" << ToUtf8(counter_.Next(marker).Text) << "' level=" << marker.ListLevel;
    Length("left", level.LeftIndent);
    Length("first", level.FirstIndent);
  }

  void Picture(const TKXRectItemInfo& item) {
    // The exported size is in pixels; at 96 to the inch, one pixel is 15 twips. The picture's own
    // width and height are written unscaled.
    constexpr float kTwipsPerPixel = float{kTwipsPerInch} / kStandardPixelsPerInch;
    const TKXExportPicture exported = item.GetExportPicture(style_, kWhite);
    out_ << "picture " << exported.Picture.Extension() << ' ' << exported.Picture.Width() << 'x'
         << exported.Picture.Height()
         << " shown=" << RoundToInt(exported.Size.Width * kTwipsPerPixel) << 'x'
         << RoundToInt(exported.Size.Height * kTwipsPerPixel);
    String("alt", item.Alt);
    // The alternative text comes before this exit, so it is told even for formats that carry no
    // boxes.
    if (!described_.PictureBoxes) return;
    constexpr const char* kAligns[] = {"",           "middle", "top",  "bottom",
                                       "abs-middle", "left",   "right"};
    Flag(kAligns[item.VAlign], item.VAlign != kxvaBaseline);
    Length("spacing", item.Spacing);
    Length("h-space", item.OuterHSpacing);
    Length("v-space", item.OuterVSpacing);
    if (item.HasBorder()) Border("border", {item.BorderWidth, item.BorderColor});
    Color("back", item.BackgroundColor);
  }

  // The color follows the width and is left out when black: a gray left border reads " L=15
  // in=808080".
  void Border(const char* name, TKXBorder border) {
    if (!border.IsVisible()) return;
    Length(name, border.Width);
    if (border.Color != kBlack) Color("in", border.Color);
  }

  void Cell(const TKXTableItemInfo& table, int row, int col) {
    const TKXTableCellData& cell = table.Cell(row, col);
    out_ << "cell " << row << ',' << col;
    if (cell.RowSpan() > 1) out_ << " rows=" << cell.RowSpan();
    if (cell.ColSpan() > 1) out_ << " cols=" << cell.ColSpan();
    Width(cell.Format->BestWidth);
    Length("height", cell.Format->BestHeight);
    Flag("middle", cell.Format->VAlign == kxcvMiddle);
    Flag("bottom", cell.Format->VAlign == kxcvBottom);
    Color("color", cell.Color, cell.Opacity);
    constexpr const char* kSides[] = {"L", "T", "R", "B"};
    // Asks the table and not the cell's format, because a border can come from the table's
    // CellBorder as well as from the cell.
    for (const TKXSide side : kAllSides) Border(kSides[side], table.GetCellBorder(row, col, side));
    if (described_.Hints) String("hint", cell.Format->Hint);
  }

  void Table(const TKXTableItemInfo& table, const std::string& indent) {
    out_ << indent << "table " << table.GetRowCount() << 'x' << table.GetColCount();
    Width(table.BestWidth);
    Length("h-padding", table.CellHPadding);
    Length("v-padding", table.CellVPadding);
    // A table has a paragraph style of its own, so its alignment stands on the table's line.
    Paragraph(table);
    out_ << '\n';
    table.ForEachCell([&](const TKXTableCellData& cell, int row, int col) {
      out_ << indent << "  ";
      Cell(table, row, col);
      out_ << '\n';
      // Contents are set two spaces deeper than the cell's own line; an empty cell has that line
      // alone.
      if (!cell.IsEmpty()) Items(cell, indent + "    ");
    });
  }

  void Inline(const TCustomKXItemInfo& item) {
    if (const auto* text = item.As<TKXTextItemInfo>()) {
      out_ << '\'' << ToUtf8(text->Text) << '\'';
      Font(style_.TextStyles[text->StyleNo]);
    } else if (const auto* marker = item.As<TKXMarkerItemInfo>()) {
      Marker(*marker);
    } else if (const auto* rect = item.As<TKXRectItemInfo>()) {
      Picture(*rect);
    } else {
      // Tables never get here, as Items takes them first. What is no text, marker or picture is
      // told as a tab.
      out_ << "tab";
    }
    Flag("hidden", item.Hidden);
    String("link", item.Strings->LinkTarget);
    String("bookmark", item.Strings->Bookmark);
    // The hint of a link is told even with Hints off, which covers other items.
    if (described_.Hints || !item.Strings->LinkTarget.empty()) String("hint", item.Strings->Hint);
  }

  void Items(const TCustomKXData& data, const std::string& indent) {
    for (int item_no = 0; item_no < data.GetItemCount(); ++item_no) {
      const TCustomKXItemInfo& item = data.GetItem(item_no);
      if (const auto* table = item.As<TKXTableItemInfo>()) {
        Table(*table, indent);
        continue;
      }
      if (data.IsParaStart(item_no)) {
        out_ << indent << "paragraph";
        // The direction is sought in the text of the whole paragraph, up to its end, not just in
        // the first item.
        Paragraph(item, DirectionOfText(data, item_no, data.ParagraphEnd(item_no)));
        out_ << '\n';
      } else if (item.Start == kxisLineBreak) {
        out_ << indent << "  line break\n";
      }
      out_ << indent << "  ";
      Inline(item);
      out_ << '\n';
    }
  }

  // Must stay declared before counter_, which is built from it; members are initialized in order
  // of declaration.
  const TKXStyle& style_;
  TDescribed described_;
  TKXListCounter counter_;
  std::ostringstream out_;
};

/// `EXPECT_EQ` shows the lines in which two descriptions differ.
inline std::string Describe(const TKanthexKXData& document, TDescribed described = {}) {
  return TDocumentDescriber(document, described).Text();
}

}  // namespace quillmark
