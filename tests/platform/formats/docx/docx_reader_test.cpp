#include "quillmark/platform/formats/docx/docx_reader.h"

#include <gmock/gmock.h>

#include "quillmark/platform/graphics/bitmap.h"
#include "tests/support/document_description.h"
#include "tests/support/picture_headers.h"

namespace quillmark {
namespace {

using testing::HasSubstr;
using TParts = std::map<std::string, std::string>;

void ReadInto(TKanthexKXData& document, const std::string& body, TParts parts) {
  parts.try_emplace("word/document.xml", "<x:document><x:body>" + body + "</x:body></x:document>");
  parts.try_emplace("word/styles.xml", R"(<styles><docDefaults><rPrDefault><rPr>
      <rFonts ascii="Arial"/></rPr></rPrDefault></docDefaults></styles>)");
  ReadDocXParts(
      [&](const std::string& name) {
        return parts.contains(name) ? std::optional(parts[name]) : std::nullopt;
      },
      document);
}

/// The description of a body. The XML here has no prefixes, which mean nothing to the reader.
std::string Read(const std::string& body, TParts parts = {}) {
  TKanthexKXData document;
  ReadInto(document, body, std::move(parts));
  return Describe(document, {.Page = false});
}

/// The messages of what the reader left out, a line each.
std::string Omitted(const std::string& body, TParts parts = {}) {
  TKanthexKXData document;
  ReadInto(document, body, std::move(parts));
  std::string messages;
  for (const TKXOmission& omission : document.Omissions().Entries()) {
    messages += ToUtf8(omission.Message()) + '\n';
  }
  return messages;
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
      {"<bidi val='0'/><jc val='right'/>", "paragraph right"},
      {"<pStyle val='R'/>", "paragraph rtl right"},
      {"<pStyle val='R'/><bidi val='false'/><jc val='start'/>", "paragraph"},
  };
  for (const auto& [properties, expected] : kCases) {
    EXPECT_EQ(Read("<p><pPr>" + properties + "</pPr>" + Text("a") + "</p>", parts),
              expected + "\n  'a'\n")
        << properties;
  }
  // Without `w:bidi` a paragraph runs from left to right, even where it starts with Hebrew.
  EXPECT_EQ(Read("<p>" + Text("שלום a") + "</p><p><pPr><pStyle val='R'/></pPr>" + Text("ש") +
                     "</p><p><pPr><pStyle val='R'/><bidi val='0'/></pPr>" + Text("ש") + "</p>",
                 parts),
            "paragraph ltr\n  'שלום a'\nparagraph rtl right\n  'ש'\nparagraph ltr right\n  'ש'\n");
}

// Right-to-left letters and those of South and South-East Asia take the complex-script values,
// from the run, its style and the defaults, and none of the others'.
TEST(DocXReader, FormatsComplexScriptsWithTheirOwnSizeWeightAndSlant) {
  const TParts parts = {{"word/styles.xml", R"(<styles><docDefaults><rPrDefault><rPr>
      <rFonts ascii="Arial"/><sz val="22"/><szCs val="28"/></rPr></rPrDefault></docDefaults>
      <style styleId="C"><rPr><iCs/></rPr></style></styles>)"}};
  const auto run = [](const std::string& properties, const std::string& text) {
    return "<r><rPr>" + properties + "</rPr><t xml:space='preserve'>" + text + "</t></r>";
  };
  const std::pair<std::string, std::string> kCases[] = {
      {run("<b/><sz val='40'/><szCs val='24'/>", "Heading مرحبا"),
       "paragraph\n  'Heading ' size=20 bold\n  'مرحبا' size=12"},
      {run("<bCs/><szCs val='40'/>", "Plain مرحبا 12."),
       "paragraph\n  'Plain ' size=11\n  'مرحبا 12.' size=20 bold"},
      {run("<b/><i/>", "a שלום क ไทย"),
       "paragraph\n  'a ' size=11 bold italic\n  'שלום क ไทย' size=14"},
      {run("<rStyle val='C'/><i/>", "a ש"),
       "paragraph\n  'a ' size=11 italic\n  'ש' size=14 italic"},
      {run("<rtl/><bCs/>", "a ש"), "paragraph\n  'a ש' size=14 bold"},
      {run("<rFonts ascii='Courier New' cs='David'/>", "a ש"),
       "paragraph\n  'a ' font='Courier New' size=11\n  'ש' font='David' size=14"},
      {run("<cs/><bCs/><b val='0'/>", "a"), "paragraph\n  'a' size=14 bold"},
      {run("<bCs/>", "ש") + run("<b/>", " 1 a"),
       "paragraph ltr\n  'ש' size=14 bold\n  ' 1 ' size=14\n  'a' size=11 bold"},
  };
  for (const auto& [body, expected] : kCases) {
    EXPECT_EQ(Read("<p>" + body + "</p>", parts), expected + "\n") << body;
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

TEST(DocXReader, ListsCountInTheirFormatsAndKeepTheirOwnLabels) {
  std::string numbering = "<numbering>";
  std::string body;
  int count = 0;
  const auto add = [&](const std::string& format, const std::string& text) {
    const std::string id = std::to_string(++count);
    numbering += "<abstractNum abstractNumId='" + id +
                 "'><lvl ilvl='0'><start val='12'/><numFmt val='" + format + "'/><lvlText val='" +
                 text + "'/></lvl></abstractNum><num numId='" + id + "'><abstractNumId val='" + id +
                 "'/></num>";
    body += "<p><pPr><numPr><numId val='" + id + "'/></numPr></pPr>" + Text(format) + "</p>";
  };
  add("hebrew1", "%1.");
  add("ordinalText", "%1:");
  add("decimalZero", "(%1)");
  add("none", "Schedule");
  add("none", "%1");               // Shows nothing, and so has no marker.
  add("ideographDigital", "%1.");  // Not one that lists hold: it counts in decimal.
  add("ideographDigital", "%1)");  // Said once.
  // A level that no paragraph uses shows nothing, whatever its numbering.
  numbering +=
      "<abstractNum abstractNumId='99'><lvl ilvl='0'><numFmt val='hex'/>"
      "<lvlText val='%1'/></lvl></abstractNum><num numId='99'><abstractNumId val='99'/>"
      "</num>";
  const TParts parts = {{"word/numbering.xml", numbering + "</numbering>"}};
  EXPECT_EQ(Omitted(body, parts),
            "The template's list numbering ideographDigital is shown as decimal numbers in the "
            "report\n");
  EXPECT_EQ(Read(body, parts),
            "paragraph\n  marker 'יב.' level=0\n  'hebrew1'\n"
            "paragraph\n  marker 'Twelfth:' level=0\n  'ordinalText'\n"
            "paragraph\n  marker '(12)' level=0\n  'decimalZero'\n"
            "paragraph\n  marker 'Schedule' level=0\n  'none'\n"
            "paragraph\n  'none'\n"
            "paragraph\n  marker '12.' level=0\n  'ideographDigital'\n"
            "paragraph\n  marker '12)' level=0\n  'ideographDigital'\n");
}

TEST(DocXReader, TabStopsKeepTheirLeadersFromStyleAndParagraph) {
  const TParts parts = {{"word/styles.xml", R"(<styles><docDefaults><rPrDefault><rPr>
      <rFonts ascii="Arial"/></rPr></rPrDefault></docDefaults>
      <style styleId="Toc"><pPr><tabs><tab val="right" leader="dot" pos="9000"/>
        <tab val="left" leader="underscore" pos="2000"/></tabs></pPr></style></styles>)"}};
  EXPECT_EQ(Read(R"(<p><pPr><pStyle val="Toc"/><tabs><tab val="center" pos="2000"/>
      <tab val="left" leader="middleDot" pos="4000"/><tab val="left" leader="heavy" pos="5000"/>
      <tab val="left" leader="hyphen" pos="6000"/><tab val="left" leader="wavy" pos="7000"/>
      </tabs></pPr><r><t>a</t><tab/><t>1</t></r></p>)",
                 parts),
            "paragraph center-tab=2000 tab=4000/middle-dots tab=5000/thick-line tab=6000/hyphens "
            "tab=7000 right-tab=9000/dots\n  'a'\n  tab\n  '1'\n");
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

TEST(DocXReader, NotesEachKindOfPartThatItLeavesOutWithItsCount) {
  const TParts parts = {
      {"word/_rels/document.xml.rels", R"(<Relationships>
          <Relationship Id="h1" Type="http://x/relationships/header" Target="header1.xml"/>
          <Relationship Id="h2" Type="http://x/relationships/header" Target="header2.xml"/>
          <Relationship Id="h3" Type="http://x/relationships/header" Target="header3.xml"/>
          <Relationship Id="f1" Type="http://x/relationships/footer" Target="footer1.xml"/>
          <Relationship Id="chunk" Type="http://x/relationships/aFChunk" Target="old.html"/>
          <Relationship Id="big" Type="http://x/relationships/image" Target="media/plan.png"/>
          <Relationship Id="web" Target="http://x/a.png" TargetMode="External"/>
          </Relationships>)"},
      {"word/header1.xml", "<hdr><p>" + Text("Letterhead") + "</p></hdr>"},
      {"word/header2.xml", "<hdr><p><r><pict><txbxContent><p>" + Text("Boxed") +
                               "</p></txbxContent></pict></r></p></hdr>"},
      {"word/header3.xml", "<hdr><p>" + Text(" ") + "</p></hdr>"},  // Shows nothing.
      {"word/footer1.xml",
       "<ftr><p>" + Field("<r><instrText>PAGE</instrText></r>", Text("1")) + "</p></ftr>"},
      {"word/media/plan.png", PngOfSize(8'100, 8'000)},
  };
  const std::string note = "<r><footnoteReference id='1'/></r>";
  const std::string body =
      "<p>" + Text("a") + note + note + "<r><endnoteReference id='1'/></r>" +
      "<commentRangeStart id='0'/>" + Text("b") + "<r><commentReference id='0'/></r>" +
      Mark("begin") + "<r><instrText>MACROBUTTON NoMacro [Type the name]</instrText></r>" +
      Mark("end") + Mark("begin") + "<r><instrText> XE \"entry\"</instrText></r>" + Mark("end") +
      Mark("begin") + "<r><instrText>macrobutton Go</instrText></r>" + Mark("end") +
      Field("<r><instrText>MACROBUTTON Empty</instrText></r>", "") +
      "<r><drawing><inline><pic><blipFill><blip embed='big'/></blipFill></pic></inline></drawing>"
      "</r><r><drawing><inline><pic><blipFill><blip link='web'/></blipFill></pic></inline>"
      "</drawing></r>"
      "<r><drawing><inline><graphic><graphicData><chart id='c1'/></graphicData></graphic></inline>"
      "</drawing></r><r><drawing><anchor><graphic><graphicData><relIds dm='d1'/></graphicData>"
      "</graphic></anchor></drawing></r><r><drawing><anchor><graphic><graphicData><wsp><spPr/>"
      "</wsp></graphicData></graphic></anchor></drawing></r><r><pict><line/></pict></r>"
      "</p><altChunk id='chunk'/>";
  EXPECT_EQ(Omitted(body, parts),
            "The template's embedded document old.html is left out of the report\n"
            "The template's 2 footnotes are left out of the report, with their marks\n"
            "The template's endnote is left out of the report, with its mark\n"
            "The template's comment is left out of the report\n"
            "The template's 2 fields, such as MACROBUTTON, are left out of the report, with "
            "their text: they have no result\n"
            "The template's picture media/plan.png is left out of the report: it has more than "
            "64,000,000 pixels\n"
            "The template's picture http://x/a.png is left out of the report: it is outside the "
            "template, which is never opened\n"
            "The template's chart is left out of the report\n"
            "The template's diagram is left out of the report\n"
            "The template's 2 drawings are left out of the report\n"
            "The template's 2 page headers are left out of the report\n"
            "The template's page footer is left out of the report\n");
  EXPECT_THAT(Read(body, parts), HasSubstr("'ab'"));
  EXPECT_EQ(Omitted("<p>" + Text("plain") + "</p>"), "");
}

// Automatic spacing is 14 points, but none before the first paragraph and after a cell's last.
TEST(DocXReader, KeepsTheRuleOfLineSpacingAndFixesAutomaticSpacing) {
  const std::string automatic =
      "<p><pPr><spacing before='100' beforeAutospacing='1' after='100' "
      "afterAutospacing='on'/></pPr>" +
      Text("a") + "</p>";
  const std::string lines =
      "<p><pPr><spacing line='288' lineRule='atLeast'/></pPr></p>"
      "<p><pPr><spacing line='400' lineRule='exact'/></pPr></p>"
      "<p><pPr><spacing line='360' lineRule='auto'/></pPr></p>"
      "<p><pPr><spacing line='360'/></pPr></p><p><pPr><spacing line='-20' "
      "lineRule='exact'/></pPr></p>";
  EXPECT_EQ(Read(automatic + automatic + lines + "<tbl><tr><tc>" + automatic + automatic +
                 "</tc></tr></tbl>"),
            "paragraph after=280\n  'a'\nparagraph before=280 after=280\n  'a'\n"
            "paragraph line-at-least=288\n  ''\nparagraph line-exactly=400\n  ''\n"
            "paragraph lines=150%\n  ''\nparagraph lines=150%\n  ''\nparagraph\n  ''\n"
            "table 1x1 h-padding=108\n  cell 0,0\n    paragraph after=280\n      'a'\n"
            "    paragraph before=280\n      'a'\n");
}

TEST(DocXReader, AnEmptyParagraphThatEndsASectionKeepsItsLineAndItsPage) {
  const std::string section_end = "<p><pPr><sectPr/></pPr></p>";
  EXPECT_EQ(
      Read("<p>" + Text("a") + "</p>" + section_end + section_end + "<p>" + Text("b") + "</p>"),
      "paragraph\n  'a'\nparagraph\n  ''\nparagraph new-page\n  ''\n"
      "paragraph new-page\n  'b'\n");
}

/// The first line of the description: the page.
std::string ReadPage(const std::string& section, TParts parts = {}) {
  parts.try_emplace("word/document.xml", "<document><body><p/>" + section + "</body></document>");
  TKanthexKXData document;
  ReadDocXParts(
      [&](const std::string& name) {
        return parts.contains(name) ? std::optional(parts[name]) : std::nullopt;
      },
      document);
  const std::string told = Describe(document);
  return told.substr(0, told.find('\n'));
}

// The header is not drawn, but the text begins below it: three lines of 11-point Calibri are 807
// twips high.
TEST(DocXReader, ReadsHeaderAndFooterDistancesTheHeadersReachAndTheLineGrid) {
  const TParts parts = {
      {"word/_rels/document.xml.rels", R"(<Relationships>
          <Relationship Id="h" Target="header1.xml"/></Relationships>)"},
      {"word/styles.xml", R"(<styles><docDefaults><rPrDefault><rPr><rFonts ascii="Calibri"/>
          <sz val="22"/></rPr></rPrDefault></docDefaults></styles>)"},
      {"word/header1.xml",
       "<hdr><p>" + Text("1") + "</p><p>" + Text("2") + "</p><p>" + Text("3") + "</p></hdr>"}};
  const auto section = [](const std::string& top, const std::string& more) {
    return "<sectPr><pgSz w='12240' h='15840'/><pgMar top='" + top +
           "' bottom='720' left='1440' right='1440' header='708' footer='500'/>" + more +
           "</sectPr>";
  };
  const std::string header = "<headerReference type='default' id='h'/>";
  const std::pair<std::string, std::string> cases[] = {
      {section("720", ""), "page 12240 15840 1440 720 1440 720 header=708 footer=500"},
      {section("720", header),
       "page 12240 15840 1440 720 1440 720 header=708 footer=500 "
       "header-reach=1515"},
      {section("2000", header), "header-reach=1515"},
      {section("-720", header), "page 12240 15840 1440 720 1440 720 header=708 footer=500\n"},
      {section("720", "<headerReference type='first' id='h'/>"), "footer=500\n"},
      {section("720", "<docGrid type='lines' linePitch='360'/>"), "line-pitch=360"},
      {section("720", "<docGrid type='default' linePitch='360'/>"), "footer=500\n"},
  };
  for (const auto& [content, expected] : cases) {
    EXPECT_THAT(ReadPage(content, parts) + '\n', HasSubstr(expected)) << content;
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
