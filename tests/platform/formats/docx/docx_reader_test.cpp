#include "quillmark/platform/formats/docx/docx_reader.h"

#include <gmock/gmock.h>

#include "quillmark/platform/graphics/bitmap.h"
#include "tests/support/document_description.h"

namespace quillmark {
namespace {

using testing::HasSubstr;
using TParts = std::map<std::string, std::string>;

/// The description of a body. The XML here has no prefixes, which mean nothing to the reader.
std::string Read(const std::string& body, TParts parts = {}) {
  parts.try_emplace("word/document.xml", "<x:document><x:body>" + body + "</x:body></x:document>");
  parts.try_emplace("word/styles.xml", R"(<styles><docDefaults><rPrDefault><rPr>
      <rFonts ascii="Arial"/></rPr></rPrDefault></docDefaults></styles>)");
  TKanthexKXData document;
  ReadDocXParts(
      [&](const std::string& name) {
        return parts.contains(name) ? std::optional(parts[name]) : std::nullopt;
      },
      document);
  return Describe(document, {.Page = false});
}

std::string Text(const std::string& text) { return "<r><t>" + text + "</t></r>"; }
std::string Mark(const std::string& type) { return "<r><fldChar fldCharType='" + type + "'/></r>"; }

std::string Field(const std::string& instruction, const std::string& result) {
  return Mark("begin") + instruction + Mark("separate") + result + Mark("end");
}

std::string Repeated(const std::string& text, std::size_t count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

TEST(DocXReader, AFieldNameStaysOneItemWhateverCutsIt) {
  const std::string pieces[] = {
      "<proofErr/><r rsidR='1'><rPr><lang val='de'/><noProof/><b val='0'/></rPr><t>a b</t></r>",
      Text("a") + Text(" ") + "<bookmarkStart name='_GoBack'/>" + Text("b"),
      "<sdt><sdtPr/><sdtContent><smartTag>" + Text("a b") + "</smartTag></sdtContent></sdt>",
      "<ins>" + Text("a b") + "</ins><del>" + Text("x") + "</del>",
      "<fldSimple instr='PAGE'>" + Text("a b") + "</fldSimple>",
      Field("<r><instrText>IF</instrText></r>" + Field("", Text("x")), Text("a b")),
      "<AlternateContent><Choice>" + Text("x") + "</Choice><Fallback>" + Text("a b") +
          "</Fallback></AlternateContent>",
      "<pPr><rPr><del/></rPr></pPr></p><p>" + Text("a b"),
  };
  for (const std::string& piece : pieces) {
    EXPECT_EQ(Read("<p>" + Text("{") + piece + Text("}") + "</p>"), "paragraph\n  '{a b}'\n")
        << piece;
  }
}

TEST(DocXReader, StylesInheritFromEachOtherTheDefaultsAndTheTheme) {
  const TParts parts = {{"word/theme/theme1.xml", R"(<theme><themeElements><fontScheme><minorFont>
          <latin typeface="Body"/></minorFont></fontScheme></themeElements></theme>)"},
                        {"word/styles.xml", R"(<styles><docDefaults>
          <rPrDefault><rPr><rFonts asciiTheme="minorHAnsi"/><sz val="22"/></rPr></rPrDefault>
          <pPrDefault><pPr><spacing after="160"/></pPr></pPrDefault></docDefaults>
        <style styleId="A"><basedOn val="B"/><rPr><b/><i/></rPr>
          <pPr><tabs><tab val="left" pos="100"/><tab val="end" pos="1in"/></tabs></pPr></style>
        <style styleId="B"><basedOn val="A"/><pPr><jc val="center"/></pPr></style>
        <style styleId="Red"><rPr><color val="FF0000"/></rPr></style>
        <style styleId="Grid"><pPr><spacing after="0"/></pPr>
          <tblPr><tblBorders><top val="single" sz="8"/></tblBorders></tblPr></style>
        <style styleId="Fancy"><basedOn val="Grid"/><tblStylePr type="firstRow"><rPr><b/></rPr>
          <tcPr><shd fill="00FF00"/></tcPr></tblStylePr></style></styles>)"}};
  EXPECT_EQ(Read(R"(<p><pPr><pStyle val="B"/><tabs><tab val="clear" pos="100"/></tabs></pPr>
      <r><rPr><rStyle val="Red"/><i val="false"/></rPr><t>a</t></r></p>)",
                 parts),
            "paragraph center after=160 right-tab=1440\n"
            "  'a' font='Body' size=11 bold color=FF0000\n");
  EXPECT_EQ(Read("<tbl><tblPr><tblStyle val='Fancy'/><tblLook val='0020'/></tblPr><tr><tc><p>" +
                     Text("a") + "</p></tc></tr><tr><tc><p/></tc></tr></tbl>",
                 parts),
            "table 2x1 h-padding=108\n  cell 0,0 color=00FF00 T=20\n    paragraph\n"
            "      'a' font='Body' size=11 bold\n  cell 1,0\n");
}

TEST(DocXReader, ReadsTheDirectionOfParagraphsAndAlignsByIt) {
  const TParts parts = {{"word/styles.xml", R"(<styles><docDefaults><rPrDefault><rPr>
      <rFonts ascii="Arial"/></rPr></rPrDefault></docDefaults>
      <style styleId="R"><pPr><bidi/><jc val="end"/></pPr></style></styles>)"}};
  const std::pair<std::string, std::string> kCases[] = {
      {"", "paragraph"},
      {"<bidi/>", "paragraph rtl"},
      {"<bidi/><jc val='left'/>", "paragraph rtl"},
      {"<bidi/><jc val='end'/>", "paragraph rtl right"},
      {"<bidi val='0'/><jc val='right'/>", "paragraph ltr right"},
      {"<pStyle val='R'/>", "paragraph rtl right"},
      {"<pStyle val='R'/><bidi val='false'/><jc val='start'/>", "paragraph ltr"},
  };
  for (const auto& [properties, expected] : kCases) {
    EXPECT_EQ(Read("<p><pPr>" + properties + "</pPr>" + Text("a") + "</p>", parts),
              expected + "\n  'a'\n")
        << properties;
  }
}

TEST(DocXReader, ListsCountOnAcrossInstancesUntilOneRestarts) {
  const TParts parts = {{"word/numbering.xml", R"(<numbering><abstractNum abstractNumId="4">
      <lvl ilvl="0"><start val="1"/><numFmt val="decimal"/><lvlText val="%1."/></lvl></abstractNum>
    <num numId="1"><abstractNumId val="4"/></num><num numId="2"><abstractNumId val="4"/></num>
    <num numId="3"><abstractNumId val="4"/>
      <lvlOverride ilvl="0"><startOverride val="7"/></lvlOverride></num>
    <num numId="4"><abstractNumId val="4"/><lvlOverride ilvl="0"><lvl ilvl="0">
      <numFmt val="bullet"/><lvlText val="&#xF0B7;"/></lvl></lvlOverride></num></numbering>)"}};
  std::string body;
  std::string expected;
  for (const auto& [id, marker] : std::vector<std::pair<std::string, std::string>>{
           {"1", "1."}, {"2", "2."}, {"3", "7."}, {"4", "•"}, {"3", "8."}, {"9", ""}}) {
    body += "<p><pPr><numPr><numId val='" + id + "'/></numPr></pPr>" + Text("a") + "</p>";
    expected += marker.empty() ? "paragraph\n" : "paragraph\n  marker '" + marker + "' level=0\n";
    expected += "  'a'\n";
  }
  EXPECT_EQ(Read(body, parts), expected);

  EXPECT_THAT(Read("<p><pPr><numPr><numId val='1'/></numPr></pPr>" + Text("a") +
                       "<r><br type='page'/></r></p>",
                   parts),
              HasSubstr("marker '1.' level=0\n  'a'"));
}

TEST(DocXReader, ReadsLinksPicturesTextBoxesAndBreaks) {
  const TParts parts = {{"word/_rels/document.xml.rels", R"(<Relationships>
          <Relationship Id="in" Target="../media/a.png"/>
          <Relationship Id="out" Target="/media/a.png" TargetMode="External"/></Relationships>)"},
                        {"media/a.png", std::string(TBitmap(2, 1, kBlack).ToPicture().Bytes())}};
  const std::pair<std::string, std::string> cases[] = {
      {Field(R"(<r><instrText> HYPERLINK "http://a" \l b \o "c d"</instrText></r>)", Text("e")) +
           Text("f"),
       "  'e' link='http://a#b' hint='c d'\n  'f'\n"},
      {R"(<r><pict><shape style="width:10pt; height:5pt"><imagedata r:id="in"/></shape></pict></r>)",
       "picture png 2x1 shown=200x100\n"},
      {R"(<r><drawing><anchor distL="635"><positionH><align>right</align></positionH><wrapSquare/>
          <extent cx="63500" cy="127000"/><pic><blipFill><blip embed="in"/></blipFill></pic>
          </anchor></drawing></r>)",
       "picture png 2x1 shown=100x200 right h-space=1\n"},
      {R"(<r><pict><shape><imagedata id="out"/></shape></pict></r>)", "paragraph\n  ''\n"},
      {Text("a") + "<r><pict><txbxContent><p>" + Text("box") + "</p></txbxContent></pict></r>",
       "  'a'\nparagraph\n  'box'\n"},
      {Text("a") + "<r><br type='page'/></r></p><p>" + Text("b"), "'a'\nparagraph new-page\n  'b'"},
      {"<pPr><sectPr/></pPr>" + Text("a") + "</p><p>" + Text("b"), "paragraph new-page\n  'b'"},
  };
  for (const auto& [content, expected] : cases) {
    EXPECT_THAT(Read("<p>" + content + "</p>", parts), HasSubstr(expected));
  }
}

TEST(DocXReader, ASymbolIsItsFontsCode) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<r><sym font="Wingdings" char="F0FC"/></r>)", "'\uF0FC' font='Wingdings'"},
      {R"(<r><sym font="Wingdings" char="FC"/></r>)", "'\uF0FC' font='Wingdings'"},
      {R"(<r><sym font="Arial" char="FC"/></r>)", "'ü'\n"},
      {R"(<r><sym font="Symbol" char="3B1"/></r>)", "'α' font='Symbol'"},
  };
  for (const auto& [content, expected] : cases) {
    EXPECT_THAT(Read("<p>" + content + "</p>"), HasSubstr(expected)) << content;
  }
}

TEST(DocXReader, ExpandsNoEntities) {
  EXPECT_THAT(Read("", {{"word/document.xml", "<!DOCTYPE d [<!ENTITY e 'x'>]><document><body><p>" +
                                                  Text("&e;") + "</p></body></document>"}}),
              HasSubstr("'&e;'"));
}

TEST(DocXReader, RefusesWhatIsDamagedOrBeyondTheLimits) {
  const auto nested = [](const char* start, const char* end, int depth) {
    return Repeated(start, depth) + Repeated(end, depth);
  };
  const std::string bodies[] = {
      "<p>",
      "<p>" + Mark("begin") + Text("lost") + "</p>",
      "<p>" + nested("<x>", "</x>", 50'000) + "</p>",
      nested("<p><r><pict><txbxContent>", "</txbxContent></pict></r></p>", 10'000),
      nested("<tbl><tr><tc>", "</tc></tr></tbl>", kMaxNestingDepth + 1),
      "<tbl>" + Repeated("<tr><tc><tcPr><gridSpan val='16000'/></tcPr></tc></tr>", 99) + "</tbl>",
      Repeated("<p/>", kMaxDocXNodes),
  };
  for (const std::string& body : bodies) EXPECT_THROW(Read(body), EReadError) << body.substr(0, 40);

  std::string chain;
  for (int i = 0; i <= kMaxDocXStyleChain; ++i) {
    chain += "<style styleId='" + std::to_string(i) + "'><basedOn val='" + std::to_string(i + 1) +
             "'/></style>";
  }
  EXPECT_THROW(Read("<p><pPr><pStyle val='0'/></pPr></p>",
                    {{"word/styles.xml", "<styles>" + chain + "</styles>"}}),
               EReadError);
  EXPECT_THROW(Read("", {{"word/document.xml", "<workbook/>"}}), EReadError);
}

}  // namespace
}  // namespace quillmark
