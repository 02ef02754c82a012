/*
 * Writes the style sheet of a page: the fixed rules, the page size, then rules for each text,
 * paragraph and list style by its number. The paragraph writer puts the same class names on its
 * elements, so the two must change together. "f" is a font for a whole paragraph and "t" the same
 * font with its decoration for a piece of text, while "p" lays out a paragraph, "l" indents one in
 * a list and "m" shapes its marker. Later rules win over earlier ones of equal weight, so their
 * order matters.
 */
#include "quillmark/platform/formats/html/style_classes.h"

#include "quillmark/platform/document/styles/list_formats.h"
#include "quillmark/platform/formats/html/markup_text.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

// The rule for hidden elements is marked important because the "m" classes set a display of their
// own, which would bring a hidden marker back. The boxes for tab stops reset the indent, which
// they would inherit from the paragraph.
constexpr std::string_view kCommonRules =
    R"(html{background:#fff;-webkit-print-color-adjust:exact;print-color-adjust:exact}
body{margin:0 auto;font:10pt Arial,sans-serif;overflow-wrap:break-word}
p{margin:0;white-space:pre-wrap;tab-size:48px;unicode-bidi:plaintext}
p[dir]{unicode-bidi:isolate}
sub,sup{font-size:.58em;line-height:0}
table{border-collapse:collapse;clear:both;max-width:100%}
td{box-sizing:border-box}
tr{break-inside:avoid}
[hidden]{display:none!important}
.page{page-break-before:always}
.stop{display:inline-block;text-indent:0;text-align:left;tab-size:1}
.at{display:inline-flex;width:0;text-indent:0;white-space:pre}
@media screen{body{padding:32px 16px}.page{margin-top:48px}}
)";

/// What stands in for a font that the reader's machine lacks.
std::string_view GenericFamily(std::u16string_view font_name) {
  // The first clue found decides, so the order counts: "sans" must come before "serif", or a name
  // with both would get a serif font, and "mono" before "sans".
  constexpr std::pair<std::u16string_view, std::string_view> kClues[] = {
      {u"mono", "monospace"},  {u"courier", "monospace"}, {u"consolas", "monospace"},
      {u"sans", "sans-serif"}, {u"serif", "serif"},       {u"times", "serif"},
      {u"georgia", "serif"},   {u"cambria", "serif"},     {u"garamond", "serif"}};
  const TKXUnicodeString name = KXLowerCaseW(font_name);
  for (const auto& [clue, family] : kClues) {
    if (name.find(clue) != TKXUnicodeString::npos) return family;
  }
  return "sans-serif";
}

void WriteFont(const TFontInfo& font, TOutputBuffer& out) {
  // With the arguments in this order, a size that is not a number comes out as the smallest.
  const float size = std::min(std::max(kMinLayoutFontSize, font.Size), kMaxLayoutFontSize);
  out << "font-family:" << CssString(font.FontName) << ',' << GenericFamily(font.FontName)
      << ";font-size:" << CssNumber(size) << "pt;font-weight:" << (font.Bold ? "bold" : "normal")
      << ";font-style:" << (font.Italic ? "italic" : "normal") << ";color:" << CssColor(font.Color);
}

void WriteDecoration(const TFontInfo& font, TOutputBuffer& out) {
  // Both lines go into one declaration, because a second one would replace the first.
  out << "text-decoration:";
  if (font.Underline) out << " underline";
  if (font.StrikeOut) out << " line-through";
  if (!font.Underline && !font.StrikeOut) out << "none";
  if (font.BackColor != kNoColor) out << ";background-color:" << CssColor(font.BackColor);
}

void WriteIndents(TLineStarts starts, TOutputBuffer& out) {
  // The padding holds the later lines and the indent moves the first one relative to them: starts
  // of 20 and 50 give a padding of 50px and an indent of -30px.
  out << "padding-left:" << CssPixels(starts.Others)
      << ";text-indent:" << CssPixels(starts.First - starts.Others);
}

void WritePage(const TKXPageSetup& page, TOutputBuffer& out) {
  const auto length = [](double millimeters) { return CssNumber(millimeters) + "mm"; };
  out << "@page{size:" << length(page.Width) << ' ' << length(page.Height)
      << ";margin:" << length(page.TextTop()) << ' ' << length(page.RightMargin) << ' '
      << length(page.BottomMargin) << ' ' << length(page.LeftMargin) << "}\n"
      << "body{width:" << length(page.TextWidth()) << "}\n";
}

// The spaces around paragraphs add up, as paddings do and margins don't.
void WriteParagraph(const TKXStyle& style, const TParaInfo& para, TOutputBuffer& out) {
  // Three values set the left padding as well, to the same as the right. `WriteIndents` must
  // follow to put the left one in its place.
  out << "text-align:" << kCssAlignments[para.Alignment]
      << ";padding:" << CssLength(style, para.SpaceBefore) << ' '
      << CssLength(style, para.RightIndent) << ' ' << CssLength(style, para.SpaceAfter) << ';';
  WriteIndents(TLineStarts::Of(style, para), out);
  // A fixed height needs a positive value; otherwise the percentage applies. 150 percent gives 150
  // * 1.15 / 100 = 1.725, and 100 writes nothing, which leaves the browser's normal height.
  if (para.LineRule != kxlrMultiple && para.LineHeight > 0) {
    out << ";line-height:" << CssLength(style, para.LineHeight);
  } else if (para.LineSpacing != 100) {
    out << ";line-height:" << CssNumber(std::max(para.LineSpacing, 1) * kNormalLineHeight / 100);
  }
  // A custom property that lists the stops one after another, each as alignment, position and, if
  // it has one, leader.
  if (!para.Tabs.empty()) out << ";--tab-stops:";
  for (const TKXTabStop& tab : para.Tabs) {
    out << ' ' << kCssAlignments[tab.Align] << ' ' << CssLength(style, tab.Position);
    if (tab.Leader != kxtlNone) out << ' ' << kCssTabLeaders[tab.Leader];
  }
}

void WriteList(const TKXStyle& style, int list_no, TOutputBuffer& out) {
  const TKXListInfo& list = style.ListStyles[list_no];
  // A list without levels still gets rules for level 0, which `WriteLevelClass` refers to.
  for (int level_no = 0; level_no < std::max<int>(std::ssize(list.Levels), 1); ++level_no) {
    const TKXListLevel& level = list.Level(level_no);
    const TLineStarts starts = TLineStarts::Of(style, level);
    out << ".l" << list_no << '-' << level_no << '{';
    WriteIndents(starts, out);
    out << "}\n.m" << list_no << '-' << level_no << '{';
    WriteFont(level.Font, out);
    out << ";display:inline-block;box-sizing:border-box;text-indent:0;text-align:left"
        << ";padding-right:.25em;min-width:"
        << CssPixels(std::max(0.0F, starts.Others - starts.First))
        << ";list-style-type:" << ListFormatOf(level.ListType).CssName
        << ";--marker-format:" << CssString(level.FormatString) << "}\n";
  }
}

}  // namespace

void WriteStyleClasses(const TKanthexKXData& document, TOutputBuffer& out) {
  const TKXStyle& style = document.Style;
  out << kCommonRules;
  WritePage(document.Page.Printable(), out);
  for (int number = 0; number < style.TextStyles.Count(); ++number) {
    out << ".f" << number << ",.t" << number << '{';
    WriteFont(style.TextStyles[number], out);
    // The decoration is left to the "t" class. On a paragraph, an underline would run through all
    // its text, and the elements inside could not take it away.
    out << "}\n.t" << number << '{';
    WriteDecoration(style.TextStyles[number], out);
    out << "}\n";
  }
  for (int number = 0; number < style.ParaStyles.Count(); ++number) {
    out << ".p" << number << '{';
    WriteParagraph(style, style.ParaStyles[number], out);
    out << "}\n";
  }
  // Lists come after paragraphs, because an element can have both classes and the indents of "l"
  // must win over those of "p".
  for (int number = 0; number < style.ListStyles.Count(); ++number) WriteList(style, number, out);
}

}  // namespace quillmark
