/*
 * Checks how documents are split into pages of 400 by 200 pixels, first with small tables whose
 * page breaks can be worked out by hand, then with random documents judged by general rules.
 * Probes tell the page and place of content, and TSpyTable writes down the calls it receives
 * during formatting, splitting and drawing, in order. Expected positions are relative to the top
 * of the page concerned.
 */
#include <cmath>
#include <limits>
#include <random>

#include "quillmark/platform/runtime/limits.h"
#include "tests/platform/layout/layout_fixture.h"

namespace quillmark {
namespace {

using testing::ElementsAre;

using PageLayoutTest = LayoutTest;

/// Notes the calls that it and its cells get.
class TSpyTable final : public TKXTableItemInfo {
 public:
  // CreateCell makes the base class fill the table with SpyCell objects, whose notes go to the
  // same list.
  TSpyTable(int rows, int cols) : TKXTableItemInfo(-901, CreateCell, rows, cols) {}

  mutable std::vector<std::string> Calls;

  void AfterFormatting(TKXTableItemFormattingInfo& formatting) const override {
    Note("formatted", formatting.Whole.RowTops.back());
  }
  void AfterPageSplitting(TKXTableItemFormattingInfo& /*formatting*/,
                          std::span<const TKXTablePart> parts) const override {
    for (const TKXTablePart& part : parts) Note("part", part.FirstRow, part.LastRow());
  }
  void AfterDrawCellBackground(const TKXPaintContext& /*context*/, const TRectF& rect, int row,
                               int /*col*/, const TKXTableItemFormattingInfo&) const override {
    Note("background", row, rect.Top, rect.Bottom);
  }
  // Refusing a plain drawing keeps the "in cell" and "extra" notes out of it.
  bool BeginDraw(bool plain) const override { return !plain; }
  void DrawExtraInCell(const TKXPaintContext&, const TRectF&, int row, int /*col*/) const override {
    Note("in cell", row);
  }
  void DrawExtra(const TKXPaintContext& /*context*/, TPointF corner, const TKXTablePart& /*part*/,
                 const TKXTableItemFormattingInfo& /*formatting*/) const override {
    Note("extra", corner.Y);
  }

 private:
  struct SpyCell : TKXTableCellData {
    bool HasExtraBackground() const override { return true; }
    void DrawExtraBackground(const TKXPaintContext& /*context*/, const TRectF& rect,
                             const TKXTableItemFormattingInfo&, int local_page_no) const override {
      GetTable()->As<TSpyTable>()->Note("piece", local_page_no, rect.Top, rect.Bottom);
    }
  };

  static std::unique_ptr<TKXTableCellData> CreateCell() { return std::make_unique<SpyCell>(); }

  // Rounds the numbers and appends them in order after a space: "part" with 0 and 1 becomes "part
  // 0 1".
  void Note(std::string call, auto... numbers) const {
    ((call += " " + std::to_string(std::lround(numbers))), ...);
    Calls.push_back(call);
  }
};

TEST_F(PageLayoutTest, ARowThatFitsOnAPageMovesThereWhole) {
  TKXTableItemInfo& table = AddBareTable(document_, 2, 1);
  AddProbe(table.Cell(0, 0), {10, 100});
  const TProbe& first_line = AddProbe(table.Cell(1, 0), {10, 60});
  AddProbe(table.Cell(1, 0), {10, 60});
  // The second row needs 120 pixels and 100 are left. Its first line of 60 would fit there, but
  // since the whole row fits on a page of its own, it is not split.
  EXPECT_EQ(Print(), 2);
  EXPECT_EQ(first_line.Seen().Page, 1);
  EXPECT_EQ(first_line.Seen().Rect.Top, 0);
}

TEST_F(PageLayoutTest, EachCellOfATallRowIsCutBetweenItsOwnLines) {
  TKXTableItemInfo& table = AddBareTable(document_, 2, 2);
  TKXTableItemInfo& nested = AddBareTable(table.Cell(0, 1), 3, 1);
  std::vector<TProbe*> boxes;
  for (int line = 0; line < 3; ++line) {
    boxes.push_back(&AddProbe(table.Cell(0, 0), {10, 90}));
    boxes.push_back(&AddProbe(nested.Cell(line, 0), {10, 110}));
  }
  boxes.push_back(&AddProbe(table.Cell(1, 0), {10, 10}));
  EXPECT_EQ(Print(), 3);
  std::vector<float> tops;  // A thousand to a page.
  for (const TProbe* box : boxes) tops.push_back(1000.0F * box->Seen().Page + box->Seen().Rect.Top);
  // On the left, two lines of 90 fit on a page. On the right, the nested table fits one row of 110
  // on each, so the tall row ends on page 2 at 110, where the next row begins. The boxes alternate
  // between left and right.
  EXPECT_THAT(tops, ElementsAre(0, 0, 90, 1000, 1000, 2000, 2110));
}

TEST_F(PageLayoutTest, AMergedCellKeepsItsContentWhenItsRowsLeaveThePage) {
  TSpyTable& table = AddBareTable<TSpyTable>(document_, 2, 2);
  table.MergeCells({0, 0, 2, 1});
  table.Cell(0, 0).Clear();
  const TProbe& merged = AddProbe(table.Cell(0, 0), {10, 150});
  AddProbe(table.Cell(0, 1), {10, 50});
  AddProbe(table.Cell(1, 1), {10, 180});
  EXPECT_EQ(Print(), 2);
  EXPECT_EQ(merged.Seen().Page, 0);
  // The second row does not fit after the first, 50 + 180 > 200, and moves on. The merged cell
  // still gets the 150 pixels its content needs on the first page, not just the 50 of its first
  // row.
  EXPECT_THAT(table.Calls, testing::IsSupersetOf({"piece 1 0 150", "piece 2 0 180"}));
}

TEST_F(PageLayoutTest, TablesGetTheirCalls) {
  AddProbe(document_, {10, 20});
  TSpyTable& table = AddBareTable<TSpyTable>(document_, 2, 1);
  AddProbe(table.Cell(0, 0), {10, 30});
  AddProbe(table.Cell(1, 0), {10, 120});
  AddProbe(table.Cell(1, 0), {10, 120});
  Print();
  // The rows are 30 and 240 high, 270 together. The second is taller than a page, so it belongs to
  // both parts: its first piece fills the page from 50 to 200, the second holds the remaining line
  // of 120. Pieces count pages from 1. Emptying Calls here lets the plain drawing be checked
  // alone.
  EXPECT_THAT(
      std::exchange(table.Calls, {}),
      ElementsAre("formatted 270", "part 0 1", "part 1 1", "piece 1 20 50", "piece 1 50 200",
                  "in cell 0", "in cell 1", "extra 20", "piece 2 0 120", "in cell 1", "extra 0"));
  Paint({.Plain = true});
  EXPECT_THAT(table.Calls,
              ElementsAre("formatted 270", "background 0 20 50", "background 1 50 290"));
}

TEST_F(PageLayoutTest, TextBeginsBelowAHeaderThatReachesPastTheTopMargin) {
  constexpr double kPixel = kMillimetersPerInch / kStandardPixelsPerInch;
  const TProbe& first = AddProbe(document_, {10, 80});
  const TProbe& second = AddProbe(document_, {10, 80}, 0);
  // The larger of margin and reach counts. From 20 both boxes fit, 20 + 160 = 180; from 50 they
  // would end at 210, so the second goes to the top of a second page.
  for (const auto& [margin, reach, top] : {std::tuple{20, 0, 20}, {20, 10, 20}, {20, 50, 50}}) {
    document_.Page.TopMargin = margin * kPixel;
    document_.Page.HeaderReach = reach * kPixel;
    // Seen accepts one sighting only, so each round starts afresh.
    first.Sightings.clear();
    second.Sightings.clear();
    EXPECT_EQ(Print(), top > 20 ? 2 : 1);
    EXPECT_EQ(first.Seen().Rect.Top, top);
    EXPECT_EQ(second.Seen().Rect.Top, top > 20 ? top : top + 80);
  }
}

TEST_F(PageLayoutTest, PagesHaveTheDevicesPixels) {
  const TKXPageLayout layout(document_, {.DeviceX = 192, .DeviceY = 288});
  EXPECT_EQ(layout.PageSize(), (TSizeF{2 * kPageWidth, 3 * kPageHeight}));
  // The empty document has one page, number 0, so asking for page 1 must throw.
  TBitmap(1, 1).Paint(
      [&](TCanvas& canvas) { EXPECT_THROW(layout.PaintPage(1, canvas), EListError); });
}

/// Fills documents with any structure and with lengths that are now and then absurd.
class RandomDocumentTest : public LayoutTest {
 protected:
  // Gives 0 to end - 1, so end must be above 0.
  int Below(int end) { return static_cast<int>(random_() % end); }

  int Length(int usual) {
    constexpr int kOdd[] = {std::numeric_limits<int>::min(), -50, 700,
                            std::numeric_limits<int>::max()};
    // One length in 25 is absurd. Of the others half are 0, and the rest lie below the usual
    // bound.
    if (Below(25) == 0) return kOdd[Below(4)];
    return Below(2) == 0 ? 0 : Below(usual);
  }

  int AnyPara() {
    // Line spacing is halved before 100 is added, so that the largest int cannot overflow; usual
    // values run from 100 to 149.
    return Para({static_cast<TKXAlignment>(Below(4)),
                 Length(40),
                 Length(40),
                 Length(40),
                 Length(40),
                 Length(40),
                 100 + Length(100) / 2,
                 static_cast<TKXLineRule>(Below(2)),  // Exact lines may cover their neighbours.
                 Length(40),
                 {{Length(300), kxtaRight}}});
  }

  void Fill(TCustomKXData& data, int depth) {
    for (int count = Below(5); count > 0; --count) {
      const int para_no = Below(2) == 0 ? AnyPara() : TCustomKXData::kSameParagraph;
      // Only depths below 3 can draw a 4, the choice that adds a table, so the recursion ends.
      // Choices 1 to 3 add a probe.
      const int choice = Below(depth < 3 ? 5 : 4);
      if (choice == 0) {
        const int style = document_.Style.TextStyles.FindOrAdd({.Size = 9.0F + Length(3)});
        data.AddTextNLW(u"Some\twords, שלום, averyveryverylongword", style, para_no, 0);
      } else if (choice == 4) {
        FillTable(AddBareTable(data, Below(5), Below(4), AnyPara()), depth);
      } else {
        const TSizeF size = {1.0F + Length(150), 1.0F + Length(150)};
        // Negative sizes are left out, whereas very large ones stay in and must be shrunk to the
        // page.
        if (size.Width < 0 || size.Height < 0) continue;
        probes_.push_back(&AddProbe(data, size, para_no, static_cast<TKXVAlign>(Below(7))));
      }
    }
  }

  void FillTable(TKXTableItemInfo& table, int depth) {
    // The range may reach past the table's edge, and the table may have no rows or columns at all.
    table.MergeCells({Below(2), Below(2), 1 + Below(3), 1 + Below(2)});
    table.BestWidth = {Length(500), Below(2) == 0};
    table.CellHPadding = Length(10);
    table.CellVPadding = Length(10);
    table.CellBorder.Width = Length(4);
    table.ForEachCell([&](TKXTableCellData& cell, int /*row*/, int /*col*/) {
      cell.Format.Edit() = {{Length(120), Below(2) == 0}, Length(80), TKXCellVAlign2(Below(3))};
      Fill(cell, depth + 1);
    });
  }

  std::mt19937 random_;
  std::vector<TProbe*> probes_;
};

bool Overlap(const TSighting& a, const TSighting& b) {
  // Boxes must share more than a pixel in both directions, so neighbours that touch or are rounded
  // do not count.
  return a.Page == b.Page &&
         std::min(a.Rect.Right, b.Rect.Right) - std::max(a.Rect.Left, b.Rect.Left) > 1 &&
         std::min(a.Rect.Bottom, b.Rect.Bottom) - std::max(a.Rect.Top, b.Rect.Top) > 1;
}

TEST_F(RandomDocumentTest, EverythingShowsOnceOnItsPageAndCoversNothingElse) {
  for (int seed = 0; seed < 150; ++seed) {
    SCOPED_TRACE(seed);
    // Seeding anew for each document means that the seed in a failure's trace is enough to build
    // that document again.
    random_.seed(seed);
    document_.Clear();
    // Clearing the document destroys its probes, so the old pointers must go before Fill adds new
    // ones.
    probes_.clear();
    Fill(document_, 0);
    Print();
    std::vector<TSighting> sightings;
    for (const TProbe* probe : probes_) {
      ASSERT_EQ(probe->Sightings.size(), 1U);
      const TSighting seen = probe->Seen();
      ASSERT_TRUE(seen.Rect.Left > -1 && seen.Rect.Right < kPageWidth + 1) << seen.Rect.Right;
      // Shrinking and rounding may take a box over the edge, but by less than a pixel.
      ASSERT_TRUE(seen.Rect.Top > -1 && seen.Rect.Bottom < kPageHeight + 1) << seen.Rect.Bottom;
      for (const TSighting& other : sightings) ASSERT_FALSE(Overlap(seen, other));
      sightings.push_back(seen);
    }
  }
}

TEST_F(PageLayoutTest, TheDeepestNestingIsSplitInTime) {
  TCustomKXData* data = &document_;
  for (int depth = 0; depth < kMaxNestingDepth; ++depth) {
    data->AddTextNLW(u"1\n2\n3\n4\n5\n6\n7", 0, 0, 0);
    // Each table goes into the cell of the one before it. Work repeated twice at each level would
    // double with every step down and grow out of hand at this depth.
    data = &data->AddItem(std::make_unique<TKXTableItemInfo>(1, 1)).Cell(0, 0);
  }
  const TProbe& innermost = AddProbe(*data, {10, 10});
  const int page_count = Print();
  // The innermost box comes after the text of all levels, so it must land on the last page.
  EXPECT_EQ(innermost.Seen().Page, page_count - 1);
}

}  // namespace
}  // namespace quillmark
