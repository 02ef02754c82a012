/*
 * Exercises the document model from several sides: walking and editing items, saving ranges and
 * pasting them elsewhere, keeping the style tables small, building paragraphs from runs and
 * numbering lists. Most results are compared as an Outline, one line of text for all items, or as
 * NativeBytes, the whole document in its native format. Items refer to styles by number, so many
 * checks look at whether those numbers still mean the same after a paste or a clean-up.
 */
#include <gtest/gtest.h>

#include "quillmark/platform/document/document_builder.h"
#include "quillmark/platform/document/list_counter.h"
#include "quillmark/platform/document/styles/list_formats.h"
#include "quillmark/platform/runtime/limits.h"
#include "tests/platform/document/document_outline.h"
#include "tests/support/table_checks.h"

namespace quillmark {
namespace {

TEST(Walk, FollowsTheCallbackThroughItsEdits) {
  TKanthexKXData document;
  document.AddNL(u"delete");
  // The "<" cell is merged into the one on its left, so the walk finds only a, b and c here.
  FillGrid(document.AddItem(std::make_unique<TKXTableItemInfo>()), {"a|<", "b|c"});
  FillGrid(document.AddItem(std::make_unique<TKXTableItemInfo>()), {"skipped"});
  document.AddTextNLW(u"insert\nstop\nunseen", 0, 0, 0);

  TKXUnicodeString seen;
  const bool finished = document.EnumItemsEx(0, [&](TCustomKXData& data, TKXEnumStep& step) {
    if (const auto* table = data.GetItem(step.ItemNo).As<TKXTableItemInfo>()) {
      // Only tables with more than one row are entered, which leaves out "skipped".
      step.Descend = table->GetRowCount() > 1;
      return true;
    }
    const TKXUnicodeString text = data.GetTextItem(step.ItemNo).Text;
    seen += text + u' ';
    if (text == u"delete") {
      data.DeleteItems(step.ItemNo, 1);
      // After the deletion the first table has moved to this index. StopItem makes the walk look
      // at the same index again instead of passing the table over.
      step.StopItem = true;
    } else if (text == u"insert") {
      // The increment puts the table after the text and also moves the walk onto it, so the next
      // item seen is "stop".
      auto& inserted = data.InsertItem(++step.ItemNo, std::make_unique<TKXTableItemInfo>());
      FillGrid(*inserted.As<TKXTableItemInfo>(), {"inserted"});
    }
    // Returning false ends the whole walk, so "unseen" isn't reached and EnumItemsEx returns false
    // too.
    return text != u"stop";
  });
  EXPECT_FALSE(finished);
  EXPECT_EQ(ToUtf8(seen), "delete a b c insert stop ");
}

TEST(SavedRange, IsASnapshotThatAddsNoStylesAtHome) {
  TKanthexKXData document;
  const int bold = document.Style.TextStyles.Add({.Bold = true});
  document.AddNL(u"one", bold);
  TKXMemoryStream saved;
  document.SaveKXFToStream(saved);

  document.GetTextItem(0).Text = u"changed";
  EXPECT_EQ(document.InsertKXFFromStream(saved, 1), 1);
  EXPECT_EQ(Outline(document), "¶0 changed|¶0 one");
  // These are style 0, which a new document has, and the bold one: the pasted item took the
  // existing number.
  EXPECT_EQ(document.Style.TextStyles.Count(), 2);

  document.Style.TextStyles.Modify(bold, [](TFontInfo& style) { style.Size = 20; });
  document.InsertKXFFromStream(saved, 0);
  // The bold style has since been given another size. The pasted item must look as it did when
  // saved, so it can't just reuse the old number.
  EXPECT_EQ(document.Style.TextStyles[document.GetItemStyle(0)], TFontInfo{.Bold = true});
}

TEST(SavedRange, BringsStylesAndLengthsToAnotherDocumentAsSnapshotOrAsBytes) {
  TKanthexKXData source;
  auto& table = source.AddItem(std::make_unique<TKXTableItemInfo>(1, 1));
  table.Cell(0, 0).Clear();
  table.Cell(0, 0).Format.Edit().BestWidth = {100};
  table.Cell(0, 0).AddNL(u"x", source.Style.TextStyles.Add({.Italic = true}),
                         source.Style.ParaStyles.Add({.LeftIndent = 10}));
  TKXMemoryStream snapshot;
  source.SaveKXFToStream(snapshot);
  // This stream gets only the bytes, so its content has to be parsed, while the first may still
  // hold the saved items themselves. Both must give the same result.
  TKXMemoryStream bytes(snapshot.ReadAll());

  for (TKXMemoryStream* saved : {&snapshot, &bytes}) {
    TKanthexKXData target;
    target.ConvertToDifferentUnits(kxsuTwips);
    // Takes number 1 in the target, which in the source belongs to the italic style, so the pasted
    // items have to be renumbered.
    target.Style.TextStyles.Add({.Bold = true});
    target.InsertKXFFromStream(*saved, 0);

    const TKXTableCellData& cell = target.GetItem(0).As<TKXTableItemInfo>()->Cell(0, 0);
    // The pasted cell must use the target's style tables, as the source's may be destroyed sooner.
    EXPECT_EQ(&cell.GetStyle(), &target.Style);
    // An inch has 96 pixels or 1440 twips, so a pixel is 15 twips: 100 becomes 1500 and the indent
    // of 10 becomes 150.
    EXPECT_EQ(cell.Format->BestWidth.Value, 1500);
    EXPECT_TRUE(target.Style.TextStyles[cell.GetItemStyle(0)].Italic);
    EXPECT_EQ(target.Style.ParaStyles[cell.GetItem(0).ParaNo].LeftIndent, 150);
  }
  // Converting the pasted copy must not reach back into the table it was saved from.
  EXPECT_EQ(table.Cell(0, 0).Format->BestWidth.Value, 100);
}

TEST(SavedRange, DamagedOrTooDeepLeavesTheTargetAsItWas) {
  TKanthexKXData source;
  source.AddNL(u"saved", source.Style.TextStyles.Add({.Italic = true}));
  TCustomKXData* cell = &source.AddItem(std::make_unique<TKXTableItemInfo>(1, 1)).Cell(0, 0);
  TKXMemoryStream saved;
  source.SaveKXFToStream(saved);
  const std::string bytes = saved.ReadAll();
  // The source already has one table, so the loop brings it to exactly kMaxNestingDepth tables
  // inside each other. Pasted into a cell, the document is one level too deep. The saved rows lack
  // the outermost table: they fit in a table at the top level, but not in inner, which is already
  // at level two.
  for (int depth = 1; depth < kMaxNestingDepth; ++depth) {
    cell = &cell->AddItem(std::make_unique<TKXTableItemInfo>(1, 1)).Cell(0, 0);
  }
  TKXMemoryStream too_deep;
  source.SaveKXFToStream(too_deep);
  TKXMemoryStream deep_rows;
  source.GetItem(1).As<TKXTableItemInfo>()->SaveRowsToStream(deep_rows, 0, 1);

  TKanthexKXData target;
  target.AddNL(u"kept", target.Style.TextStyles.Add({.Bold = true}));
  auto& table = target.AddItem(std::make_unique<TKXTableItemInfo>(2, 2));
  table.MergeCells({0, 0, 2, 1});
  auto& inner = table.Cell(0, 1).AddItem(std::make_unique<TKXTableItemInfo>(1, 1));
  TKXMemoryStream too_wide;
  table.SaveRowsToStream(too_wide, 0, 1);
  // The bytes hold the whole document, so even a style left over from a refused paste would show.
  const std::string before = NativeBytes(target);
  const auto expect_refused = [&](auto paste) {
    EXPECT_ANY_THROW(paste());
    EXPECT_EQ(NativeBytes(target), before);
  };
  // The cuts make reading fail at different points, the last one only three bytes before the end,
  // when nearly everything has been read.
  for (const std::size_t length : {bytes.size() / 3, bytes.size() / 2, bytes.size() - 3}) {
    TKXMemoryStream damaged(bytes.substr(0, length));
    expect_refused([&] { target.InsertKXFFromStream(damaged, 1); });
    expect_refused([&] { table.LoadFromStreamEx(damaged, 0, 0); });
    expect_refused([&] { table.InsertRowsFromStream(damaged, 1, 0); });
  }
  // The saved row has two columns; from column 1 of a table with two it would need a third.
  expect_refused([&] { table.InsertRowsFromStream(too_wide, 1, 1); });
  expect_refused([&] { table.Cell(0, 1).InsertKXFFromStream(too_deep, 0); });
  expect_refused([&] { inner.InsertRowsFromStream(deep_rows, 0, 0); });
  expect_refused([&] { inner.LoadFromStreamEx(deep_rows, 0, 0); });
  TKXMemoryStream whole_document(bytes);
  expect_refused([&] { table.LoadFromStreamEx(whole_document, 0, 0); });
  EXPECT_NO_THROW(table.InsertRowsFromStream(deep_rows, 2, 0));  // One level up it fits.
}

TEST(Styles, UnusedOnesGoAndTheRestAreRenumbered) {
  TKanthexKXData document;
  document.Style.TextStyles.Add({.Bold = true});
  document.Style.ListStyles.Add({});
  document.AddNL(u"x", document.Style.FindStyleWithColor(0, kSilver, kNoColor));
  // Asking again for the same colours finds the style made by the line before, number 2 after the
  // default and the bold one.
  EXPECT_EQ(document.Style.FindStyleWithColor(0, kSilver, kNoColor), 2);

  document.DeleteUnusedStyles();
  // Style 0 stays although no item uses it, the bold one goes, and silver moves from 2 to 1
  // together with the item's reference. List styles have no such default, so none is left.
  EXPECT_EQ(document.Style.TextStyles.Count(), 2);
  EXPECT_EQ(document.Style.ListStyles.Count(), 0);
  EXPECT_EQ(document.Style.TextStyles[document.GetItemStyle(0)].Color, kSilver);
}

TEST(Styles, ALengthNeverVanishes) {
  const TKXStyle twips(kxsuTwips);
  EXPECT_EQ(twips.ToPixels(1440), 96);
  // One twip is a fifteenth of a pixel and would round to 0. A length other than zero keeps at
  // least one unit and its sign.
  EXPECT_EQ(twips.ToPixels(-1), -1);
  EXPECT_EQ(twips.ToPixels(0), 0);
  EXPECT_EQ(twips.GetAsDifferentUnitsEx(1, kxsuTwips, kxsuPixels), 1);
  // A pixel is 9525 EMU, so the product doesn't fit in an int and stops at INT_MAX.
  EXPECT_EQ(twips.GetAsDifferentUnitsEx(INT_MAX, kxsuPixels, kxsuEMU), INT_MAX);
}

TEST(Builder, JoinsRunsAndHoldsEmptyLinesOpen) {
  TKanthexKXData document;
  TKXDocumentBuilder builder(document);
  builder.AddText(u"{Na");
  // A bookmark between two runs must not split the text, so "{Name}" ends up as one item.
  builder.AddBookmark(u"in the middle");
  builder.AddText(u"me}\n\nb\t");
  // The marker goes to the front of the paragraph although its text came first, and the style set
  // next also applies to the paragraph as a whole.
  builder.SetMarker(0, 0);
  builder.SetParaNo(1);
  builder.AddPageBreak();
  // After a page break, this keeps an empty paragraph on the new page, "§1 ". EndParagraphIfAny
  // then has nothing to end and adds no second one.
  builder.EndParagraph();
  builder.EndParagraphIfAny();
  builder.AddText(u"c");
  builder.AddItem(std::make_unique<TKXTableItemInfo>());
  EXPECT_EQ(Outline(document), "¶1 [-11]|{Name}|/|/b|[-12]|§1 |¶1 c|¶1 [-60]");
}

TEST(ListCounter, CountsLevelsAndRestarts) {
  TKXStyle style;
  // The second level starts at 2, so its first letter is b. In "%1.%2)" the first level's number
  // appears in its own Roman format.
  style.ListStyles.Add({{{kxltUpperRoman, u"%1."}, {kxltLowerAlpha, u"%1.%2)", 2}}});
  TKXListCounter counter(style);
  const auto next = [&](int level, int restart_at = 0) {
    TKXMarkerItemInfo marker(0, level);
    marker.UseStartFrom = restart_at != 0;
    marker.StartFrom = restart_at;
    return ToUtf8(counter.Next(marker).Text);
  };
  // Each call advances the counter, so the order matters; a braced list is evaluated from left to
  // right. Returning to level 0 starts level 1 over, hence "II.b)".
  const std::vector<std::string> numbers = {next(0), next(1), next(1),
                                            next(0), next(1), next(0, 9)};
  EXPECT_EQ(numbers, (std::vector<std::string>{"I.", "I.b)", "I.c)", "II.", "II.b)", "IX."}));
}

TEST(ListCounter, CountsInEachFormatAsWordProcessorsDo) {
  struct Case {
    TKXListType type;
    int value;
    std::u16string_view text;
  };
  // Hebrew 15 and 16 are written as 9 + 6 and 9 + 7, not as 10 + 5 and 10 + 6, and 900 as 400 +
  // 400 + 100. The Arabic alphabet has 28 letters, so 29 doubles the first. A format that runs out
  // of signs falls back to decimal, as with the stems after 10 and the circled numbers at 21.
  const Case kCases[] = {
      {kxltNone, 3, u""},
      {kxltDecimalZero, 7, u"07"},
      {kxltDecimalZero, 12, u"12"},
      {kxltOrdinal, 1, u"1st"},
      {kxltOrdinal, 12, u"12th"},
      {kxltOrdinal, 22, u"22nd"},
      {kxltOrdinal, 113, u"113th"},
      {kxltOrdinal, 123, u"123rd"},
      {kxltCardinalText, 12, u"Twelve"},
      {kxltCardinalText, 121, u"One hundred twenty-one"},
      {kxltCardinalText, 2'000'015, u"Two million fifteen"},
      {kxltOrdinalText, 12, u"Twelfth"},
      {kxltOrdinalText, 40, u"Fortieth"},
      {kxltOrdinalText, 103, u"One hundred third"},
      {kxltHebrew, 12, u"יב"},
      {kxltHebrew, 15, u"טו"},
      {kxltHebrew, 16, u"טז"},
      {kxltHebrew, 115, u"קטו"},
      {kxltHebrew, 900, u"תתק"},
      {kxltHebrew, 1'000, u"1000"},
      {kxltHebrewLetters, 12, u"ל"},
      {kxltArabicAlpha, 12, u"س"},
      {kxltArabicAlpha, 29, u"أأ"},
      {kxltArabicAbjad, 12, u"ل"},
      {kxltHeavenlyStem, 10, u"癸"},
      {kxltHeavenlyStem, 11, u"11"},
      {kxltEarthlyBranch, 12, u"亥"},
      {kxltChineseCounting, 10, u"十"},
      {kxltChineseCounting, 12, u"十二"},
      {kxltChineseCountingThousand, 101, u"一百零一"},
      {kxltChineseCountingThousand, 111, u"一百一十一"},
      {kxltChineseCounting, 10'010, u"一万零一十"},
      {kxltTaiwaneseCountingThousand, 120'000, u"十二萬"},
      {kxltTaiwaneseCounting, 23, u"二十三"},
      {kxltJapaneseCounting, 111, u"百十一"},
      {kxltJapaneseCounting, 10'000, u"一万"},
      {kxltKoreanDigital, 10, u"일영"},
      {kxltKoreanDigital, 123, u"일이삼"},
      {kxltKoreanCounting, 12, u"십이"},
      {kxltCircledDecimal, 12, u"⑫"},
      {kxltCircledDecimal, 21, u"21"},
  };
  for (const Case& c : kCases) {
    TKXStyle style;
    // The level starts at the value under test, so a single Next gives its numeral.
    style.ListStyles.Add({{{c.type, u"(%1)", c.value}}});
    TKXListCounter counter(style);
    EXPECT_EQ(counter.Next(TKXMarkerItemInfo(0, 0)).Text, u"(" + TKXUnicodeString(c.text) + u")")
        << c.type << ' ' << c.value;
  }
  // Below one, every format counts in decimal, but for the one without numbers.
  for (const TKXListFormat& format : ListFormats()) {
    if (format.Type != kxltNone) {
      EXPECT_EQ(format.Numeral(-2), u"-2") << format.DocXName;
    }
  }
}

TEST(ListFormats, EachNameThatAFileGivesStandsForOneFormat) {
  for (const TKXListFormat& format : ListFormats()) {
    EXPECT_EQ(FindListType(&TKXListFormat::DocXName, format.DocXName), format.Type);
    EXPECT_EQ(FindListType(&TKXListFormat::RtfNumber, format.RtfNumber), format.Type);
    const std::optional<TKXListType> css = FindListType(&TKXListFormat::CssName, format.CssName);
    ASSERT_TRUE(css) << format.CssName;
    // Formats may share a CSS name, so the one found need not be the same, but it has to count
    // alike; 123 is the sample. The DOCX names and RTF numbers above must lead back to the very
    // same format.
    EXPECT_EQ(ListFormatOf(*css).Numeral(123), format.Numeral(123)) << format.CssName;
  }
  EXPECT_EQ(FindListType(&TKXListFormat::DocXName, std::string_view("ideographDigital")),
            std::nullopt);
  EXPECT_EQ(FindListType(&TKXListFormat::RtfNumber, 10), std::nullopt);
}

}  // namespace
}  // namespace quillmark
