/*
 * Feeds small RTF bodies to the reader and compares what comes out with an expected text or a
 * one-line description. Most bodies are wrapped in a common header that supplies fonts, colors and
 * a font size, so the expected values depend on that header. The cases cover decoding, damaged
 * files, formatting, lists, tables and pictures, then the notes about parts left out, and finally
 * files that must be refused. Damage that can be bridged and damage that cannot are tested apart,
 * and the two sets mark the border between them.
 */
#include <gmock/gmock.h>

#include "tests/platform/formats/rtf/rtf_support.h"
#include "tests/support/picture_headers.h"
#include "tests/support/rich_document.h"

namespace quillmark {
namespace {

using testing::HasSubstr;

struct Case {
  std::string body;
  std::string expected;
};

// The fonts differ in how they state their character set: \f0 to \f2 and \f4 declare one, \f3 does
// not and falls back to the document's code page 1250. Color 1 is red and 2 is blue. `\fs20` is 10
// points and leaves no size in a description, so "size=12" in expected texts is the RTF default
// that comes back after `\plain`. The space after `\fs20` ends that word, so a body may start with
// a letter or digit.
std::string File(std::string_view body) {
  return R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fcharset0{\*\panose 020b}Arial;})"
         R"({\f1\fcharset204 Arial Cyr;}{\f2\fcharset128 \'82\'6c\'82\'72;}{\f3 Arial;})"
         R"({\f4\fcharset2 Symbol;}}{\colortbl;\red255\green0\blue0;\red0\green0\blue255;}\fs20 )" +
         std::string(body) + "}";
}

/// The description on one line, with "|" for its line ends and without its indents.
std::string Told(std::string_view body) {
  TKanthexKXData document;
  ReadRtf(File(body), document);
  std::istringstream lines(Describe(document, {.Page = false}));
  std::string told;
  // `std::ws` eats the indent of each line, and empty lines with it, before the line is read.
  for (std::string line; std::getline(lines >> std::ws, line);) {
    told += (told.empty() ? "" : "|") + line;
  }
  return told;
}

void ExpectTold(std::initializer_list<Case> cases) {
  for (const auto& [body, expected] : cases) EXPECT_EQ(Told(body), expected) << body;
}

void ExpectTexts(std::initializer_list<Case> cases) {
  for (const auto& [body, expected] : cases) {
    TKanthexKXData document;
    ReadRtf(File(body), document);
    EXPECT_EQ(ToUtf8(document.GetAllText()), expected) << body;
  }
}

std::string Repeated(std::string_view text, int count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

TEST(RtfReader, DecodesCharacters) {
  ExpectTexts({
      {R"(\'e8{\f1\'e8}{\f3\'e8})", "èиč"},
      {"\\f2\\'93\\'fa\r\n\\'96\\{", "日本"},
      {R"(\u1055?\u1088\'3f\uc2\u26085\'93\'fa!)", "Пр日!"},
      {R"({\uc0\u1055 a}\u1088 ab{\u1055}c)", "ПaрbПc"},
      {R"(\u-10179?\u-8704?{\uc0\u55357}{\uc0\u56832})", "😀😀"},
      {R"(\{\\\}\~\emdash\tab\ldblquote a\line b)", "{\\}\u00A0—\t“a\nb"},
      {"a\\\nb\r\nc", "a\nbc"},
      {R"(a{\*\blob\bin3 }{\}b)", "ab"},
  });
}

TEST(RtfReader, KeepsOnlyTheBodyText) {
  // An unknown group is skipped when it is marked with `\*`, and read as text when it is not. The
  // last `\par` only ends its paragraph: one gives "one", two give an empty line after it.
  ExpectTexts({
      {R"({\info{\title T}}{\stylesheet{\s0 Normal;}}{\header H\par}a{\footnote F}b)", "ab"},
      {R"(a{\*\unknown b{c}}{\unknown d})", "ad"},
      {R"({\field{\*\fldinst PAGE}{\fldrslt 7}})", "7"},
      {R"(a{\deleted b\par}{\revised c})", "ac"},
      {R"({\shp{\*\shpinst{\sp{\sn a}{\sv 1}}{\shptxt box\par}}{\shprslt box}}a)", "box\na"},
      {R"(one\par)", "one"},
      {R"(one\par\par)", "one\n"},
      {R"({\header\pard h\par}{\listtext\pard 1.\tab}{\*\oldpprops\pard}\par)", ""},
      {"", ""},
  });
}

// Each of these files has one fault of the kind that word processors read past.
TEST(RtfReader, RecoversTheBodyFromDamagedGroups) {
  // In most cases a group is never closed, so the brace meant for the file closes that group
  // instead. Text that plainly belongs to the body, such as what follows `\pard\plain`, has to end
  // the open table. In the last case `\fonttbl`, `\pict` and `\info` do not stand first in their
  // group, so they open nothing and the text around them is kept.
  ExpectTexts({
      {R"({\stylesheet{\s0 Normal;}{\s1 Heading St{le1;}{\s2 Quote;}}\pard\plain a\par b})",
       "a\nb"},
      {R"({\stylesheet{\s0 Normal;}{\stylesheet{\s1 Heading 1;}}\pard\plain {\b a}\par b})",
       "a\nb"},
      {R"({\stylesheet{\s0 Normal;} {\stylesheet{\s1 Heading 1;}}a\par b})", "a\nb"},
      {R"({\fonttbl{\f5 Courier;}{\fonttbl{\f6 Times;}}\pard\plain a\par b})", "a\nb"},
      {R"({\info{\title T}\pard\plain a\par b})", "a\nb"},
      {R"({\colortbl;\red255;\pard\plain a\par b})", "a\nb"},
      {R"({\*\listtable{\list\listid1}\pard\plain a\par b})", "a\nb"},
      {R"(a\par\pard\plain \sp\nowidctlpar b\par c)", "a\nb\nc"},
      {R"(a {\b\fonttbl b}{\b\pict c} d\info e\par)", "a bc de"},
  });
  // The font table read before the damage must still work afterwards: \f1 decodes E8 as и.
  ExpectTold({
      {R"({\stylesheet{\s1 Heading St{le1;}}\pard\plain\f1 \'e8{\b x}})",
       "paragraph|'и' size=12|'x' size=12 bold"},
  });
}

// What follows `\'` is in the code page of the font, or of the document when the font names
// none; a name that ends in a script's name stands for that script's.
TEST(RtfReader, DecodesInTheCodePageOfTheFont) {
  // \f0 has neither a character set nor a telling name and uses the document's code page 1252. \f6
  // is named like a Cyrillic font but declares character set 0, and the declaration wins.
  constexpr std::string_view kFonts =
      R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Times;}{\f1 Arial CE;}{\f2 Arial Cyr;})"
      R"({\f3 Arial Greek;}{\f4 Arial Tur;}{\f5 Arial Baltic;}{\f6\fcharset0 Arial Cyr;}})";
  const Case cases[] = {
      {R"(\f0\'c0\'c1\'c2)", "ÀÁÂ"}, {R"(\f1\'c0\'c1\'c2)", "ŔÁÂ"}, {R"(\f2\'c0\'c1\'c2)", "АБВ"},
      {R"(\f3\'c0\'c1\'c2)", "ΐΑΒ"}, {R"(\f4\'d0)", "Ğ"},           {R"(\f5\'c0\'c1\'c2)", "ĄĮĀ"},
      {R"(\f6\'c0\'c1\'c2)", "ÀÁÂ"},
  };
  for (const auto& [body, expected] : cases) {
    TKanthexKXData document;
    ReadRtf(std::string(kFonts) + body + "}", document);
    EXPECT_EQ(ToUtf8(document.GetAllText()), expected) << body;
  }
}

// A level's text is in the code page of the level's font, or else in the document's. Its length
// counts characters, not bytes.
TEST(RtfReader, DecodesListTextsInTheirCodePage) {
  // Builds a file with one list level from the given extra fonts and level words, and cuts the
  // marker with its quotes out of the description. The 8 is the length of "marker '". Without a
  // marker the whole description is returned, so a failure shows what was read.
  const auto marker = [](std::string_view fonts, std::string_view level) {
    const std::string rtf =
        R"({\rtf1\ansi\ansicpg950\deff0{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset136 MingLiU;})" +
        std::string(fonts) + R"(}{\*\listtable{\list{\listlevel\levelnfc0)" + std::string(level) +
        R"(}\listid1}}{\*\listoverridetable{\listoverride\listid1\ls1}}\ls1 a})";
    const std::string told = DescribeRtf(rtf);
    const std::size_t at = told.find("marker '");
    return at == told.npos ? told : told.substr(at, told.find('\'', at + 8) + 1 - at);
  };
  // The first byte of the text is its length. With 2, the number and 、 use it up and the "." is
  // dropped; with 3, the "." belongs to it. 、 is two bytes but one character. The font word
  // follows the text, so the bytes can be decoded only once the level's font is known.
  EXPECT_EQ(marker("", R"({\leveltext\'02\'00\'a1\'42.;}\f1)"), "marker '1、'");
  EXPECT_EQ(marker("", R"({\leveltext\'03\'00\'a1\'42.;}\f1)"), "marker '1、.'");
  EXPECT_EQ(marker(R"({\f2 PMingLiU;})", R"({\leveltext\'02\'00\'a1\'42;}\f2)"), "marker '1、'");
  EXPECT_EQ(marker("", R"({\leveltext\'02\'00\'a1\'42;})"), "marker '1、'");
  EXPECT_EQ(marker(R"({\f2\fcharset204 Arial;})", R"({\leveltext\'02\'00\'c0;}\f2)"),
            "marker '1А'");
}

TEST(RtfReader, JoinsRunsThatLookTheSame) {
  // Words for language, revision and script change nothing visible, so they must not split a run;
  // otherwise a field name in braces would be torn apart. A bookmark inside the name is likewise
  // moved onto the whole run.
  ExpectTold({
      {R"({\lang1033\insrsid1 \{N}{\rtlch\af1\ab\ltrch\lang1031 a}{\f1\'e8}{\dbch\f2\'93\'fa}\})",
       "paragraph|'{Naи日}'"},
      {R"(\{Na{\*\bkmkstart b}{\*\bkmkend b}me\})", "paragraph|'{Name}' bookmark='b'"},
  });
}

TEST(RtfReader, ReadsFormatting) {
  // The end of a group brings back the formatting before it, so "c" is bold again. `\cf9` is
  // outside the color table and gives no color. Spacing of 360 with `\slmult1` is 360/240, or
  // 150%; without it a positive value is a minimum and a negative one exact. `\tqr` affects only
  // the next tab stop, and stops are listed by position. Paragraph words count even if they come
  // after the text, as long as the `\par` has not been reached.
  ExpectTold({
      {R"(\b a{\i\b0\cf1\highlight2 b}c\plain\f2 d)",
       "paragraph|'a' bold|'b' italic color=FF0000 back=0000FF|'c' bold|'d' font='ＭＳ' size=12"},
      {R"(\uldb\up6 a\ulnone\up0\cf9\v b)", "paragraph|'a' underline super|'b' hidden"},
      {R"(a\qc\sl360\slmult1\tqr\tx900\tx300\par b\pard\sl300\par)",
       "paragraph center lines=150% tab=300 right-tab=900|'a'|paragraph line-at-least=300|'b'"},
      {R"(a\sl-400\slmult0\par b\pard\sl0\par)", "paragraph line-exactly=400|'a'|paragraph|'b'"},
      {R"(a\page b\par\page\par c)", "paragraph|'a'|paragraph new-page|'b'|paragraph new-page|'c'"},
      {R"(a\sect\sectd\sbknone b\sect\sectd c)",
       "paragraph|'a'|paragraph|'b'|paragraph new-page|'c'"},
      {R"({\field{\*\fldinst{HYPERLINK "http://a/"}{ \\l "b" \\o "c"}}{\fldrslt x}}y)",
       "paragraph|'x' link='http://a/#b' hint='c'|'y'"},
  });
}

// They stand for the private characters that word processors give them, as in other formats.
TEST(RtfReader, ReadsTheBytesOfASymbolFontAndSymbolFieldsAsSymbolCodes) {
  ExpectTexts({
      {R"({\f4 a\'b7 b}c)", "\uF061\uF0B7 \uF062c"},
      {R"({\f4\u-3999?})", "\uF061"},
      {R"({\field{\*\fldinst SYMBOL 252 \\f "Wingdings" \\s 14}{\fldrslt {\f4 x}}}a)", "\uF0FCa"},
      {R"({\field{\*\fldinst SYMBOL 0x3B1 \\u \\f "Symbol"}{\fldrslt x}})", "α"},
      {R"({\field{\*\fldinst SYMBOL 65}{\fldrslt A}})", "A"},
      {R"({\field{\*\fldinst SYMBOL 0x110000}{\fldrslt x}})", "x"},
  });
  // The field's own font and size apply, and 14 is in points, unlike the half-points of `\fs`. The
  // font name comes out as "Symbol" although the field writes it in lower case.
  ExpectTold({
      {R"({\field{\*\fldinst SYMBOL 252 \\f "Wingdings" \\s 14}{\fldrslt x}})",
       "paragraph|'\uF0FC' font='Wingdings' size=14"},
      {R"(\f4{\field{\*\fldinst SYMBOL 183 \\f "symbol"}{\fldrslt x}})",
       "paragraph|'\uF0B7' font='Symbol'"},
  });
}

// Each run has one size: the associated words format the letters of complex scripts, and where
// a file leaves them out, the Latin ones do.
// Size, weight and slant go to complex-script letters after `\rtlch`, to the others after `\ltrch`,
// whether the words are the associated ones or not; neither kind of letter takes the other's.
TEST(RtfReader, FormatsComplexScriptsWithTheWordsOfTheirDirection) {
  // `\afs40` is 20 points. In the first case digits after Arabic letters stay with them, so "مج
  // 12" is one run, while "Total: " takes only the italic of the other side. With no direction
  // word at all, the formatting goes to the Latin letters and the Arabic ones keep the default
  // size of 12, even for associated words such as `\afs40`. `\plain` clears both sides and ends
  // the effect of `\rtlch`.
  ExpectTold({
      {R"(\rtlch\afs40\ab\ltrch\i Total: \u1605?\u1580? 12\tab\u1593? end)",
       "paragraph|'Total: ' italic|'مج 12' size=20 bold|tab|'ع ' size=20 bold|'end' italic"},
      {R"(\rtlch\fcs1\ab\afs40\ltrch\fcs0\b\fs40 a \u1605?)", "paragraph|'a م' size=20 bold"},
      {R"(\b\i\fs40 a \u1605?)", "paragraph|'a ' size=20 bold italic|'م' size=12"},
      {R"(\rtlch\b\fs40 a \u1605?)", "paragraph|'a '|'م' size=20 bold"},
      {R"({\afs40\ai a\u1605?}\u1605?)", "paragraph|'a' size=20 italic|'مم' size=12"},
      {R"(\b\ab0 a)", "paragraph|'a'"},
      {R"(\rtlch\ab\plain\fs30\b a\u1605?)", "paragraph|'a' size=15 bold|'م' size=12"},
  });
}

// Without `\rtlpar` a paragraph runs from left to right, even where it starts with Hebrew.
TEST(RtfReader, ReadsTheDirectionOfParagraphs) {
  // `\ql` and `\qr` name sides of the page, but a description counts from where lines start:
  // `\rtlpar\qr` is plain "rtl", and `\rtlpar` alone, aligned left by default, is "rtl right". The
  // order of the two words does not matter. Direction lasts over `\par` until `\pard`.
  ExpectTold({
      {R"(\rtlpar\qr a\par b\par\pard c)", "paragraph rtl|'a'|paragraph rtl|'b'|paragraph|'c'"},
      {R"(\qr\rtlpar a)", "paragraph rtl|'a'"},
      {R"(\rtlpar a)", "paragraph rtl right|'a'"},
      {R"(\rtlpar\qc a\par\ltrpar\ql b)", "paragraph rtl center|'a'|paragraph|'b'"},
      {R"(\u1513?\u1500? a\par\rtlpar\u1513? b\par\pard\ltrpar\u1513?)",
       "paragraph ltr|'של ' size=12|'a'|paragraph rtl right|'ש ' size=12|'b'|"
       "paragraph ltr|'ש' size=12"},
  });
}

TEST(RtfReader, TakesThePageOfTheFirstSection) {
  // Numbers of the first section override those of the document: the top margin is 700. The height
  // and the margins that nothing sets take RTF's defaults, and the second section's width of 5000
  // is ignored.
  EXPECT_THAT(DescribeRtf(File(R"(\paperw9000\margl500\headery500\sectd\margtsxn700\footery400 a)"
                               R"(\sect\pgwsxn5000 b)")),
              HasSubstr("page 9000 15840 500 700 1800 1440 header=500 footer=400\n"));
}

TEST(RtfReader, NumbersLists) {
  // List 5 counts "1." and, one level down, "1-b", which starts at 2 and repeats the outer number.
  // The bullet of list 6 is -3913, or U+F0B7, in the symbol font. List 7 has no number and no
  // text, so no marker. The overrides reach the same lists with changes: \ls3 starts at 8 and \ls5
  // replaces the format with Roman numerals.
  const std::string tables =
      R"({\*\listtable{\list{\listlevel\levelnfc0{\leveltext\'02\'00.;}\li400})"
      R"({\listlevel\levelnfc4\levelstartat2{\leveltext\'03\'00-\'01;}}\listid5})"
      R"({\list{\listlevel\levelnfc23{\leveltext\'01\u-3913 ?;}\f4}\listid6})"
      R"({\list{\listlevel\levelnfc255{\leveltext\'00;}}\listid7}})"
      R"({\*\listoverridetable{\listoverride\listid5\ls1}{\listoverride\listid6\ls2})"
      R"({\listoverride\listid5{\lfolevel\listoverridestartat\levelstartat8}\ls3})"
      R"({\listoverride\listid7\ls4}{\listoverride\listid5{\lfolevel\listoverrideformat)"
      R"({\listlevel\levelnfc1{\leveltext\'01\'00;}}}\ls5}})";
  // The older notation, which describes the numbering within the paragraph itself: capital letters
  // from 2 with ")" after them give "B)".
  const std::string old = R"~({\pntext 1.\tab}{\*\pn\pnlvlbody\pnucltr\pnstart2{\pntxta)}})~";
  // `\listtext` holds the number as the writing program printed it and is skipped, since the
  // marker is counted anew. `\ls9` refers to no override and gives no marker. For the older
  // notation `\pard` ends the list, so the same words after it start at "B)" again.
  ExpectTold({
      {tables + R"({\listtext 1.\tab}\ls1 a\par\ilvl1\li900 b\par)",
       "paragraph|marker '1.' level=0 left=400|'a'|paragraph|marker '1-b' level=1 left=900|'b'"},
      {tables + R"(\ls3 a\par b\par)",
       "paragraph|marker '8.' level=0 left=400|'a'|paragraph|marker '9.' level=0 left=400|'b'"},
      {tables + R"(\ls2 a\par\ls4 b\par\ls9 c\par\ls5 d)",
       "paragraph|marker '•' level=0|'a'|paragraph|'b'|paragraph|'c'|"
       "paragraph|marker 'I' level=0|'d'"},
      {old + R"(a\par b\par\pard c\par)" + old + "d",
       "paragraph|marker 'B)' level=0|'a'|paragraph|marker 'C)' level=0|'b'|paragraph|'c'|"
       "paragraph|marker 'B)' level=0|'d'"},
      {R"({\*\pn\pnlvlblt\pnf4{\pntxtb\'B7}}a)", "paragraph|marker '•' level=0|'a'"},
      {R"({\*\pn\pnlvlbody\pnordt\pnstart3{\pntxta :}}a)", "paragraph|marker 'Third:' level=0|'a'"},
  });
}

TEST(RtfReader, ListsCountInTheirFormatsAndKeepTheirOwnLabels) {
  // Every list starts at 12, a number that tells the formats apart: Hebrew, ordinal words, Chinese
  // and plain decimal all look different.
  const auto list = [](int id, int format, std::string_view text) {
    return R"({\list{\listlevel\levelstartat12\levelnfc)" + std::to_string(format) +
           R"({\leveltext)" + std::string(text) + R"(;}}\listid)" + std::to_string(id) + "}";
  };
  // List 3 has no number format, yet its eight-letter text still makes a marker, unlike the empty
  // text in the test above.
  const std::string tables =
      R"({\*\listtable)" + list(1, 45, R"(\'02\'00.)") + list(2, 7, R"(\'02\'00:)") +
      list(3, 255, R"(\'08Schedule)") + list(4, 10, R"(\'02\'00.)") + list(5, 35, R"(\'02\'00.)") +
      R"(}{\*\listoverridetable{\listoverride\listid1\ls1}{\listoverride\listid2\ls2})"
      R"({\listoverride\listid3\ls3}{\listoverride\listid4\ls4}{\listoverride\listid5\ls5}})";
  ExpectTold({{tables + R"(\ls1 a\par\ls2 b\par\ls3 c\par\ls4 d\par\ls5 e)",
               "paragraph|marker 'יב.' level=0|'a'|paragraph|marker 'Twelfth:' level=0|'b'|"
               "paragraph|marker 'Schedule' level=0|'c'|paragraph|marker '12.' level=0|'d'|"
               "paragraph|marker '十二.' level=0|'e'"}});

  // A numbering that lists count in decimal is said once, and only where a paragraph uses it.
  TKanthexKXData document;
  // List 6 is defined with another format but no paragraph uses it, so only \levelnfc10 is
  // reported, and once for its two paragraphs.
  ReadRtf(File(tables + list(6, 15, R"(\'02\'00.)") + R"(\ls4 d\par\ls4 d)"), document);
  const std::vector<TKXOmission> omitted = document.Omissions().Entries();
  ASSERT_EQ(omitted.size(), 1U);
  EXPECT_EQ(ToUtf8(omitted[0].Message()),
            "The template's list numbering \\levelnfc10 is shown as decimal numbers in the report");
}

TEST(RtfReader, TabStopsKeepTheirLeaders) {
  // A leader or alignment word holds for the next `\tx` only, so the stop at 300 is plain although
  // it follows one with dots. `\pard` removes the stops.
  ExpectTold({{R"(\tldot\tqr\tx900\tx300\tlhyph\tx400\tlul\tx500\tlth\tx600\tlmdot\tx700)"
               R"(\tqc\tleq\tx800 a\tab b\par\pard c)",
               "paragraph tab=300 tab=400/hyphens tab=500/line tab=600/thick-line "
               "tab=700/middle-dots center-tab=800/equal-signs right-tab=900/dots|'a'|tab|'b'|"
               "paragraph|'c'"}});
}

TEST(RtfReader, FindsColumnsAndMerges) {
  // Column edges that nearly agree, 2000 and 2004, are taken as one, so the upper cell spans two
  // columns instead of three being made. Row words may come after the cells they describe. A row
  // that begins further right gets an empty cell before it. `\trwWidth2500` is in fiftieths of a
  // percent, thus 50%. The width 970 is 900 plus the gap of 70 to the left of the row's start, and
  // half shading with blue gives 8080FF. The border after `\pard` belongs to the paragraph, not to
  // the cell.
  ExpectTold({
      {R"(\trowd\cellx2000\intbl\cell\row\trowd\cellx500\cellx2004\cell\cell\row\pard\par)",
       "table 2x2|cell 0,0 cols=2 width=2000|cell 1,0 width=500|cell 1,1 width=1504"},
      {R"(\trowd\clmgf\cellx500\clmrg\cellx900\intbl a\cell\cell\row)",
       "table 1x1|cell 0,0 width=900|paragraph|'a'"},
      {R"(\intbl\cell\cell\trowd\clvmgf\cellx500\cellx900\row)"
       R"(\cell\cell\trowd\clvmrg\cellx500\cellx900\row)",
       "table 2x2|cell 0,0 rows=2 width=500|cell 0,1 width=400|cell 1,1 width=400"},
      {R"(\trowd\cellx500\cellx900\cell\cell\row\trowd\trleft500\cellx900\cell\row)",
       "table 2x2|cell 0,0 width=500|cell 0,1 width=400|cell 1,0|cell 1,1 width=400"},
      {R"(\trowd\trqr\trgaph70\trftsWidth2\trwWidth2500\trbrdrt\brdrs\brdrw20\clbrdrl\brdrdb)"
       R"(\brdrw30\brdrcf1\clshdng5000\clcfpat2\cellx900\pard\brdrb\brdrs\brdrw99\cell\row)",
       "table 1x1 width=50% h-padding=70 right|cell 0,0 width=970 color=8080FF L=30 in=FF0000 "
       "T=20"},
      // The border of the first cell lies the gap before `\trleft`.
      {R"(\trowd\trleft120\trgaph120\cellx3000\cell\row)",
       "table 1x1 h-padding=120|cell 0,0 width=3000"},
      {R"(\trowd\trleft620\trpaddl120\clpadr40\cellx3000\cell\row)",
       "table 1x1 h-padding=40 left=500|cell 0,0 width=2500"},
  });
}

TEST(RtfReader, KeepsTheTextOfCarelessTables) {
  // Missing `\row` or `\intbl`, cell edges that run backwards and nested cells without a table may
  // cost structure, but not text.
  ExpectTexts({
      {R"(\trowd\cellx500 a\cell b\par c\cell\row d)", "a\tb\nc\nd"},
      {R"(\intbl a\cell b\par)", "a\tb"},
      {R"(\trowd\cellx500\cellx100\intbl a\cell b\cell\row\par)", "a\tb"},
      {R"(\row\nestrow\itap3 a\nestcell)", "a"},
  });
}

TEST(RtfReader, ReadsEachPictureOnce) {
  // The helper's bitmap is 4 by 2 pixels, which at 15 twips each shows as 60x30 unless the file
  // gives a size.
  const std::string bytes(TBitmap(4, 2, kBlack).ToPicture().Bytes());
  const std::string png = R"({\pict\pngblip{\*\blipuid 00ff})" + Hex(bytes) + "}";
  // Word processors store a picture twice for older readers, and just one copy may be read. A goal
  // of 400x100 scaled to 50% across gives 200x100, and for a shape the edges decide: 700 minus 100
  // is 600. Pictures that cannot be read leave the text around them alone.
  ExpectTold({
      {R"({\*\shppict)" + png + R"(}{\nonshppict)" + png + "}",
       "paragraph|picture png 4x2 shown=60x30"},
      {R"({\pict\picwgoal400\pichgoal100\picscalex50\pngblip\bin)" + std::to_string(bytes.size()) +
           ' ' + bytes + "}",
       "paragraph|picture png 4x2 shown=200x100"},
      {R"({\shp{\*\shpinst\shpleft100\shpright700\shpbottom300{\sp{\sn pib}{\sv )" + png +
           R"(}}{\sp{\sn wzDescription}{\sv Logo}}}{\shprslt)" + png + "}}",
       "paragraph|picture png 4x2 shown=600x300 alt='Logo'"},
      {R"({\pict\dibitmap0 280000000100000001000000010018000000000004000000)" + Repeated("00", 16) +
           "0000ff00}",
       "paragraph|picture bmp 1x1 shown=15x15"},
      {R"(a{\pict\pngblip 8950}{\pict\macpict 00}{\pict\dibitmap0})", "paragraph|'a'"},
  });
}

TEST(RtfReader, NotesEachKindOfPartThatItLeavesOutWithItsCount) {
  const std::string large =
      R"({\pict{\*\picprop{\sp{\sn wzDescription}{\sv Site plan}}}\pngblip )" +
      Hex(PngOfSize(8'100, 8'000)) + "}";
  // The text box in the footer goes with the footer and is not counted as a drawing. A field with
  // a stored result is kept as text, which is the "1" in "a1b". The marks of the notes disappear
  // with them, and the index entry `XE`, which shows nothing on a page, gives no message.
  const std::string body =
      R"({\header Letterhead\par}{\footerl{\shp{\*\shpinst{\sp{\sn a}{\sv 1}}{\shptxt Box}}}})"
      R"({\headerf{\field{\*\fldinst PAGE}}\par}a{\super\chftn}{\footnote{\super\chftn} One})"
      R"({\footnote Two}{\footnote\ftnalt End}{\*\atnid AB}\chatn{\*\annotation Look})"
      R"({\*\do\dobxpage\dptxbx{\dptxbxtext\pard Drawn\par}}{\*\do\dobxpage\dprect})"
      R"({\shp{\*\shpinst{\sp{\sn shapeType}{\sv 1}}}})"  // A shape with neither picture nor text.
      R"({\field{\*\fldinst MACROBUTTON NoMacro [Name]}}{\field{\*\fldinst XE "x"}})"
      R"({\field{\*\fldinst PAGE}{\fldrslt 1}}b)" +
      large;
  TKanthexKXData document;
  ReadRtf(File(body), document);
  EXPECT_EQ(ToUtf8(document.GetAllText()), "a1b");
  std::string messages;
  for (const TKXOmission& omission : document.Omissions().Entries()) {
    messages += ToUtf8(omission.Message()) + '\n';
  }
  EXPECT_EQ(messages,
            "The template's page header is left out of the report\n"
            "The template's page footer is left out of the report\n"
            "The template's 2 footnotes are left out of the report, with their marks\n"
            "The template's endnote is left out of the report, with its mark\n"
            "The template's comment is left out of the report\n"
            "The template's drawing with text is left out of the report\n"
            "The template's 2 drawings are left out of the report\n"
            "The template's field MACROBUTTON is left out of the report, with its text: it has no "
            "result\n"
            "The template's picture Site plan is left out of the report: it has more than "
            "64,000,000 pixels\n");
}

TEST(RtfReader, FramesAPictureWithItsLineOrTheBorderAroundIt) {
  // Ends with the brace that closes the `\pict` group, so the cases below do not close it
  // themselves.
  const std::string png = Hex(TBitmap(4, 2, kBlack).ToPicture().Bytes()) + "}";
  const std::string line = R"({\pict{\*\picprop{\sp{\sn fLine}{\sv 1}})";
  // Line widths are in EMU: 12700 is one point, or 20 twips, and a line with no width gets 15. The
  // color 255 has red in its lowest byte, hence FF0000. `fLine` set to 0 means no border, even
  // where a width is given.
  ExpectTold({
      {line + R"({\sp{\sn lineWidth}{\sv 12700}}{\sp{\sn lineColor}{\sv 255}}}\pngblip )" + png,
       "paragraph|picture png 4x2 shown=60x30 border=20 in=FF0000"},
      {line + R"(}\pngblip )" + png, "paragraph|picture png 4x2 shown=60x30 border=15"},
      {R"({\pict{\*\picprop{\sp{\sn fLine}{\sv 0}}{\sp{\sn lineWidth}{\sv 12700}}}\pngblip )" + png,
       "paragraph|picture png 4x2 shown=60x30"},
      {R"({\chbrdr\brdrs\brdrw30{\pict\pngblip )" + png + "}",
       "paragraph|picture png 4x2 shown=60x30 border=30"},
  });
}

TEST(RtfReader, BoundsWildNumbers) {
  // The size and indent do not fit into 32 bits, the page has no width, and there are twice as
  // many tab stops as allowed. Such values are brought into range rather than refused.
  std::string body = R"(\fs99999999999\li-99999999999\paperw0\margl99999999)";
  for (int tab = 0; tab < 2 * kMaxTabStops; ++tab) body += "\\tx" + std::to_string(tab);
  TKanthexKXData document;
  ReadRtf(File(body + " a"), document);
  const TCustomKXItemInfo& item = document.GetItem(0);
  EXPECT_EQ(document.Style.TextStyles[item.StyleNo].Size, kMaxLayoutFontSize);
  EXPECT_EQ(std::ssize(document.Style.ParaStyles[item.ParaNo].Tabs), kMaxTabStops);
  // The margin is far wider than the paper, yet room for text has to remain, since layout needs a
  // positive width.
  EXPECT_GT(document.Page.TextWidth(), 0);
}

TEST(RtfReader, RejectsWhatIsDamagedOrBeyondTheLimits) {
  // The wrapper's own group makes the braces one level too deep. The damaged stylesheet is the one
  // that is recovered above, but here only `\pard` follows, without `\plain`, which is not enough
  // to tell the body. The last cases are short files that would grow: a target of 4,000 characters
  // on 10,000 runs makes 40 million, and a row of 5,000 cells above 5,000 more rows makes 25
  // million.
  for (const std::string& rtf : {
           std::string("plain text"),
           File(R"(\'zz)"),
           File(R"(\bin99 short)"),
           File(R"(\bin-1 )"),
           File(Repeated("{", kMaxRtfGroupDepth) + Repeated("}", kMaxRtfGroupDepth)),
           File(R"(\itap2000000000 a\par)"),
           File(R"({\stylesheet{\s1 Heading St{le1;}}\pard a\par)"),
           File(R"({\*\generator W;\pard a\par b})"),
           File(R"({\*\listtable{\list{\listlevel{\leveltext\'01\'00;}\listid1}\pard a\par b}})"),
           File(Repeated(R"(\cell)", kMaxTableColumns + 1)),
           File(R"({\field{\*\fldinst HYPERLINK )" + Repeated("a", 4'000) + R"(}{\fldrslt )" +
                Repeated(R"(x\tab )", 10'000) + "}}"),
           File(Repeated(R"(\cell)", 5'000) + Repeated(R"(\row\cell)", 5'000)),
       }) {
    EXPECT_THROW(DescribeRtf(rtf), EReadError) << rtf.substr(0, 300);
  }
}

TEST(RtfReader, RejectsAFileThatIsCutAnywhere) {
  TKanthexKXData document;
  FillRichDocument(document);
  const std::string rtf = ToRtf(document);
  // The longest cut ends just before the final brace, so even a file that lacks nothing else is
  // refused. Steps of 23 bytes make the cuts fall inside words, numbers, groups and picture data
  // alike.
  for (std::size_t size = 0; size <= rtf.rfind('}'); size += 23) {
    EXPECT_THROW(DescribeRtf(rtf.substr(0, size)), EReadError) << size;
  }
}

}  // namespace
}  // namespace quillmark
