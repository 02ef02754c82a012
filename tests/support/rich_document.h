/*
 * Builds a sample document step by step through one shared builder. A step sets the builder's
 * state, such as text style, paragraph number, link target or hint, adds its content and puts the
 * state back, so the next step starts plain. FillRichDocument sets the units and the page first
 * and then runs the steps in order; AddEveryListFormat and ListTypesOf stand apart from it, for
 * tests of list formats.
 */
#pragma once

#include "quillmark/platform/document/document_builder.h"
#include "quillmark/platform/document/items/graphic_item.h"
#include "quillmark/platform/document/styles/list_formats.h"
#include "quillmark/platform/graphics/bitmap.h"
#include "tests/support/document_description.h"

namespace quillmark {
namespace rich_document {

inline void AddStyled(TKXDocumentBuilder& builder, std::u16string_view text,
                      const TFontInfo& font = {}) {
  // An equal style is reused, so repeated fonts do not fill the table of styles. Number 0 is put
  // back afterwards, for content that is added to the builder directly.
  builder.StyleNo = builder.Data().GetStyle().TextStyles.FindOrAdd(font);
  builder.AddText(text);
  builder.StyleNo = 0;
}

// The paragraph's look is given when it ends, after its text was added.
inline void EndParagraph(TKXDocumentBuilder& builder, const TParaInfo& para = {}) {
  builder.SetParaNo(builder.Data().GetStyle().ParaStyles.FindOrAdd(para));
  builder.EndParagraph();
  builder.SetParaNo(0);
}

inline void AddTexts(TKXDocumentBuilder& builder) {
  // The link to "#top" in AddLinks leads here.
  builder.AddBookmark(u"top");
  AddStyled(builder, u"Annual report",
            {.FontName = u"Times New Roman", .Size = 20, .Bold = true, .Color = 0xFF1F3864});
  EndParagraph(builder, {.Alignment = kxaCenter, .SpaceBefore = 120, .SpaceAfter = 240});

  AddStyled(builder, u"Plain, ");
  AddStyled(builder, u"italic, ", {.Italic = true});
  AddStyled(builder, u"underlined, ", {.Underline = true});
  AddStyled(builder, u"struck, ", {.StrikeOut = true});
  AddStyled(builder, u"marked", {.Size = 10.5, .BackColor = 0xFFFFE699});
  AddStyled(builder, u" H");
  AddStyled(builder, u"2", {.Script = kxssSubscript});
  AddStyled(builder, u"O m");
  AddStyled(builder, u"3", {.Script = kxssSuperscript});
  // Stays in force for all that is added until it is cleared again.
  builder.Hidden = true;
  AddStyled(builder, u"unseen");
  builder.Hidden = false;
  // Holds what a format may have to escape or could lose: markup signs, a literal "&amp;", quotes,
  // braces, a backslash, runs of spaces and one at the end, several scripts, a character that
  // takes two UTF-16 units, and a no-break space.
  AddStyled(builder, u"\n  <a> &amp; \"{Name}\" \\  Grüße, Привет, 日本, 😀, a\u00A0b ");
  EndParagraph(builder, {.Alignment = kxaJustify,
                         .FirstIndent = 300,
                         .LeftIndent = 600,
                         .RightIndent = 450,
                         .LineSpacing = 150});
  // Ends a paragraph to which nothing was added, so the document has an empty one.
  EndParagraph(builder);

  AddStyled(builder, u"Lines of an exact pitch");
  EndParagraph(builder, {.LineRule = kxlrExactly, .LineHeight = 300});

  AddStyled(builder, u"Left\tmiddle\tright");
  // The two tab characters in the text use these two stops in turn.
  EndParagraph(builder, {.Tabs = {{4500, kxtaCenter}, {9000, kxtaRight, kxtlDot}}});
}

inline void AddLinks(TKXDocumentBuilder& builder) {
  const TFontInfo link = {.Underline = true, .Color = 0xFF0563C1, .IsLink = true};
  builder.LinkTarget = u"https://example.org/?a=1&b=2";
  builder.Hint = u"Our \"site\"";
  AddStyled(builder, u"Web", link);
  builder.LinkTarget.clear();
  // This hint belongs to text that is no link, so a description leaves it out when Hints is off.
  builder.Hint = u"A hint";
  AddStyled(builder, u" and ");
  builder.Hint.clear();
  builder.LinkTarget = u"#top";
  AddStyled(builder, u"top", link);
  // Cleared before the paragraph ends, or the text of the next step would become part of the link.
  builder.LinkTarget.clear();
  EndParagraph(builder, {.Alignment = kxaRight});
}

inline void AddLists(TKXDocumentBuilder& builder) {
  TKXListInfos& lists = builder.Data().GetStyle().ListStyles;
  // A level gives its type, label, first number, left indent and first-line indent. A label can
  // name the numbers of higher levels: "%1.%2)" shows 1.a) for the first item below 1.
  const int numbers = lists.Add({{{kxltDecimal, u"%1.", 1, 720, -360},
                                  {kxltLowerAlpha, u"%1.%2)", 1, 1440, -480},
                                  {kxltUpperRoman, u"%3.", 4, 2160, -360}}});
  const int bullets = lists.Add({{{kxltBullet, u"•", 1, 720, -360}}});
  const auto add = [&](int list_no, int level, std::u16string_view text) -> TKXMarkerItemInfo& {
    TKXMarkerItemInfo& marker = builder.SetMarker(list_no, level);
    AddStyled(builder, text);
    EndParagraph(builder);
    return marker;
  };
  // The texts say which number is due: 1., 1.a), 1.b), then IV. as the third level starts at 4,
  // and 2. again on the first level.
  add(numbers, 0, u"One");
  add(numbers, 1, u"One a");
  add(numbers, 1, u"One b");
  add(numbers, 2, u"Four");
  add(numbers, 0, u"Two");
  add(bullets, 0, u"Bullet");
  // Goes on in the same list after a bullet from another one, so the count has to survive the
  // interruption.
  add(numbers, 0, u"Three, after a break");
  // The marker is changed after its paragraph was added. It restarts the count at 7, and the next
  // item must follow with 8.
  TKXMarkerItemInfo& restart = add(numbers, 0, u"Seven");
  restart.UseStartFrom = true;
  restart.StartFrom = 7;
  add(numbers, 0, u"Eight");
}

/// An item of each format of lists, each in a list of its own that starts at 12, and a label that
/// shows no number.
inline void AddEveryListFormat(TKXDocumentBuilder& builder) {
  for (const TKXListFormat& format : ListFormats()) {
    const TKXUnicodeString text = format.Type == kxltNone ? u"Schedule" : u"%1.";
    builder.SetMarker(
        builder.Data().GetStyle().ListStyles.Add({{{format.Type, text, 12, 720, -360}}}), 0);
    // The item's text is the name of its format, widened character by character, which suits ASCII
    // names.
    AddStyled(builder, TKXUnicodeString(format.DocXName.begin(), format.DocXName.end()));
    EndParagraph(builder);
  }
}

/// The type of each marker's level, in reading order.
inline std::vector<TKXListType> ListTypesOf(const TKanthexKXData& document) {
  std::vector<TKXListType> types;
  // Looks at the document's own items; markers inside table cells are not visited.
  for (int item_no = 0; item_no < document.GetItemCount(); ++item_no) {
    if (const auto* marker = document.GetItem(item_no).As<TKXMarkerItemInfo>()) {
      types.push_back(document.Style.ListStyles[marker->ListNo].Level(marker->ListLevel).ListType);
    }
  }
  return types;
}

inline void AddPictures(TKXDocumentBuilder& builder) {
  // The same picture is added twice, once as it is and once with all its box settings. The second
  // is shown at 900 by 600 twips, so its 2:1 shape is stretched to 3:2.
  const TKXGraphicFM picture = TBitmap(16, 8, 0xFF2E75B6).ToPicture();
  builder.AddPageBreak();
  AddStyled(builder, u"Pictures ");
  builder.AddItem(std::make_unique<TKXGraphicItemInfo>(picture));
  auto& boxed = builder.AddItem(std::make_unique<TKXGraphicItemInfo>(picture));
  boxed.ImageWidth = 900;
  boxed.ImageHeight = 600;
  boxed.Alt = u"A <blue> box";
  boxed.VAlign = kxvaAbsMiddle;
  boxed.Spacing = 45;
  boxed.OuterHSpacing = 90;
  boxed.OuterVSpacing = 30;
  boxed.BorderWidth = 30;
  boxed.BorderColor = 0xFFC00000;
  boxed.BackgroundColor = 0xFFFFE699;
  EndParagraph(builder);
}

inline TKXTableItemInfo& AddTable(TKXDocumentBuilder& builder, int rows, int cols, int col_width) {
  auto& table = builder.AddItem(std::make_unique<TKXTableItemInfo>(rows, cols));
  // The table's width is the sum of its columns: 3 of 2400 make 7200.
  table.BestWidth = {cols * col_width};
  table.CellHPadding = 90;
  table.CellVPadding = 45;
  table.CellBorder = {15, 0xFF808080};
  table.ForEachCell(
      [&](TKXTableCellData& cell, int, int) { cell.Format.Edit().BestWidth = {col_width}; });
  return table;
}

inline void AddTables(TKXDocumentBuilder& builder) {
  // Set before the table is added and not when a paragraph ends, because the table item takes the
  // number in force at that moment.
  builder.SetParaNo(builder.Data().GetStyle().ParaStyles.FindOrAdd({.Alignment = kxaCenter}));
  TKXTableItemInfo& table = AddTable(builder, 3, 3, 2400);
  builder.SetParaNo(0);
  // The numbers are row, column, rows and columns: this joins the first two cells of the top row,
  // the next call the lower two of the first column.
  table.MergeCells({0, 0, 1, 2});
  table.MergeCells({1, 0, 2, 1});
  table.Cell(0, 0).SetText(u"Wide");
  // Two columns of 2400, as the merged cell spans both.
  table.Cell(0, 0).Format.Edit().BestWidth = {4800};
  table.Cell(0, 0).Color = 0xFFD9E2F3;
  table.Cell(0, 2).SetText(u"Translucent");
  table.Cell(0, 2).Color = 0xFFFF0000;
  table.Cell(0, 2).Opacity = 40'000;
  // Column 1 is skipped, as the merged cell covers it in this row.
  for (const int col : {0, 2}) table.Cell(0, col).Format.Edit().BestHeight = 600;
  table.Cell(1, 0).SetText(u"Tall");
  table.Cell(1, 0).Format.Edit().VAlign = kxcvMiddle;
  table.Cell(1, 1).SetText(u"Two\nparagraphs");
  table.Cell(1, 1).Format.Edit().Hint = u"A cell's hint";
  // Overrides the table's border on one side of one cell; the other sides keep what the table
  // gives.
  table.Cell(1, 2).Format.Edit().Borders[kxsdRight] = kNoBorder;
  table.Cell(2, 2).SetText(u"Ruled");
  table.Cell(2, 2).Format.Edit().VAlign = kxcvBottom;
  table.Cell(2, 2).Format.Edit().Borders[kxsdBottom] = TKXBorder{45, 0xFFC00000};

  // Emptied first, so that the nested table is the first thing in the cell. Its two columns of 900
  // fit into the 2400 of the outer one.
  table.Cell(2, 1).Clear();
  TKXDocumentBuilder inner(table.Cell(2, 1));
  TKXTableItemInfo& nested = AddTable(inner, 1, 2, 900);
  nested.Cell(0, 0).SetText(u"In");
  nested.Cell(0, 1).SetText(u"side");
  AddStyled(inner, u"Below");
  EndParagraph(inner);

  AddStyled(builder, u"The end");
  EndParagraph(builder);
}

}  // namespace rich_document

/// Fills a new document with some of everything that the model holds. It is in twips, and all its
/// lengths are whole pixels.
inline void FillRichDocument(TKanthexKXData& document) {
  // Comes before the builder and the steps, since they add their styles to this one and give all
  // lengths in twips.
  document.Style = TKXStyle(kxsuTwips);
  document.Page = {.Width = 215.9, .Height = 279.4, .LeftMargin = 25.4, .TopMargin = 12.7};
  TKXDocumentBuilder builder(document);
  rich_document::AddTexts(builder);
  rich_document::AddLinks(builder);
  rich_document::AddLists(builder);
  rich_document::AddPictures(builder);
  rich_document::AddTables(builder);
}

}  // namespace quillmark
