#include <random>

#include <gmock/gmock.h>

#include "quillmark/platform/runtime/limits.h"
#include "tests/platform/document/document_outline.h"
#include "tests/support/table_checks.h"

namespace quillmark {
namespace {

using Grid = std::vector<std::string>;
using Table = TKXTableItemInfo;

class TableTest : public testing::Test {
 protected:
  Table& Add(const Grid& rows) {
    Table& table = document_.AddItem(std::make_unique<Table>());
    FillGrid(table, rows);
    return table;
  }

  TKanthexKXData document_;
};

void Copy(Table& table, const TKXCellRange& range, int row, int col) {
  TKXMemoryStream saved;
  table.SaveRectangleToStream(saved, range);
  table.LoadFromStreamEx(saved, row, col);
}

void CopyToNewRows(Table& table, const TKXCellRange& range, int row, int col) {
  TKXMemoryStream saved;
  table.SaveRectangleToStream(saved, range);
  table.InsertRowsFromStream(saved, row, col);
}

TEST_F(TableTest, EditsRespectMergedCells) {
  const Grid start = {"A|<|b", "^|^|c", "d|e|f"};
  const struct {
    const char* what;
    void (*edit)(Table&);
    Grid expected;
  } cases[] = {
      {"row inside", [](Table& t) { t.InsertRows(1, 1); }, {"A|<|b", "^|^|", "^|^|c", "d|e|f"}},
      {"row below", [](Table& t) { t.InsertRows(2, 1); }, {"A|<|b", "^|^|c", "||", "d|e|f"}},
      {"column inside", [](Table& t) { t.InsertCols(1, 1); }, {"A|<|<|b", "^|^|^|c", "d||e|f"}},
      {"main row deleted", [](Table& t) { t.DeleteRows(0, 1); }, {"A|<|c", "d|e|f"}},
      {"main column deleted", [](Table& t) { t.DeleteCols(0, 1); }, {"A|b", "^|c", "e|f"}},
      {"lower half deleted", [](Table& t) { t.DeleteRows(1, 2); }, {"A|<|b"}},
      {"merge",
       [](Table& t) {
         t.MergeCells({0, 0, 2, 3});
       },
       {"A\nb\nc|<|<", "^|^|^", "d|e|f"}},
      {"merge that cuts",
       [](Table& t) {
         EXPECT_FALSE(t.MergeCells({1, 1, 2, 2}));
       },
       start},
      {"merge outside",
       [](Table& t) {
         EXPECT_FALSE(t.MergeCells({2, 2, INT_MAX, 1}));
       },
       start},
      {"cut to the copy",
       [](Table& t) {
         Copy(t, {0, 0, 1, 3}, 2, 0);
       },
       {"A|<|b", "^|^|c", "A|<|b"}},
      {"main not copied",
       [](Table& t) {
         Copy(t, {1, 1, 1, 2}, 2, 0);
       },
       {"A|<|b", "^|^|c", "|c|f"}},
      {"paste on a half",
       [](Table& t) {
         Copy(t, {2, 0, 1, 3}, 1, 0);
       },
       {"A|<|b", "^|^|f", "d|e|f"}},
      {"paste on it all",
       [](Table& t) {
         Copy(t, {1, 1, 2, 2}, 0, 0);
       },
       {"|c|b", "e|f|c", "d|e|f"}},
      {"new rows at the end",
       [](Table& t) {
         CopyToNewRows(t, {0, 0, 2, 3}, 3, 0);
       },
       {"A|<|b", "^|^|c", "d|e|f", "A|<|b", "^|^|c"}},
      {"new rows inside a merge",
       [](Table& t) {
         CopyToNewRows(t, {2, 0, 1, 3}, 1, 0);
       },
       {"A|<|b", "^|^|f", "^|^|c", "d|e|f"}},
      {"new rows for a narrow block",
       [](Table& t) {
         CopyToNewRows(t, {1, 2, 2, 1}, 0, 1);
       },
       {"|c|", "|f|", "A|<|b", "^|^|c", "d|e|f"}},
  };
  for (const auto& [what, edit, expected] : cases) {
    Table& table = Add(start);
    edit(table);
    EXPECT_EQ(TextGrid(table), expected) << what;
    EXPECT_TRUE(IsConsistent(table)) << what;
  }
}

TEST_F(TableTest, SplitsOnlyWhereNoMergeCrosses) {
  const Table& table = Add({"A|<|b", "^|^|c", "d|e|f"});
  EXPECT_FALSE(table.CanSplitAboveRow(1));
  EXPECT_FALSE(table.CanSplitAboveRow(1, 1, 1));
  EXPECT_TRUE(table.CanSplitAboveRow(1, 2));
  EXPECT_TRUE(table.CanSplitBelowRow(1));
  EXPECT_TRUE(table.CanSplitBelowRow(2));
  EXPECT_FALSE(table.CanSplitToTheRightFromCol(0));
  EXPECT_TRUE(table.CanSplitToTheLeftFromCol(1, 2, 2));
  EXPECT_FALSE(table.CanSplitBelowRow(INT_MAX));
  EXPECT_FALSE(table.CanSplitToTheLeftFromCol(0, -1, 7));
}

TEST_F(TableTest, RefusesWhatLiesOutsideTheGridOrTheLimits) {
  Table& table = Add({"a|b"});
  EXPECT_THROW(table.GetCells(0, 2), EListError);
  EXPECT_THROW(table.InsertRows(2, 1), EListError);
  EXPECT_THROW(table.InsertRows(0, -1), EListError);
  EXPECT_THROW(table.DeleteCols(1, INT_MAX), EListError);
  EXPECT_THROW(Copy(table, {0, 0, 1, 2}, 0, 1), EListError);
  EXPECT_THROW(table.InsertRows(0, INT_MAX), EKanthexError);
  EXPECT_THROW(table.InsertCols(0, kMaxTableColumns), EKanthexError);
  EXPECT_EQ(TextGrid(table), Grid{"a|b"});
}

TEST_F(TableTest, NestingIsLimitedHoweverItComesAbout) {
  TCustomKXData* innermost = &document_;
  for (int depth = 0; depth < kMaxNestingDepth; ++depth) {
    innermost = &innermost->AddItem(std::make_unique<Table>(1, 1)).Cell(0, 0);
  }
  EXPECT_THROW(innermost->AddItem(std::make_unique<Table>()), EKanthexError);

  TKXMemoryStream all;
  document_.SaveKXFToStream(all);
  EXPECT_THROW(Add({""}).Cell(0, 0).InsertKXFFromStream(all, 0), EKanthexError);

  TKanthexKXData loaded;
  EXPECT_NO_THROW(ReadKXF(NativeBytes(document_), loaded));
}

TEST_F(TableTest, NewCellsFollowTheirModelAndMergedWidthsAddUp) {
  Table& table = Add({"a|b"});
  table.Cell(0, 0).Format.Edit().BestWidth = {30};
  table.Cell(0, 1).Format.Edit().BestWidth = {50};
  table.Cell(0, 0).Color = kSilver;
  table.MergeCells({0, 0, 1, 2});
  EXPECT_EQ(table.Cell(0, 0).Format->BestWidth.Value, 80);

  table.InsertRows(0, 1, 0);
  EXPECT_EQ(table.Cell(0, 1).Color, kSilver);
  EXPECT_EQ(table.Cell(0, 1).Format->BestWidth.Value, 40);
}

TEST_F(TableTest, NeighboursAgreeOnTheirBorder) {
  Table& table = Add({"a|b|c|d"});
  table.Cell(0, 0).Format.Edit().Borders[kxsdRight] = kNoBorder;
  table.Cell(0, 1).Format.Edit().Borders[kxsdRight] = {2, kSilver};
  table.Cell(0, 2).Format.Edit().Borders[kxsdLeft] = {3, kWhite};
  const TKXBorder expected[] = {kNoBorder, {3, kWhite}, table.CellBorder};
  for (int col = 0; col < 3; ++col) {
    EXPECT_EQ(table.GetCellBorder(0, col, kxsdRight), expected[col]);
    EXPECT_EQ(table.GetCellBorder(0, col + 1, kxsdLeft), expected[col]);
  }
}

class RandomEdits {
 public:
  /// With `bytes_only` every saved range is pasted from its bytes, not from its snapshot.
  RandomEdits(Table& table, unsigned seed, bool bytes_only = false)
      : table_(table), random_(seed), bytes_only_(bytes_only) {}

  void MakeOne() {
    const TKXCellRange range = AnyRange();
    const int model = range.IsEmpty() || UpTo(1) ? Table::kNoCopy : 0;
    switch (UpTo(8)) {
      case 0:
        return table_.InsertRows(range.Row, UpTo(3), model);
      case 1:
        return table_.InsertCols(range.Col, UpTo(3), model);
      case 2:
        return table_.DeleteRows(range.Row, range.RowCount / 2);
      case 3:
        return table_.DeleteCols(range.Col, range.ColCount / 2);
      case 4:
        return Paste(range);
      case 5:
        return PasteAtNewRows(range);
      case 6:
        if (!range.IsEmpty()) Fill(table_.Cell(range.Row, range.Col));
        return;
      default:
        table_.MergeCells({range.Row, range.Col, UpTo(3), UpTo(3)});
    }
  }

 private:
  int UpTo(int most) { return static_cast<int>(random_() % (most + 1)); }

  /// In the document's bold style or not, with a color or not.
  void Fill(TKXTableCellData& cell) {
    const TKXUnicodeString text = IntToStr(UpTo(99));
    const int style_no = UpTo(1);
    cell.Clear();
    cell.AddNL(text, style_no);
    cell.Color = UpTo(1) ? kSilver : kNoColor;
  }

  /// Half of the time as bytes, which must paste just as the snapshot does.
  void MaybeToBytes(TKXMemoryStream& saved) {
    if (UpTo(1) || bytes_only_) saved = TKXMemoryStream(saved.ReadAll());
  }

  TKXCellRange AnyRange() {
    const int row = UpTo(table_.GetRowCount());
    const int col = UpTo(table_.GetColCount());
    return {row, col, UpTo(table_.GetRowCount() - row), UpTo(table_.GetColCount() - col)};
  }

  void Paste(const TKXCellRange& range) {
    TKXMemoryStream saved;
    table_.SaveRectangleToStream(saved, range);
    MaybeToBytes(saved);
    table_.LoadFromStreamEx(saved, UpTo(table_.GetRowCount() - range.RowCount),
                            UpTo(table_.GetColCount() - range.ColCount));
  }

  /// As a rule's rows are pasted for each record: saved whole or in part, into rows made for them.
  void PasteAtNewRows(TKXCellRange range) {
    range.RowCount = std::min(range.RowCount, 2);  // So that the table does not keep doubling.
    TKXMemoryStream saved;
    const bool whole_rows = UpTo(1) == 1;
    if (whole_rows) {
      table_.SaveRowsToStream(saved, range.Row, range.RowCount);
    } else {
      table_.SaveRectangleToStream(saved, range);
    }
    MaybeToBytes(saved);
    const int width = whole_rows ? table_.GetColCount() : range.ColCount;
    table_.InsertRowsFromStream(saved, UpTo(table_.GetRowCount()),
                                UpTo(table_.GetColCount() - width));
  }

  Table& table_;
  std::mt19937 random_;
  bool bytes_only_;
};

TEST_F(TableTest, RandomEditsKeepTheGridWholeAndSurviveTheNativeFormat) {
  for (unsigned seed = 0; seed < 40; ++seed) {
    TKanthexKXData twin;
    for (TKanthexKXData* document : {&document_, &twin}) {
      document->Clear();
      document->Style.TextStyles = {};
      document->Style.TextStyles.Add({});
      document->Style.TextStyles.Add({.Bold = true});
    }
    Table& table = Add({"a|b|c|d", "e|f|g|h", "i|j|k|l", "m|n|o|p"});
    RandomEdits edits(table, seed);
    Table& twin_table = twin.AddItem(std::make_unique<Table>());
    FillGrid(twin_table, TextGrid(table));
    RandomEdits twin_edits(twin_table, seed, true);
    for (int step = 0; step < 150; ++step) {
      edits.MakeOne();
      twin_edits.MakeOne();
      ASSERT_TRUE(IsConsistent(table)) << "seed " << seed << ", step " << step;
    }
    TKanthexKXData loaded;
    ReadKXF(NativeBytes(document_), loaded);
    EXPECT_EQ(TextGrid(*loaded.GetItem(0).As<Table>()), TextGrid(table)) << "seed " << seed;
    EXPECT_EQ(NativeBytes(loaded), NativeBytes(document_)) << "seed " << seed;
    EXPECT_EQ(NativeBytes(twin), NativeBytes(document_)) << "seed " << seed;
    TKanthexKXData copy;
    copy.Style = document_.Style;
    copy.InsertItem(0, table.Clone());
    EXPECT_EQ(NativeBytes(copy), NativeBytes(document_)) << "seed " << seed;
  }
}

}  // namespace
}  // namespace quillmark
