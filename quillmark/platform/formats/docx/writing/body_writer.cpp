/*
 * Writes the items of a document, or of a table cell, as WordprocessingML paragraphs and tables.
 * `Write` gathers items into paragraphs, hands tables to `WriteDocXTable` together with this
 * writer, and puts spacer paragraphs around tables where the format or the spacing calls for them.
 * Within a paragraph `WriteItem` puts bookmark and link around the run of each item. Bookmark
 * names are remembered across calls, so one writer has to serve the whole document.
 */
#include "quillmark/platform/formats/docx/writing/body_writer.h"

#include "quillmark/platform/document/links.h"
#include "quillmark/platform/document/paragraph_direction.h"
#include "quillmark/platform/document/styles/symbol_fonts.h"
#include "quillmark/platform/formats/docx/vocabulary.h"
#include "quillmark/platform/formats/docx/writing/table_writer.h"

namespace quillmark {
namespace {

bool StartsPage(const TCustomKXData& data, int item_no) {
  // A page break set inside a table cell is dropped.
  return data.GetItem(item_no).PageBreakBefore && data.IsTopLevel();
}

}  // namespace

void TDocXBodyWriter::Write(const TCustomKXData& data, const TDocXSurroundings& around) {
  // The last table whose spacer is still open: what that spacer needs depends on what follows.
  const TKXTableItemInfo* table_above = nullptr;
  bool has_paragraph = false;
  for (int item_no = 0; item_no < data.GetItemCount();) {
    const auto* table = data.GetItem(item_no).As<TKXTableItemInfo>();
    if (!table) {
      // Before a paragraph the spacer may be left out, because the paragraph itself keeps the
      // table apart. The exchange makes sure it is written once.
      if (table_above) WriteSpacer(std::exchange(table_above, nullptr), nullptr, false);
      item_no = WriteParagraph(data, item_no, around);
      has_paragraph = true;
      continue;
    }
    // A table without cells writes nothing and leaves `table_above` as it was, so its neighbors
    // are treated as adjacent.
    if (!table->AllCells().IsEmpty()) {
      // Two tables with nothing between them would run together into one, so here the spacer is
      // required.
      WriteSpacer(table_above, table, table_above != nullptr);
      WriteDocXTable(*table, around, *this);
      table_above = table;
    }
    ++item_no;
  }
  if (table_above) {
    // A table cell has to end with a paragraph, so a table at the end needs one after it even when
    // there is no space to carry.
    WriteSpacer(table_above, nullptr, true);
  } else if (!has_paragraph) {
    // A cell must hold at least one paragraph, even when there are no items to write.
    out_ << "<w:p/>";
  }
}

int TDocXBodyWriter::WriteParagraph(const TCustomKXData& data, int first,
                                    const TDocXSurroundings& around) {
  const int end = first + 1 == data.GetItemCount() ? first + 1 : data.ParagraphEnd(first);
  WriteParagraphStart(data, first, end, around.Hidden);
  for (int item_no = first; item_no < end; ++item_no) {
    const TCustomKXItemInfo& item = data.GetItem(item_no);
    // The first item begins the paragraph itself, so only later ones can stand for a line break.
    if (item_no > first && item.Start == kxisLineBreak) out_ << "<w:r><w:br/></w:r>";
    WriteItem(item, around);
  }
  out_ << "</w:p>";
  return end;
}

void TDocXBodyWriter::WriteParagraphStart(const TCustomKXData& data, int first, int end,
                                          bool hidden) {
  const TCustomKXItemInfo& item = data.GetItem(first);
  const auto* marker = item.As<TKXMarkerItemInfo>();
  const bool starts_page = StartsPage(data, first);
  // An empty line is as high as the paragraph mark.
  const auto* last = data.GetItem(end - 1).As<TKXTextItemInfo>();
  // 0 stands both for style 0 and for a last item that is not empty text. Neither calls for
  // properties on the paragraph mark unless the paragraph is hidden.
  const int mark_style = last && last->Text.empty() ? last->StyleNo : 0;
  const TKXStyle& style = markup_.Style();
  const TKXParaDirection direction =
      DirectionToState(style.ParaStyles[item.ParaNo].Direction, data, first, end);
  // Most of the work is saved when nothing but style and direction matters, as `markup_` then
  // supplies the whole opening.
  if (!marker && !starts_page && mark_style == 0 && !hidden) {
    out_ << markup_.ParagraphStart(item.ParaNo, direction);
    return;
  }

  out_ << "<w:p><w:pPr>";
  // The schema fixes the order inside `w:pPr`: the page break comes before the numbering, and the
  // mark's `w:rPr` after both.
  if (starts_page) out_ << "<w:pageBreakBefore/>";
  if (marker) numbering_.WriteReference(out_, *marker);
  markup_.WriteParagraphProperties(out_, style.ParaStyles[item.ParaNo], direction,
                                   marker != nullptr);
  if (mark_style != 0 || hidden) {
    markup_.WriteRunProperties(out_, style.TextStyles[mark_style], {.Hidden = hidden});
  }
  out_ << "</w:pPr>";
}

void TDocXBodyWriter::WriteSpacer(const TKXTableItemInfo* above, const TKXTableItemInfo* below,
                                  bool required) {
  const TParaInfos& styles = markup_.Style().ParaStyles;
  // The spacer takes its space from both tables: 120 twips after the upper and 240 before the
  // lower one give `w:before` 120 and `w:after` 240.
  const int before = above ? markup_.PositiveTwips(styles[above->ParaNo].SpaceAfter) : 0;
  const int after = below ? markup_.PositiveTwips(styles[below->ParaNo].SpaceBefore) : 0;
  const bool starts_page = below && below->PageBreakBefore && below->GetParentData()->IsTopLevel();
  // A page break needs the spacer even when there is no table above and no space to carry.
  if (!required && !starts_page && before == 0 && after == 0) return;

  out_ << "<w:p><w:pPr>" << TXmlValue{"pStyle", kDocXSpacerStyle};
  if (starts_page) out_ << "<w:pageBreakBefore/>";
  // On a new page the space after the table above has no meaning, so it is left out.
  out_ << "<w:spacing w:before=\"" << (starts_page ? 0 : before) << "\" w:after=\"" << after
       << "\"/></w:pPr></w:p>";
}

void TDocXBodyWriter::WriteItem(const TCustomKXItemInfo& item, const TDocXSurroundings& around) {
  bool in_link = false;
  if (!item.Strings.IsDefault()) {
    // The bookmark is written outside the link, and stays even when the link is refused.
    WriteBookmark(item.Strings->Bookmark);
    in_link = WriteLinkStart(*item.Strings);
  }
  const bool hidden = item.Hidden || around.Hidden;
  if (const auto* text = item.As<TKXTextItemInfo>()) {
    // Empty text makes no run. If it ends the paragraph, its style still reaches the file through
    // the paragraph mark.
    if (const std::u16string_view chars = text->Text; !chars.empty()) {
      WriteRunStart(text->StyleNo, hidden);
      WriteText(chars, markup_.Style().TextStyles[text->StyleNo]);
      out_ << "</w:r>";
    }
  } else if (const auto* tab = item.As<TKXTabItemInfo>()) {
    WriteRunStart(tab->TextStyleNo, hidden);
    out_ << "<w:tab/></w:r>";
  } else if (const auto* rect = item.As<TKXRectItemInfo>()) {
    drawings_.Write(*rect, hidden, around.Color);
  }
  if (in_link) out_ << "</w:hyperlink>";
}

/// The codes of a symbol font are symbols of their own, which word processors draw without the
/// font, as they draw any other text only with it.
void TDocXBodyWriter::WriteText(std::u16string_view chars, const TFontInfo& font) {
  const bool has_symbols = font.IsSymbolFont();
  // Each round writes the text up to the next symbol, then that symbol. In a symbol font "ab", a
  // symbol and "c" become a `w:t`, a `w:sym` and another `w:t`; in other fonts all of it is one
  // `w:t`.
  while (!chars.empty()) {
    const auto symbol = has_symbols ? std::ranges::find_if(chars, IsSymbolCode) : chars.end();
    if (const std::u16string_view text(chars.begin(), symbol); !text.empty()) {
      // Blanks at the ends of a `w:t` are lost unless they are marked as preserved. After a split
      // this also concerns blanks next to a symbol.
      const bool has_outer_blank = text.front() <= u' ' || text.back() <= u' ';
      out_ << (has_outer_blank ? R"(<w:t xml:space="preserve">)" : "<w:t>") << TXmlText{text}
           << "</w:t>";
    }
    if (symbol == chars.end()) break;
    out_ << R"(<w:sym w:font=")" << TXmlText{font.FontName} << R"(" w:char=")"
         << KXIntToHexW(*symbol, 4) << R"("/>)";
    chars = {symbol + 1, chars.end()};
  }
}

void TDocXBodyWriter::WriteRunStart(int style_no, bool hidden) {
  // `RunStart` knows only the style, so a hidden run has its properties written out in full.
  if (hidden) {
    markup_.WriteRunProperties(out_ << "<w:r>", markup_.Style().TextStyles[style_no],
                               {.Hidden = true});
  } else {
    out_ << markup_.RunStart(style_no);
  }
}

void TDocXBodyWriter::WriteBookmark(std::u16string_view name) {
  // Repeated rows repeat their bookmarks, and a name may stand only once.
  if (name.empty() || !bookmarks_.insert(name).second) return;
  // The size after the insertion numbers the bookmarks 1, 2, 3 and so on, and no id comes twice.
  const int id = static_cast<int>(bookmarks_.size());
  out_ << "<w:bookmarkStart w:id=\"" << id << "\" w:name=\"" << TXmlText{name}
       << "\"/><w:bookmarkEnd w:id=\"" << id << "\"/>";
}

bool TDocXBodyWriter::WriteLinkStart(const TKXItemStrings& strings) {
  const std::u16string_view target = Trim(strings.LinkTarget);
  // The result tells `WriteItem` whether there is a link to close. A refused target leaves the
  // item as plain content.
  if (!IsHarmlessLink(target)) return false;
  // "#intro" leads to the bookmark "intro" in the same document; any other target is registered
  // with the resources and referred to by id.
  if (target.starts_with(u'#')) {
    out_ << "<w:hyperlink w:anchor=\"" << TXmlText{target.substr(1)};
  } else {
    out_ << "<w:hyperlink r:id=\"" << TDocXResources::kLinkId << resources_.AddLink(target);
  }
  // The attribute before this is still open, so the tooltip begins by closing its quote, and the
  // line after closes whichever came last.
  if (!strings.Hint.empty()) out_ << "\" w:tooltip=\"" << TXmlText{strings.Hint};
  out_ << "\">";
  return true;
}

}  // namespace quillmark
