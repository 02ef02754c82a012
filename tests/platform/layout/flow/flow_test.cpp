/*
 * Lays out documents with LayOutFlow and compares the resulting lines, positions and heights with
 * values worked out by hand. Since a character is 10 pixels wide, a width of 100 means ten
 * columns, and Lines can show a layout as plain strings. Tests that need boxes or pages go through
 * Paint or Print instead and ask the probes where they were seen. Tables of cases share one
 * document, which is cleared before each case.
 */
#include "quillmark/platform/layout/flow/flow.h"

#include <cmath>

#include "quillmark/platform/runtime/limits.h"
#include "tests/platform/layout/layout_fixture.h"

namespace quillmark {
namespace {

using testing::ElementsAre;
constexpr int kSame = TCustomKXData::kSameParagraph;

class FlowTest : public LayoutTest {
 protected:
  /// The lines as a typewriter would set them, ten pixels to a character. Boxes are left out.
  std::vector<std::string> Lines(float width) {
    TLayoutContext context(document_, {});
    TFlow flow;
    LayOutFlow(context, document_, width, flow);
    std::vector<std::string> lines;
    for (const TLine& line : flow.Lines) {
      TKXUnicodeString text;
      for (std::size_t index = line.FirstPiece; index < line.EndPiece; ++index) {
        const TPiece& piece = flow.Pieces[index];
        // Pads with spaces up to the piece's column, so a piece at X = 30 starts after three
        // characters. Even a piece without text pads its line. Text that reached past that column
        // would be cut off here.
        text.resize(std::lround(piece.X / 10), u' ');
        text += piece.Text;
      }
      lines.push_back(ToUtf8(text));
    }
    return lines;
  }

  float Height() { return TKXDocumentLayout(document_, kPageWidth).Height(); }
};

TEST_F(FlowTest, SetsParagraphsIntoLines) {
  struct Case {
    std::u16string_view text;
    TParaInfo style;
    std::vector<std::string> lines;
  };
  // Some of the sums: spaces at a line's end do not count, so "one two" set right starts at 10 - 7
  // = 3. Justifying "a b cd" shares 6 spare columns between two gaps, and a paragraph's last line
  // stays unstretched. Indents of 20 + 10 and 20 leave columns 3 to 8 for a first line. Text
  // centred on a tab at 40 covers 30 to 50. A right tab beyond the line acts at the line's end,
  // while a left one sends its text to the next line.
  const Case kCases[] = {
      {u"", {}, {""}},
      {u"just fits!", {}, {"just fits!"}},
      {u"one two three four", {}, {"one two", "three four"}},
      {u"well-known fact-finder", {}, {"well-known", "fact-", "finder"}},
      {u"aaaaa b\u00A0ccccc", {}, {"aaaaa", "b\u00A0ccccc"}},
      {u"a bcdefghijklmnopqrstuv", {}, {"a bcdefghi", "jklmnopqrs", "tuv"}},
      {u"one two three  ", {.Alignment = kxaRight}, {"   one two", "     three"}},
      {u"four", {.Alignment = kxaCenter}, {"   four"}},
      {u"a b cd efgh i", {.Alignment = kxaJustify}, {"a   b   cd", "efgh i"}},
      {u"aa bb cc dd",
       {.FirstIndent = 20, .LeftIndent = 10, .RightIndent = 20},
       {"   aa bb", " cc dd"}},
      {u"aa\tbb cc dd", {.FirstIndent = -30, .LeftIndent = 30}, {"aa bb cc", "   dd"}},
      {u"abcd", {.LeftIndent = -500}, {"abcd"}},
      {u"abcd", {.LeftIndent = 500}, {"     abcd"}},
      {u"a\tb", {}, {"a    b"}},
      {u"a\tbb\tcc", {.Tabs = {{40, kxtaCenter}, {90, kxtaRight}}}, {"a  bb  cc"}},
      {u"a\tb", {.Tabs = {{900, kxtaRight}}}, {"a        b"}},
      {u"a\tb", {.Tabs = {{900, kxtaLeft}}}, {"a", "b"}},
  };
  for (const Case& test : kCases) {
    // The text style of the fixture has to survive Clear, or later cases would lose their
    // ten-pixel characters.
    document_.Clear();
    document_.AddTextNLW(test.text, 0, Para(test.style), 0);
    EXPECT_EQ(Lines(100), test.lines) << ToUtf8(test.text);
  }
}

TEST_F(FlowTest, WordsStandInTheDirectionOfTheirScript) {
  document_.AddNL(u"a אב גד b");
  document_.AddNL(u"אב 12 cd ef גד", 0, Para({.Alignment = kxaJustify}));
  TLayoutContext context(document_, {});
  TFlow flow;
  LayOutFlow(context, document_, 300, flow);
  std::vector<std::string> words;  // From left to right.
  for (const TPiece& piece : flow.Pieces) {
    if (!IsBlank(piece.Text)) words.push_back(ToUtf8(Trim(piece.Text)));
  }
  // Pieces come in the order seen from left to right. The first paragraph runs left to right and
  // turns only its Hebrew words round; the second begins with Hebrew, so it runs the other way
  // while "cd ef" keeps its own order.
  EXPECT_THAT(words, ElementsAre("a", "גד", "אב", "b", "גד", "cd ef", "12", "אב"));
  // A justified last line is not stretched but stands where its paragraph begins, here at the
  // right edge.
  EXPECT_NEAR(flow.Pieces.back().Right(), 300, 0.1);
}

// Left and right are where lines start and end.
TEST_F(FlowTest, ParagraphsAlignByTheirDirection) {
  struct Case {
    std::u16string_view text;
    TParaInfo style;
    std::string line;
  };
  // Literals are in memory order, which an editor may display differently. Six characters leave
  // four columns: text that runs right to left has them in front by default, none when aligned to
  // its end, and two when centred.
  const Case kCases[] = {
      {u"אב גד.", {}, "    גד. אב"},
      {u"אב גד.", {.Alignment = kxaRight}, "גד. אב"},
      {u"אב גד.", {.Alignment = kxaCenter}, "  גד. אב"},
      {u"אב גד.", {.Direction = kxpdLeftToRight}, "גד אב."},
      {u"ab cd.", {.Direction = kxpdRightToLeft}, "    .ab cd"},
      {u"ab cd.", {.Alignment = kxaRight, .Direction = kxpdRightToLeft}, ".ab cd"},
      {u"ab cd.", {.Alignment = kxaJustify, .Direction = kxpdRightToLeft}, "    .ab cd"},
  };
  for (const Case& test : kCases) {
    document_.Clear();
    document_.AddTextNLW(test.text, 0, Para(test.style), 0);
    EXPECT_THAT(Lines(100), ElementsAre(test.line)) << ToUtf8(test.text) << ' ' << test.line;
  }
}

TEST_F(FlowTest, WordsGoOnAcrossItemsAndLineBreaksKeepTheParagraph) {
  document_.AddNL(u"one un", 0, Para({.FirstIndent = 20}));
  document_.AddNL(u"hidden ", 0, kSame).Hidden = true;
  document_.AddNL(u"broken", 0, kSame);
  document_.AddNL(u"next", 0, kSame).Start = kxisLineBreak;
  document_.AddNL(u"all hidden").Hidden = true;
  // "un" and "broken" form one word across a hidden item. After "one" in column 2 it would end at
  // column 14, so it moves down whole. The line break starts a line without the first indent, and
  // a paragraph that is all hidden gives no line.
  EXPECT_THAT(Lines(100), ElementsAre("  one", "unbroken", "next"));
}

TEST_F(FlowTest, ALongWordNeverBreaksInsideACharacter) {
  document_.AddNL(u"ae\u0301o\u0308");
  // The width holds one character, and a combining accent must stay with its letter.
  EXPECT_THAT(Lines(10), ElementsAre("a", "e\u0301", "o\u0308"));
}

TEST_F(FlowTest, ALongWordIsCutWhereLinesEnd) {
  const TKXUnicodeString word(20'000, u'a');
  document_.AddNL(u"ab " + word + u" cd");
  const std::vector<std::string> lines = Lines(100);
  // The first line takes 7 of the 20,000 letters, 1,999 full lines take 19,990, and 3 are left for
  // the last line.
  ASSERT_EQ(lines.size(), 2'001U);
  EXPECT_EQ(lines.front(), "ab aaaaaaa");
  EXPECT_EQ(lines[1], "aaaaaaaaaa");
  EXPECT_EQ(lines.back(), "aaa cd");
  std::string text;
  for (const std::string& line : lines) text += line;
  EXPECT_EQ(text, "ab " + ToUtf8(word) + " cd");

  // Not into a piece for each character, which would take many times the memory of the text.
  TLayoutContext context(document_, {});
  TFlow flow;
  LayOutFlow(context, document_, 100, flow);
  EXPECT_LT(context.Passage().Pieces().size(), word.size() / 100);
}

TEST_F(FlowTest, MarkersHangAndCountOnThroughTables) {
  const int list = document_.Style.ListStyles.Add({{{.ListType = kxltUpperRoman,
                                                     .FormatString = u"%1.",
                                                     .LeftIndent = 40,
                                                     .FirstIndent = -30,
                                                     .Font = document_.Style.TextStyles[0]}}});
  const auto add_entry = [&](TCustomKXData& data) {
    data.AddItem(std::make_unique<TKXMarkerItemInfo>(list));
    data.AddNL(u"one two", 0, kSame);
  };
  add_entry(document_);
  add_entry(AddBareTable(document_, 1, 1).Cell(0, 0));
  add_entry(document_);
  // The marker starts at 40 - 30 = 10 and the text at 40. The entry in the table is not among
  // these lines, yet it takes number II.
  EXPECT_THAT(Lines(100), ElementsAre(" I. one", "    two", " III. one", "    two"));
}

// As the item begins at the right, its marker and its list's indents stand there.
TEST_F(FlowTest, ARightToLeftListItemHasItsMarkerAndIndentsAtTheRight) {
  const int list = document_.Style.ListStyles.Add({{{.FormatString = u"%1.",
                                                     .LeftIndent = 40,
                                                     .FirstIndent = -30,
                                                     .Font = document_.Style.TextStyles[0]}}});
  document_.AddItem(std::make_unique<TKXMarkerItemInfo>(list),
                    Para({.RightIndent = 20, .Direction = kxpdRightToLeft}));
  document_.AddNL(u"אב גד הו", 0, kSame);
  document_.AddItem(std::make_unique<TKXMarkerItemInfo>(list), Para({.RightIndent = 20}));
  document_.AddNL(u"ab cd ef", 0, kSame);
  // The list's 40 pixels are kept free at the right and the paragraph's 20 at the left, which
  // leaves 60 for the first item's text: five characters fit and the third word wraps to end at
  // column 8. The second item goes on counting despite its other direction.
  EXPECT_THAT(Lines(120), ElementsAre("   גד אב1.", "      הו", " 2. ab cd", "    ef"));
}

TEST_F(FlowTest, HeightIsLinesAndSpacing) {
  EXPECT_EQ(Height(), 0);
  AddBareTable(document_, 0, 3, Para({.SpaceBefore = 50}));
  // A table without rows takes no room, and neither does the space before it.
  EXPECT_EQ(Height(), 0);
  document_.AddNL(u"", 0, Para({.SpaceBefore = 3, .SpaceAfter = 5}));
  EXPECT_NEAR(Height(), 8 + kLineHeight, 0.05);
  document_.AddNL(u"a", 0, Para({.SpaceBefore = 2, .LineSpacing = 200}));
  document_.AddNL(u"a", 0, Para({.LineSpacing = 50}));
  // Spacing adds 3 + 5 + 2 = 10, and the lines count 1 + 2 + 0.5 times their height.
  EXPECT_NEAR(Height(), 10 + 3.5 * kLineHeight, 0.05);
}

// Twenty lines of 11 points, in points, as word processors set them.
TEST_F(FlowTest, ASingleLineIsAsHighAsWordProcessorsMakeItInEachInstalledFont) {
  const std::pair<std::u16string_view, float> kFonts[] = {
      {u"Calibri", 269},          {u"Calibri Light", 269},    {u"Carlito", 269},
      {u"Cambria", 253},          {u"Caladea", 253},          {u"Liberation Sans", 253},
      {u"Liberation Serif", 253}, {u"Liberation Mono", 249},  {u"Noto Sans", 300},
      {u"Noto Serif", 300},       {u"Noto Sans CJK SC", 319},
  };
  document_.Style.SingleLine = kxslAsWordProcessors;
  for (const auto& [name, height] : kFonts) {
    document_.Clear();
    document_.Style.TextStyles.Modify(0, [&](TFontInfo& font) {
      font.FontName = name;
      font.Size = 11;
    });
    for (int line = 0; line < 20; ++line) document_.AddNL(u"Line of text");
    // Laying out at kPointsPerInch makes a pixel a point. Calibri's 269 for twenty lines is 13.45
    // a line.
    EXPECT_NEAR(TKXDocumentLayout(document_, 1'000, kPointsPerInch).Height(), height, 0.01)
        << ToUtf8(name);
  }
  // Other documents keep the font's line gap.
  document_.Style.SingleLine = kxslWithLineGap;
  document_.Style.TextStyles.Modify(0, [](TFontInfo& font) { font.FontName = u"Carlito"; });
  EXPECT_NEAR(TKXDocumentLayout(document_, 1'000, kPointsPerInch).Height(), 317.11, 0.01);
  // A font that stands in for characters that the text's own lacks counts as it would on its own.
  document_.Clear();
  for (int line = 0; line < 20; ++line) document_.AddNL(u"Line of text 日本");
  for (const auto& [single_line, height] :
       {std::pair{kxslAsWordProcessors, 318.56F}, {kxslWithLineGap, 321.39F}}) {
    document_.Style.SingleLine = single_line;
    EXPECT_NEAR(TKXDocumentLayout(document_, 1'000, kPointsPerInch).Height(), height, 0.01);
  }
}

TEST_F(FlowTest, LinesStandAsTheirSpacingAndTheLineGridSay) {
  constexpr float kAscent = 13.873F;  // Of the font's 18.88 pixels.
  constexpr double kMillimetersPerPixel = kMillimetersPerInch / kStandardPixelsPerInch;
  struct Case {
    TParaInfo style;
    float grid;
    float pitch;
    float ascent;
  };
  // Room added by a least height goes above the text. An exact height puts 0.8 of itself above the
  // baseline, 24 of 30, and ignores the grid. On a grid a line takes whole rows, so 18.88 needs
  // two rows of 10, and the spare room is split evenly above and below. Double spacing on the grid
  // adds its extra row below: the pitch is 48, but the ascent is that of a single row.
  const Case kCases[] = {
      {{.LineRule = kxlrAtLeast, .LineHeight = 30}, 0, 30, 30 - kLineHeight + kAscent},
      {{.LineRule = kxlrAtLeast, .LineHeight = 10}, 0, kLineHeight, kAscent},
      {{.LineRule = kxlrExactly, .LineHeight = 30}, 0, 30, 24},
      {{.LineRule = kxlrExactly, .LineHeight = 10}, 0, 10, 8},
      {{.LineRule = kxlrExactly}, 0, kLineHeight, kAscent},
      {{}, 24, 24, kAscent + (24 - kLineHeight) / 2},
      {{}, 10, 20, kAscent + (20 - kLineHeight) / 2},
      {{.LineSpacing = 200}, 24, 48, kAscent + (24 - kLineHeight) / 2},
      {{.LineRule = kxlrExactly, .LineHeight = 30}, 24, 30, 24},
  };
  for (const Case& test : kCases) {
    document_.Clear();
    document_.Page.LinePitch = test.grid * kMillimetersPerPixel;
    document_.AddNL(u"aaaa bbbb", 0, Para(test.style));
    TLayoutContext context(document_, {});
    TFlow flow;
    // At 50 pixels the nine characters break into two lines, whose distance is the pitch.
    LayOutFlow(context, document_, 50, flow);
    ASSERT_EQ(flow.Lines.size(), 2U);
    EXPECT_NEAR(flow.Lines[1].Top.Y - flow.Lines[0].Top.Y, test.pitch, 0.01) << test.grid;
    EXPECT_NEAR(flow.Lines[0].Ascent, test.ascent, 0.01) << test.grid;
    EXPECT_NEAR(flow.Lines[0].Top.Y, 0, 0.01);
  }
}

TEST_F(FlowTest, BoxesStandWhereTheirAlignmentSays) {
  std::vector<TProbe*> boxes = {&AddProbe(document_, {10, 60})};
  for (const TKXVAlign align : {kxvaMiddle, kxvaAbsTop, kxvaAbsBottom, kxvaAbsMiddle}) {
    boxes.push_back(&AddProbe(document_, {10, 20}, kSame, align));
  }
  Paint();
  std::vector<float> tops;
  for (const TProbe* box : boxes) tops.push_back(box->Seen().Rect.Top);
  // The first box puts the baseline at 60. The second is centred on it and reaches down to 70,
  // which becomes the line's height. The other three align to that line: top 0, bottom 70 - 20 =
  // 50, middle (70 - 20) / 2 = 25.
  EXPECT_THAT(tops, ElementsAre(0, 50, 0, 50, 25));
  EXPECT_EQ(boxes.back()->Seen().Rect.Left, 40);
  EXPECT_EQ(Height(), 70);
}

TEST_F(FlowTest, TextFlowsBesideFloatingBoxesAndBelowThemWhenItMust) {
  AddProbe(document_, {30, 30}, 0, kxvaLeft);
  const TProbe& right = AddProbe(document_, {20, 10}, kSame, kxvaRight);
  document_.AddNL(u"aa bb cc dddd ee", 0, kSame);
  AddProbe(document_, {30, 100}, 0, kxvaLeft);
  document_.AddNL(u"wideword", 0, kSame);
  // Each floating box gives a line without text, and the right one's eight spaces are its X of 80.
  // Between the boxes there is room for five characters, then for seven once the right box has
  // ended. "wideword" needs 80 pixels where 70 are free, so it goes below.
  EXPECT_THAT(Lines(100),
              ElementsAre("", "        ", "   aa bb", "   cc dddd", "ee", "", "wideword"));
  Paint();
  EXPECT_THAT(right.Seen().Rect, IsNear(TRectF{380, 0, 400, 10}));
}

TEST_F(FlowTest, PagesBreakWhereTheyAreFullOrAskedTo) {
  EXPECT_EQ(Print(), 1);
  const int spaced = Para({.SpaceBefore = 30});
  AddProbe(document_, {10, 150}).PageBreakBefore = true;
  const TProbe& overflowing = AddProbe(document_, {10, 30}, spaced);
  TProbe& asked = AddProbe(document_, {10, 30}, spaced);
  asked.PageBreakBefore = true;
  const TProbe& too_high = AddProbe(document_, {100, 800});
  const TProbe& too_wide = AddProbe(document_, {800, 100});
  // The first box stays on page 0 although it asks for a break. The second would end at 150 + 30 +
  // 30 = 210, so it moves on and loses its space before, which a requested break keeps. The last
  // two shrink to fit and need a page each.
  EXPECT_EQ(Print(), 5);
  EXPECT_EQ(overflowing.Seen().Page, 1);
  EXPECT_EQ(overflowing.Seen().Rect.Top, 0);
  EXPECT_EQ(asked.Seen().Page, 2);
  EXPECT_EQ(asked.Seen().Rect.Top, 30);
  EXPECT_THAT(too_high.Seen().Rect, IsNear(TRectF{0, 0, 25, 200}));
  EXPECT_THAT(too_wide.Seen().Rect, IsNear(TRectF{0, 0, 400, 50}));
}

TEST_F(FlowTest, PagesAreLimited) {
  TFlow flow;
  TLayoutContext context(document_, {});
  document_.AddNL(u"first");
  document_.AddNL(u"second").PageBreakBefore = true;
  // The start is one short of kMaxPageCount, so the break before "second" goes past the limit.
  EXPECT_THROW(LayOutFlow(context, document_, 100, flow, TPageStrip(100), {kMaxPageCount - 1}),
               EKanthexError);
}

}  // namespace
}  // namespace quillmark
