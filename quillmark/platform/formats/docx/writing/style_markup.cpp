/*
 * Translates text and paragraph styles, borders and colors into the properties of the format.
 * ParagraphStart and RunStart build the opening markup of a style once and keep it for later
 * calls, while the Write methods put properties straight into the given output, for items that add
 * something of their own. WriteStyles states the document's defaults, and the other methods leave
 * out what equals them, so a change to either side must be matched in the other. Properties are
 * written in the order that the schema prescribes.
 */
#include "quillmark/platform/formats/docx/writing/style_markup.h"

#include "quillmark/platform/formats/docx/vocabulary.h"
#include "quillmark/platform/formats/twips.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

// The ranges of the format.
constexpr int kLargestFontSize = 3'276;
// In eighths of a point, so lines go from a quarter of a point to 12 points.
constexpr int kThinnestBorder = 2;
constexpr int kThickestBorder = 96;

void WriteFontName(TOutputBuffer& out, const TFontInfo& font) {
  const TXmlText name{font.FontName};
  out << "<w:rFonts w:ascii=\"" << name << "\" w:hAnsi=\"" << name << "\" w:cs=\"" << name
      << "\"/>";
}

void WriteFontSize(TOutputBuffer& out, const TFontInfo& font) {
  // The format counts sizes in half points, so 10.5 points become 21. The limits stand for 1 and
  // 1,638 points.
  const int half_points = std::clamp(RoundToInt(font.Size * 2.0), 2, kLargestFontSize);
  out << TXmlValue{"sz", half_points} << TXmlValue{"szCs", half_points};
}

void WriteUnlessEmpty(TOutputBuffer& out, std::string_view name, std::string_view content) {
  if (!content.empty()) out << '<' << name << '>' << content << "</" << name << '>';
}

}  // namespace

TDocXStyleMarkup::TDocXStyleMarkup(const TKXStyle& style)
    : style_(style),
      paragraph_starts_(style.ParaStyles.Count()),
      run_starts_(style.TextStyles.Count()) {}

int TDocXStyleMarkup::Twips(TKXStyleLength length) const { return OffsetInTwips(style_, length); }

const std::string& TDocXStyleMarkup::ParagraphStart(int para_no, TKXParaDirection direction) {
  const TParaInfo& para = style_.ParaStyles[para_no];
  std::string& start = paragraph_starts_[para_no][direction];
  // A finished start holds at least its opening tag, so an empty string can only mean that it was
  // not built yet. The tables keep the size they got in the constructor, and returned references
  // stay valid.
  if (!start.empty()) return start;
  // Built for paragraphs outside lists. A list item needs its reference to the numbering and other
  // indents, and cannot use this text.
  const std::string properties = CaptureXml(
      [&](TOutputBuffer& out) { WriteParagraphProperties(out, para, direction, false); });
  return start = properties.empty() ? "<w:p>" : "<w:p><w:pPr>" + properties + "</w:pPr>";
}

const std::string& TDocXStyleMarkup::RunStart(int style_no) {
  const TFontInfo& font = style_.TextStyles[style_no];
  std::string& start = run_starts_[style_no];
  if (!start.empty()) return start;
  // The run stays open, and the caller adds the content and the end tag.
  return start = CaptureXml([&](TOutputBuffer& out) { WriteRunProperties(out << "<w:r>", font); });
}

void TDocXStyleMarkup::WriteRunProperties(TOutputBuffer& out, const TFontInfo& font,
                                          const TDocXRunExtras& extras) const {
  // Just the name and size are compared with style 0, because the defaults state nothing else of
  // its font. If style 0 is bold, its runs must still say so.
  const TFontInfo& base = style_.TextStyles[0];
  const std::string properties = CaptureXml([&](TOutputBuffer& xml) {
    if (font.FontName != base.FontName) WriteFontName(xml, font);
    if (font.Bold) xml << "<w:b/><w:bCs/>";
    if (font.Italic) xml << "<w:i/><w:iCs/>";
    if (font.StrikeOut) xml << "<w:strike/>";
    if (extras.Hidden) xml << "<w:vanish/>";
    if (font.Color != kBlack && font.Color != kNoColor) {
      // The format's text color has no alpha, so a translucent color is mixed with the color
      // behind the text.
      const TAlphaColor shown = BlendOver(font.Color, kOpaque, BlendOver(font.BackColor, kOpaque));
      xml << TXmlValue{"color", TXmlColor{shown}};
    }
    if (extras.Raise != 0) xml << TXmlValue{"position", extras.Raise};
    if (font.Size != base.Size) WriteFontSize(xml, font);
    if (font.Underline) xml << TXmlValue{"u", "single"};
    if (extras.Border.IsVisible()) WriteBorder(xml, "bdr", extras.Border);
    if (font.BackColor != kNoColor) WriteShading(xml, font.BackColor);
    if (font.Script != kxssNormal) xml << TXmlValue{"vertAlign", kDocXScripts.at(font.Script)};
  });
  WriteUnlessEmpty(out, "w:rPr", properties);
}

void TDocXStyleMarkup::WriteParagraphProperties(TOutputBuffer& out, const TParaInfo& para,
                                                TKXParaDirection direction, bool in_list) const {
  if (!para.Tabs.empty()) {
    out << "<w:tabs>";
    for (const TKXTabStop& tab : para.Tabs) {
      out << "<w:tab w:val=\"" << kDocXTabAligns.at(tab.Align) << "\" w:pos=\""
          << Twips(tab.Position) << '"';
      if (tab.Leader != kxtlNone) out << " w:leader=\"" << kDocXTabLeaders.at(tab.Leader) << '"';
      out << "/>";
    }
    out << "</w:tabs>";
  }
  // Both directions are stated outright, and anything else leaves the paragraph without `w:bidi`.
  if (direction == kxpdRightToLeft) out << "<w:bidi/>";
  if (direction == kxpdLeftToRight) out << R"(<w:bidi w:val="0"/>)";
  // A line height counts only if it is positive and the rule is not kxlrMultiple. Otherwise the
  // percentage applies, and 100 with no space around needs no markup, as the defaults say the
  // same.
  const bool has_length = para.LineRule != kxlrMultiple && para.LineHeight > 0;
  if (para.SpaceBefore > 0 || para.SpaceAfter > 0 || para.LineSpacing != 100 || has_length) {
    int line = RoundToInt(para.LineSpacing * kDocXLineUnitsPerPercent);
    std::string_view rule = "auto";
    if (has_length) {
      line = PositiveTwips(para.LineHeight);
      rule = para.LineRule == kxlrExactly ? "exact" : "atLeast";
    }
    // A tiny line height can round to 0 twips, and the clamp keeps it at 1 or more.
    out << "<w:spacing w:before=\"" << PositiveTwips(para.SpaceBefore) << "\" w:after=\""
        << PositiveTwips(para.SpaceAfter) << "\" w:line=\"" << std::clamp(line, 1, kLongestTwips)
        << "\" w:lineRule=\"" << rule << "\"/>";
  }
  // The right indent is written for list items too, since the list defines only the left side.
  const bool has_left = !in_list && (para.LeftIndent != 0 || para.FirstIndent != 0);
  if (has_left || para.RightIndent != 0) {
    out << "<w:ind";
    if (has_left) WriteLeftIndents(out, para.LeftIndent, para.FirstIndent);
    out << " w:right=\"" << Twips(para.RightIndent) << "\"/>";
  }
  if (para.Alignment != kxaLeft) out << TXmlValue{"jc", kDocXAlignments.at(para.Alignment)};
}

void TDocXStyleMarkup::WriteLeftIndents(TOutputBuffer& out, TKXStyleLength left,
                                        TKXStyleLength first) const {
  // Neither attribute takes a negative number, so the sign picks the attribute: -360 twips are
  // written as a hanging indent of 360.
  out << " w:left=\"" << Twips(left) << (first < 0 ? "\" w:hanging=\"" : "\" w:firstLine=\"")
      << std::abs(Twips(first)) << '"';
}

void TDocXStyleMarkup::WriteBorder(TOutputBuffer& out, std::string_view name,
                                   TKXBorder border) const {
  if (!border.IsVisible()) {
    // Stated rather than left out, so that a cell can switch off a border that its table sets.
    out << TXmlValue{name, "nil"};
    return;
  }
  // One point is 20 twips or 8 border units. Thinner lines than the format allows are raised to
  // its minimum and stay visible.
  const int size = RoundToInt(Twips(border.Width) / kDocXTwipsPerBorderUnit);
  out << "<w:" << name << R"( w:val="single" w:sz=")"
      << std::clamp(size, kThinnestBorder, kThickestBorder) << R"(" w:space="0" w:color=")"
      << TXmlColor{border.Color} << "\"/>";
}

// With the pattern "clear" only the fill color shows.
void TDocXStyleMarkup::WriteShading(TOutputBuffer& out, TAlphaColor color) {
  out << R"(<w:shd w:val="clear" w:color="auto" w:fill=")" << TXmlColor{color} << "\"/>";
}

void TDocXStyleMarkup::WriteStyles(TOutputBuffer& out) const {
  out << "<w:docDefaults><w:rPrDefault><w:rPr>";
  WriteFontName(out, style_.TextStyles[0]);
  // Without a color of its own, text turns white on a dark cell.
  out << TXmlValue{"color", TXmlColor{kBlack}};
  WriteFontSize(out, style_.TextStyles[0]);
  // No space and a single line are what WriteParagraphProperties takes for granted when it writes
  // no spacing. The spacer style has an exact line of 20 twips, one point, so that a paragraph
  // needed only between tables takes hardly any room.
  out << "</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr>"
      << R"(<w:spacing w:after="0" w:line="240" w:lineRule="auto"/>)"
      << "</w:pPr></w:pPrDefault></w:docDefaults>"
      << R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal">)"
      << R"(<w:name w:val="Normal"/><w:qFormat/></w:style>)"
      << R"(<w:style w:type="paragraph" w:customStyle="1" w:styleId=")" << kDocXSpacerStyle
      << R"("><w:name w:val="Table Spacer"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/>)"
      << R"(<w:pPr><w:spacing w:line="20" w:lineRule="exact"/></w:pPr>)"
      << R"(<w:rPr><w:sz w:val="2"/></w:rPr></w:style>)";
}

}  // namespace quillmark
