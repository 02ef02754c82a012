/*
 * Decides whether a cross-tab's settings can be used and lists what is stored of them. One group
 * of checks looks only at the levels: their number, field names, queries and ranges. The other
 * needs the table and tests whether the header cells, one row per level, fit the merged cells
 * around them, since the columns under the header are multiplied during a run. Both groups accept
 * a cross-tab without levels.
 */
#include "quillmark/engine/model/cross_tab.h"

#include <cmath>

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/core/query_processor.h"
#include "quillmark/engine/model/report_table.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

/// The width of an integer makes no difference.
bool HaveSameType(const Variant& a, const Variant& b) {
  return a.Type() == b.Type() || (a.IsInteger() && b.IsInteger());
}

bool IsRangeEnd(const Variant& value) {
  if (value.IsDateTime()) return IsValidDateTime(value.ToDateTime());
  // Numbers must be finite, so NaN and the infinities cannot end a range.
  return value.IsBoolean() || (value.IsNumber() && std::isfinite(value.ToDouble()));
}

bool IsStepFrom(const Variant& step, const Variant& start) {
  const bool fits = start.IsDateTime() ? step.IsFloat() : HaveSameType(step, start);
  if (!fits) return false;
  // A date moves by a fractional number of days, and the least step is half a millisecond, about
  // 5.8e-9 days. The limit shuts out zero, with which a range would never advance. The sign is
  // left to the caller.
  const double least = start.IsDateTime() ? 0.5 / kMillisecondsPerDay : kFloatTolerance;
  return std::isfinite(step.ToDouble()) && std::abs(step.ToDouble()) >= least;
}

template <typename Test>
bool AllLevels(const TKXCrossTabLevels& levels, const Test& test) {
  // With no levels the loop does not run and the test counts as passed.
  for (const TKXCrossTabLevel& level : levels) {
    if (!test(level)) return false;
  }
  return true;
}

/// A cell above the header lies within its columns, or spans them all.
bool FitsAbove(const TKXTableItemInfo& table, const TKXCellRange& header) {
  for (int row = 0; row < header.Row; ++row) {
    const TKXCellRange first = table.GetCellRange(row, header.Col);
    const TKXCellRange last = table.GetCellRange(row, header.EndCol() - 1);
    // EndCol is exclusive. For a header on columns 2-4, a cell on columns 1-2 fails here and one
    // on 4-5 fails in the next test, while one on 1-6 passes both.
    if (first.Col != header.Col && first.EndCol() < header.EndCol()) return false;
    if (last.Col > header.Col && last.EndCol() != header.EndCol()) return false;
  }
  return true;
}

/// Each level has a cell of one row, no wider than the one above, and no cell reaches out.
bool FitsWithin(const TKXTableItemInfo& table, const TKXCellRange& header) {
  // Starts at the full header width and can only shrink from row to row: spans of 4, 2, 2 pass,
  // while 4, 2, 3 fail.
  int width_above = header.ColCount;
  for (int row = header.Row; row < header.EndRow(); ++row) {
    const TKXTableCellData* cell = table.GetCells(row, header.Col);
    if (!cell || cell->RowSpan() != 1 || cell->ColSpan() > width_above) return false;
    width_above = cell->ColSpan();
    // The leftmost cell is left out, as its spans have just been checked. Positions without a cell
    // of their own are skipped.
    for (int col = header.Col + 1; col < header.EndCol(); ++col) {
      if (table.GetCells(row, col) && !header.Contains(table.GetCellRange(row, col))) return false;
    }
  }
  return true;
}

/// No cell below the header crosses a side of its columns, which the run multiplies.
bool FitsBelow(const TKXTableItemInfo& table, const TKXCellRange& header) {
  for (int row = header.EndRow(); row < table.GetRowCount(); ++row) {
    // Looking at the two outer columns is enough, because a cell that crosses a side must cover
    // one of them. Merging inside the header's columns is allowed, but a cell spanning beyond both
    // sides fails here, unlike above the header.
    if (table.GetCellRange(row, header.Col).Col != header.Col ||
        table.GetCellRange(row, header.EndCol() - 1).EndCol() != header.EndCol()) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool TKXCrossTabLevel::IsValidRange() const {
  if (!HaveSameType(MinValue, MaxValue) || !IsRangeEnd(MinValue) || !IsRangeEnd(MaxValue)) {
    return false;
  }
  const TKXReportFieldType type = TKXReportQueryProcessor::GetVariantType(MinValue);
  // Booleans and equal ends need no step, so Step is not looked at and may hold anything.
  if (MinValue.IsBoolean() ||
      TKXReportQueryProcessor::AreEqualVariants(type, MinValue, MaxValue, false)) {
    return true;
  }
  // The step must point from the minimum toward the maximum, which may be the smaller value: 10 to
  // 1 passes with step -3 and fails with 3. IsStepFrom comes first, so the sign compared here is
  // never that of zero or NaN.
  return IsStepFrom(Step, MinValue) &&
         std::is_lt(VarCompare(MinValue, MaxValue)) == (Step.ToDouble() > 0);
}

void TKXCrossTabLevel::DefineProperties(TFiler& filer) {
  filer.Property("FieldName", FieldName);
  filer.Property("CaptionFieldName", CaptionFieldName);
  filer.Property("DataQueryFieldName", DataQueryFieldName);
  filer.Property("DataQuery", DataQuery);
  filer.Property("MinValue", MinValue);
  filer.Property("MaxValue", MaxValue);
  filer.Property("Step", Step);
  filer.Property("CaseSensitive", CaseSensitive, false);
  filer.Enumeration("SortType", SortType, kxrstAscending, kxrstCaptionsDescending);
  // Has no default to compare with, unlike CaseSensitive, so it is written whatever its value.
  filer.AlwaysStored("ClearEmptySummaryCols", ClearEmptySummaryCols);
  filer.Property("MaxColCount", MaxColCount, kDefaultMaxColCount);
}

bool TKXCrossTab::IsAutomatic() const {
  return ColumnGenerationType == kxcgtAutoSeparate || ColumnGenerationType == kxcgtAutoGroup;
}

bool TKXCrossTab::UsesDataQueries() const {
  return ColumnGenerationType == kxcgtDataQuerySeparate ||
         ColumnGenerationType == kxcgtDataQueryCascade;
}

bool TKXCrossTab::AreAllFieldsDefined() const {
  return AllLevels(Levels, [](const auto& level) { return !level.FieldName.empty(); });
}

bool TKXCrossTab::AreAllDataQueriesDefined() const {
  return !UsesDataQueries() ||
         AllLevels(Levels, [](const auto& level) { return !level.DataQuery.empty(); });
}

bool TKXCrossTab::AreAllRangesValid() const {
  // Ranges count only for this generation type, so invalid ones left over in the levels do no harm
  // under another type.
  return ColumnGenerationType != kxcgtRange ||
         AllLevels(Levels, [](const auto& level) { return level.IsValidRange(); });
}

// Leaves out the place in the table, which IsValidPosition checks separately.
bool TKXCrossTab::IsValid() const {
  return Levels.Count() <= kMaxCrossTabLevels && AreAllFieldsDefined() &&
         AreAllDataQueriesDefined() && AreAllRangesValid();
}

bool TKXCrossTab::IsValidPosition() const {
  if (!HasLevels()) return true;
  // The width is 1 for now, as the real one is known only from the first header cell. The rows are
  // final: FirstRow 1 with two levels covers rows 1 and 2, so EndRow is 3 and no rule may start
  // before row 3.
  TKXCellRange header{FirstRow, Column, Levels.Count(), 1};
  if (!table_ || !table_->AllCells().Contains(header)) return false;
  if (table_->RowGenerationRules.GetFirstRow() < header.EndRow()) return false;

  const TKXTableCellData* first = table_->GetCells(FirstRow, Column);
  // The position may have no cell of its own, and then there is no column span to take the width
  // from.
  if (!first) return false;
  header.ColCount = first->ColSpan();
  return FitsAbove(*table_, header) && FitsWithin(*table_, header) && FitsBelow(*table_, header);
}

void TKXCrossTab::DefineProperties(TFiler& filer) {
  filer.Enumeration("ColumnGenerationType", ColumnGenerationType, kxcgtAutoSeparate, kxcgtRange);
  filer.Property("Column", Column, 0);
  filer.Property("FirstRow", FirstRow, 0);
  filer.Property("TextForEmptyCells", TextForEmptyCells);
  filer.Property("MaxColCount", MaxColCount, kDefaultMaxColCount);
  filer.Property("Levels", Levels);
  filer.Color("HighlightColor", HighlightColor, kDefaultHighlightColor);
}

}  // namespace quillmark
