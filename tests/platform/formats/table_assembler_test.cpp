/*
 * Feeds rows of cells with arbitrary spans to the table assembler, as an importer would, and
 * checks that a consistent grid comes out. Cells belong to the last row added, and Finish hands
 * over the table. The fixture's assembler is used for several tables in turn, all drawing on one
 * budget.
 */
#include "quillmark/platform/formats/table_assembler.h"

#include "quillmark/platform/runtime/limits.h"
#include "tests/support/table_checks.h"

namespace quillmark {
namespace {

constexpr int kContinues = 0;
constexpr int kHuge = std::numeric_limits<int>::max();

struct TCell {
  const char16_t* Text;
  int ColSpan = 1;
  int RowSpan = 1;
};
using TRows = std::vector<std::vector<TCell>>;

class TableAssembler : public testing::Test {
 protected:
  std::unique_ptr<TKXTableItemInfo> Assemble(const TRows& rows) {
    for (const auto& row : rows) {
      assembler_.AddRow();
      for (const TCell& given : row) {
        TKXImportedCell& cell = assembler_.AddCell();
        cell.SetText(given.Text);
        cell.ColSpan = given.ColSpan;
        cell.RowSpan = given.RowSpan;
        // A row span of zero marks a cell that continues the one above it.
        cell.ContinuesAbove = given.RowSpan == kContinues;
      }
    }
    return assembler_.Finish();
  }

  TKanthexKXData document_;
  TKXTableBudget budget_;
  TKXTableAssembler assembler_{document_, budget_};
};

TEST_F(TableAssembler, MakesAValidGridOfAnySpans) {
  // In the expected grids `<` is a position covered from the left and `^` one covered from above.
  // Rows without cells vanish and short rows are filled up. Huge spans end with the table and
  // negative ones count as 1. In the third case c asks for three columns but gets one, because b
  // already reaches down into the next. In the last, b cannot continue a, which is two columns
  // wide, and becomes a cell of its own.
  const std::pair<TRows, std::vector<std::string>> cases[] = {
      {{{{u"a"}}, {}, {{u"b"}, {u"c"}}}, {"a|", "b|c"}},
      {{{{u"a", 2, kHuge}, {u"b", -5, -5}}, {{u"c"}}}, {"a|<|b", "^|^|c"}},
      {{{{u"a"}, {u"b", 1, 2}}, {{u"c", 3}, {u"d"}}}, {"a|b|", "c|^|d"}},
      {{{{u"a", 1, kContinues}, {u"b"}}, {{u"", 1, kContinues}, {u"c"}}}, {"a|b", "^|c"}},
      {{{{u"a", 2}}, {{u"b", 1, kContinues}, {u"c"}}}, {"a|<", "b|c"}},
  };
  for (const auto& [rows, grid] : cases) {
    const auto table = Assemble(rows);
    EXPECT_TRUE(IsConsistent(*table));
    EXPECT_EQ(TextGrid(*table), grid);
  }
  EXPECT_EQ(Assemble({{}, {}}), nullptr);
}

TEST_F(TableAssembler, KeepsOnlyUncommonBordersInCellsAndSharesTheirFormats) {
  constexpr TKXBorder kThin = {10};
  constexpr TKXBorder kThick = {40};
  assembler_.Borders = {{kThick, kThin, kThin, kThin}, kThin, kThin};
  const auto table = Assemble({{{u"a"}, {u"b"}}, {{u"c"}, {u"d"}}, {{u"e"}, {u"f"}}, {{u"g"}}});

  EXPECT_EQ(table->CellBorder, kThin);
  EXPECT_TRUE(table->Cell(0, 1).Format.IsDefault());
  // Compares addresses: both cells need the thick left border, and they must share one format
  // object.
  EXPECT_EQ(&*table->Cell(0, 0).Format, &*table->Cell(1, 0).Format);
  EXPECT_EQ(table->GetCellBorder(1, 0, kxsdLeft), kThick);
  EXPECT_EQ(table->GetCellBorder(3, 0, kxsdRight), kThin);
  // This position was only filled in, since the last row has a single cell, so it gets no border.
  EXPECT_EQ(table->GetCellBorder(3, 1, kxsdRight), kNoBorder);
}

TEST_F(TableAssembler, LimitsWhatTheTablesOfADocumentImplyTogether) {
  budget_.Claim(kMaxImpliedTablePositions - 10);
  // Four columns by two rows are 8 positions for 2 given cells, so 6 are implied. The first table
  // leaves 4 of the remaining 10, too few for the second.
  const TRows six_implied = {{{u"a", 4}}, {{u"b"}}};
  EXPECT_NO_THROW(Assemble(six_implied));
  EXPECT_THROW(Assemble(six_implied), EReadError);
}

}  // namespace
}  // namespace quillmark
