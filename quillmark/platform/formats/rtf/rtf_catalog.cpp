/*
 * Walks the document once in the constructor and numbers its fonts, colors and lists, while it
 * builds the codes of the styles in use. The font and color tables grow as text in step with the
 * numbers, so an entry's place matches its number. What follows is const lookup: `WriteTables`
 * puts out the header, and the other public methods supply codes that refer to it. List markers
 * are known by their address, so the document must stay alive and unchanged as long as the catalog
 * is used.
 */
#include "quillmark/platform/formats/rtf/rtf_catalog.h"

#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/document/styles/list_formats.h"
#include "quillmark/platform/formats/cell_color.h"
#include "quillmark/platform/formats/rtf/rtf_codes.h"
#include "quillmark/platform/formats/rtf/rtf_numbers.h"
#include "quillmark/platform/formats/twips.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark::rtf {
namespace {

// What word processors take.
constexpr int kLargestHalfPoints = 3'276;
constexpr int kWidestLineSpacing = 10'000;
constexpr int kWidestBorder = 255;
constexpr std::size_t kLongestMarkerFormat = 100;

int LevelOf(const TKXMarkerItemInfo& marker) {
  return std::clamp(marker.ListLevel, 0, kMaxListLevels - 1);
}

std::string CodesOfParagraph(const TParaInfo& para, const TKXStyle& style) {
  constexpr std::string_view kTabAlignments[] = {"", "\\tqc", "\\tqr"};
  constexpr std::string_view kTabLeaders[] = {
      "", "\\tldot", "\\tlhyph", "\\tlul", "\\tlth", "\\tlmdot", "\\tleq"};  // By `TKXTabLeader`.
  std::string codes;
  const auto add = [&](std::string_view name, int twips) {
    if (twips != 0) codes += Word(name, twips);
  };
  add("\\fi", OffsetInTwips(style, para.FirstIndent));
  add("\\li", OffsetInTwips(style, para.LeftIndent));
  add("\\ri", OffsetInTwips(style, para.RightIndent));
  add("\\sb", SizeInTwips(style, para.SpaceBefore));
  add("\\sa", SizeInTwips(style, para.SpaceAfter));
  if (para.LineRule != kxlrMultiple && para.LineHeight > 0) {
    // RTF reads a negative `\sl` as an exact height and a positive one as a minimum. Zero would
    // mean automatic spacing, hence at least 1.
    const int twips = std::max(SizeInTwips(style, para.LineHeight), 1);
    codes += Word("\\sl", para.LineRule == kxlrExactly ? -twips : twips) + "\\slmult0";
  } else if (para.LineSpacing != 100) {
    // 150 percent gives one and a half times `kSingleLineSpacing`; `\slmult1` marks it as a
    // multiple of single spacing.
    const int percent = std::clamp(para.LineSpacing, 1, kWidestLineSpacing);
    codes += Word("\\sl", RoundToInt(percent / 100.0 * kSingleLineSpacing)) + "\\slmult1";
  }
  for (const TKXTabStop& tab : para.Tabs) {
    // The alignment and leader apply to the `\tx` that follows them, so they have to precede it.
    codes += kTabAlignments[tab.Align];
    codes += kTabLeaders[tab.Leader];
    codes += Word("\\tx", SizeInTwips(style, tab.Position));
  }
  return codes;
}

/// Ahead of the rest, as they always were.
std::string_view AlignmentCode(TKXAlignment alignment, TKXParaDirection direction) {
  constexpr std::string_view kAlignments[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
  return kAlignments[AlignmentOnPage(alignment, direction == kxpdRightToLeft)];
}

std::string IndentCodes(const TKXListLevel& level, const TKXStyle& style) {
  return Word("\\fi", OffsetInTwips(style, level.FirstIndent)) +
         Word("\\li", OffsetInTwips(style, level.LeftIndent));
}

std::string HexEscape(std::size_t byte) { return "\\'" + ToUtf8(KXIntToHexW(byte, 2)); }

/// A marker's text begins with its length, and has a level's index in place of its number. A second
/// text tells where those are.
std::string LevelTextCodes(std::u16string_view format) {
  // The cut keeps the length within the two hex digits of an escape.
  format = format.substr(0, kLongestMarkerFormat);
  std::string text;
  std::string places;
  std::size_t length = 0;
  for (; !format.empty(); format.remove_prefix(1)) {
    ++length;
    // The format `%1.%2)` gives length 4, the text `\'00.\'01)` and the places `\'01\'03`. A
    // percent sign without a digit from 1 to 9 after it is plain text.
    if (format.size() > 1 && format[0] == u'%' && format[1] >= u'1' && format[1] <= u'9') {
      format.remove_prefix(1);
      text += HexEscape(format[0] - u'1');
      places += HexEscape(length);
    } else {
      text += format[0] == u';' ? HexEscape(';') : Escaped(format.substr(0, 1));
    }
  }
  return "{\\leveltext" + HexEscape(length) + text + ";}{\\levelnumbers" + places + ";}";
}

}  // namespace

TCatalog::TCatalog(const TKanthexKXData& document)
    : style_(document.Style),
      text_codes_(style_.TextStyles.Count()),
      paragraph_codes_(style_.ParaStyles.Count()),
      counter_(style_) {
  // Style 0 is collected even if no item uses it, and its font gets number 0.
  CollectTextStyle(0);
  paragraph_codes_[0] = CodesOfParagraph(style_.ParaStyles[0], style_);
  Collect(document, kWhite);
}

void TCatalog::Collect(const TCustomKXData& data, TAlphaColor behind) {
  for (int item_no = 0; item_no < data.GetItemCount(); ++item_no) {
    const TCustomKXItemInfo& item = data.GetItem(item_no);
    std::optional<std::string>& codes = paragraph_codes_[item.ParaNo];
    // The optional tells unused styles apart from used ones whose codes are an empty string, as
    // for a paragraph without indents, spacing or tabs.
    if (!codes) codes = CodesOfParagraph(style_.ParaStyles[item.ParaNo], style_);

    if (item.Kind() == TKXItemKind::kText) {
      CollectTextStyle(item.StyleNo);
    } else if (const auto* tab = item.As<TKXTabItemInfo>()) {
      CollectTextStyle(tab->TextStyleNo);
    } else if (const auto* marker = item.As<TKXMarkerItemInfo>()) {
      CollectMarker(*marker);
    } else if (const auto* table = item.As<TKXTableItemInfo>()) {
      CollectTable(*table, behind);
    } else if (const auto* rect = item.As<TKXRectItemInfo>(); rect->HasBorder()) {
      AddColor(rect->BorderColor);
    }
  }
}

void TCatalog::WriteParagraphCodes(TOutputBuffer& out, int para_no,
                                   TKXParaDirection direction) const {
  constexpr std::string_view kDirections[] = {"", "\\ltrpar", "\\rtlpar"};
  out << kDirections[direction] << AlignmentCode(style_.ParaStyles[para_no].Alignment, direction);
  if (const std::optional<std::string>& codes = paragraph_codes_[para_no]) out << *codes;
}

void TCatalog::CollectTable(const TKXTableItemInfo& table, TAlphaColor behind) {
  AddColor(table.CellBorder.Color);
  table.ForEachCell([&](const TKXTableCellData& cell, int, int) {
    for (const std::optional<TKXBorder>& border : cell.Format->Borders) {
      if (border) AddColor(border->Color);
    }
    // The cell's color as seen over what lies behind it; cells of tables within this one are
    // blended over the result in turn.
    const TAlphaColor shown = ShownColor(cell, behind);
    if (cell.Color != kNoColor) AddColor(shown);
    Collect(cell, shown);
  });
}

void TCatalog::CollectMarker(const TKXMarkerItemInfo& marker) {
  const TKXListInfo& info = style_.ListStyles[marker.ListNo];
  List& list = lists_[marker.ListNo];
  const bool is_new = list.sequence_number == 0;
  const int level = LevelOf(marker);
  // A marker restarts the levels below its own: after one on level 0, level 1 is back at its
  // `StartFrom`. A new list fills in all levels.
  for (int i = is_new ? 0 : level + 1; i < kMaxListLevels; ++i) {
    if (is_new) list.level_codes[i] = LevelCodes(info.Level(i));
    list.counts[i] = info.Level(i).StartFrom;
  }
  // A number depends on the markers before it, so markers must come here in document order and
  // once each.
  TKXListNumber number = counter_.Next(marker);
  list.counts[level] = number.Value;

  // If a sequence begins on level 1 with a start of 5, a later marker on level 0 would make level
  // 1 begin at 5 again instead of at the style's own start, so a new sequence is needed.
  if (is_new || marker.UseStartFrom || level < sequences_[list.sequence_number - 1].first_level) {
    sequences_.push_back({marker.ListNo, list.counts, level});
    list.sequence_number = static_cast<int>(sequences_.size());
  }
  Sequence& sequence = sequences_[list.sequence_number - 1];
  sequence.deepest_level = std::max(sequence.deepest_level, level);
  markers_[&marker] = {list.sequence_number, std::move(number.Text)};
}

void TCatalog::CollectTextStyle(int style_no) {
  const TFontInfo& font = style_.TextStyles[style_no];
  if (text_codes_[style_no].empty()) text_codes_[style_no] = "\\plain" + FontCodes(font) + ' ';
}

// The first color gets 1, the second 2, and a color met again keeps its number.
int TCatalog::AddColor(TAlphaColor color) {
  // Number 0 is the automatic color.
  const auto [entry, is_new] =
      color_numbers_.try_emplace(color, static_cast<int>(color_numbers_.size()) + 1);
  if (is_new) {
    // An entry of the RTF color table has no alpha, so a translucent color is blended first; the
    // key keeps its alpha.
    const TAlphaColor shown = BlendOver(color, kOpaque);
    color_table_ += Word("\\red", RedOf(shown)) + Word("\\green", GreenOf(shown)) +
                    Word("\\blue", BlueOf(shown)) + ';';
  }
  return entry->second;
}

std::string TCatalog::FontCodes(const TFontInfo& font) {
  const auto [entry, is_new] =
      font_numbers_.try_emplace(font.FontName, static_cast<int>(font_numbers_.size()));
  const std::string font_code = Word("\\f", entry->second);
  if (is_new) {
    // A semicolon ends an entry of the font table, so one within the name becomes a comma.
    font_table_ += '{' + font_code + "\\fnil" +
                   Word("\\fcharset", font.IsSymbolFont() ? kSymbolCharset : 0) + ' ' +
                   Escaped(ReplaceAll(font.FontName, u";", u",")) + ";}";
  }

  // The font, size, weight and slant once for complex scripts, as programs expect them: after
  // `\rtlch`.
  const int half_points = std::clamp(RoundToInt(font.Size * 2.0), 2, kLargestHalfPoints);
  // RTF counts sizes in half points: 10.5 points are written as 21.
  std::string codes = "\\rtlch" + Word("\\af", entry->second) + Word("\\afs", half_points);
  if (font.Bold) codes += "\\ab";
  if (font.Italic) codes += "\\ai";
  codes += "\\ltrch" + font_code + Word("\\fs", half_points);
  if (font.Bold) codes += "\\b";
  if (font.Italic) codes += "\\i";
  if (font.Underline) codes += "\\ul";
  if (font.StrikeOut) codes += "\\strike";
  if (font.Color != kNoColor) codes += Word("\\cf", AddColor(font.Color));
  if (AlphaOf(font.BackColor) != 0) codes += Word("\\chcbpat", AddColor(font.BackColor));
  return codes;
}

std::string TCatalog::LevelCodes(const TKXListLevel& level) {
  // `\b0\i0` stand ahead of the font codes, which mention weight and slant just when they are set.
  // Without them a marker could take over bold or italic from the text around it.
  return Word("\\levelnfc", ListFormatOf(level.ListType).RtfNumber) + "\\leveljc0\\levelfollow0" +
         LevelTextCodes(level.FormatString) + "\\b0\\i0" + FontCodes(level.Font) +
         IndentCodes(level, style_);
}

std::string TCatalog::BorderCodes(const TKXBorder& border) const {
  if (!border.IsVisible()) return "\\brdrnone";
  const int width = std::min(SizeInTwips(style_, border.Width), kWidestBorder);
  // `ColorNumber` throws for a color that was not collected, so a border from a new place must
  // have its color added in `Collect` too.
  return "\\brdrs" + Word("\\brdrw", width) + Word("\\brdrcf", ColorNumber(border.Color));
}

std::string TCatalog::ListCodes(const TKXMarkerItemInfo& marker) const {
  return Word("\\ls", markers_.at(&marker).sequence_number) + Word("\\ilvl", LevelOf(marker)) +
         IndentCodes(style_.ListStyles[marker.ListNo].Level(marker.ListLevel), style_);
}

std::string TCatalog::MarkerText(const TKXMarkerItemInfo& marker) const {
  return "{\\listtext " + Escaped(markers_.at(&marker).text) + "\\tab}";
}

void TCatalog::WriteTables(TOutputBuffer& out) const {
  // The semicolon right after `\colortbl` is the empty entry 0, so the collected colors follow
  // from 1.
  out << "{\\fonttbl" << font_table_ << "}\n{\\colortbl;" << color_table_ << "}\n";
  if (!lists_.empty()) WriteListTables(out);
}

void TCatalog::WriteListTables(TOutputBuffer& out) const {
  out << "{\\*\\listtable\n";
  int count = 0;
  for (const Sequence& sequence : sequences_) {
    const bool is_simple = sequence.deepest_level == 0;
    // The ids count from 1 in the order of `sequences_`, which makes them equal to the sequence
    // numbers that `ListCodes` writes after `\ls`.
    out << "{\\list\\listtemplateid" << ++count << (is_simple ? "\\listsimple1\n" : "\n");
    for (int level = 0; level < (is_simple ? 1 : kMaxListLevels); ++level) {
      out << "{\\listlevel\\levelstartat" << sequence.starts[level]
          << lists_.at(sequence.list_no).level_codes[level] << "}\n";
    }
    out << "\\listid" << count << "}\n";
  }
  out << "}{\\*\\listoverridetable\n";
  // RTF paragraphs refer to a list through an override, so each list gets one of the same number.
  for (int number = 1; number <= count; ++number) {
    out << "{\\listoverride\\listid" << number << "\\listoverridecount0\\ls" << number << "}\n";
  }
  out << "}\n";
}

}  // namespace quillmark::rtf
