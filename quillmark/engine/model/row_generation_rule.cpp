/*
 * Defines which rows of a table a run repeats, and checks that the table's layout allows it. Rules
 * form a tree: the table owns the top rules, each rule owns its nested ones, and parent and table
 * are found by climbing through the owners of the collections. A nested rule counts its rows and
 * skipped columns from its parent, so its place in the table is a sum along that climb. IsValid
 * judges one rule alone; overlaps with siblings and the nested rules need their own calls.
 */
#include "quillmark/engine/model/row_generation_rule.h"

#include <algorithm>

#include "quillmark/engine/model/report_table.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

constexpr const char* kTooDeep = "Row generation rules are nested too deeply";

bool HaveSameSpans(const TKXTableCellData* a, const TKXTableCellData* b) {
  // A position without a cell matches only another such position.
  if (!a || !b) return a == b;
  return a->ColSpan() == b->ColSpan() && a->RowSpan() == b->RowSpan();
}

/// Whether the cells that lie `distance` columns to the right of a range are merged as its own.
bool IsMergedAlike(const TKXTableItemInfo& table, const TKXCellRange& range, int distance) {
  // Nothing here checks that the shifted column exists. IsValidColCopy passes only distances that
  // GetCopyCount has fitted into the table.
  for (int row = range.Row; row < range.EndRow(); ++row) {
    for (int col = range.Col; col < range.EndCol(); ++col) {
      if (!HaveSameSpans(table.GetCells(row, col), table.GetCells(row, col + distance))) {
        return false;
      }
    }
  }
  return true;
}

/// Whether the range has cells, lies in the table and cuts through no merged cell.
bool IsSeparable(const TKXTableItemInfo& table, const TKXCellRange& range) {
  // Empty ranges must be refused first, since the last row and column below would otherwise lie
  // before the first.
  if (range.RowCount <= 0 || range.ColCount <= 0 || !table.AllCells().Contains(range)) return false;
  const int last_row = range.EndRow() - 1;
  const int last_col = range.EndCol() - 1;
  return table.CanSplitAboveRow(range.Row, range.Col, last_col) &&
         table.CanSplitBelowRow(last_row, range.Col, last_col) &&
         table.CanSplitToTheLeftFromCol(range.Col, range.Row, last_row) &&
         table.CanSplitToTheRightFromCol(last_col, range.Row, last_row);
}

}  // namespace

TKXRowGenerationNestedRules::TKXRowGenerationNestedRules(TKXRowGenerationCustomRule* parent)
    : TOwnedCollection(parent) {}

TKXRowGenerationNestedRule& TKXRowGenerationNestedRules::Add() {
  if (IsAtMaxDepth()) throw EKanthexError(kTooDeep);
  return TOwnedCollection::Add();
}

std::unique_ptr<TCollectionItem> TKXRowGenerationNestedRules::CreateItem(
    std::string_view class_name) const {
  // The same limit as in Add, but reported as a read error, for items created by class name.
  if (IsAtMaxDepth()) throw EReadError(kTooDeep);
  return TOwnedCollection::CreateItem(class_name);
}

bool TKXRowGenerationNestedRules::IsAtMaxDepth() const {
  // Counts the owning rule and all its ancestors. If kMaxRuleDepth were 3, a top rule could hold a
  // nested rule and that one another, but the third could hold none.
  int depth = 0;
  const auto* rule = static_cast<const TKXRowGenerationCustomRule*>(Owner());
  for (; rule; rule = rule->GetParentRule()) ++depth;
  return depth >= kMaxRuleDepth;
}

TKXReportTableItemInfo* TKXRowGenerationNestedRules::GetTable() const {
  const auto* parent = static_cast<const TKXRowGenerationCustomRule*>(Owner());
  return parent ? parent->GetTable() : nullptr;
}

TKXRowGenerationCustomRule::~TKXRowGenerationCustomRule() {
  TKXReportTableItemInfo* table = GetTable();
  // The table keeps a plain pointer to the selected rule, which would dangle once the rule is
  // gone.
  if (table && table->SelectedRule == this) table->SelectedRule = nullptr;
}

TKXReportTableItemInfo* TKXRowGenerationCustomRule::GetTable() const {
  // Climbs to the top rule, whose collection belongs to the table. A rule outside a table yields
  // null.
  if (const TKXRowGenerationCustomRule* parent = GetParentRule()) return parent->GetTable();
  return Collection() ? dynamic_cast<TKXReportTableItemInfo*>(Collection()->Owner()) : nullptr;
}

TKXRowGenerationCustomRule* TKXRowGenerationCustomRule::GetParentRule() const {
  // The owner of a top rule's collection is a table, so the cast fails and the rule has no parent.
  return Collection() ? dynamic_cast<TKXRowGenerationCustomRule*>(Collection()->Owner()) : nullptr;
}

bool TKXRowGenerationCustomRule::IsValid() const { return !DataQuery.empty() && IsValidPosition(); }

// Goes down the whole tree and stops at the first fault. A rule without nested rules passes.
bool TKXRowGenerationCustomRule::AreSubRulesValid() const {
  for (const TKXRowGenerationNestedRule& rule : SubRules) {
    if (!rule.IsValid() || rule.OverlapSiblings() || !rule.AreSubRulesValid()) return false;
  }
  return true;
}

bool TKXRowGenerationCustomRule::Overlaps(const TKXRowGenerationCustomRule& rule) const {
  // The end row is exclusive: rules on rows 2 to 4 and 5 to 6 compare 5 with 5 and do not overlap.
  // Columns play no part. First rows count from the parent, so the comparison makes sense only
  // between siblings.
  return std::max(FirstRow, rule.FirstRow) < std::min(EndRow(), rule.EndRow());
}

bool TKXRowGenerationCustomRule::OverlapSiblings() const {
  for (int i = 0; Collection() && i < Collection()->Count(); ++i) {
    const auto& sibling = static_cast<const TKXRowGenerationCustomRule&>(Collection()->ItemAt(i));
    // Siblings are told apart by address, so another rule with the very same rows is still an
    // overlap.
    if (&sibling != this && Overlaps(sibling)) return true;
  }
  return false;
}

void TKXRowGenerationCustomRule::Assign(const TPersistent& source) {
  if (dynamic_cast<const TKXRowGenerationCustomRule*>(&source)) {
    CopyProperties(source, *this);
  } else {
    TCollectionItem::Assign(source);
  }
}

void TKXRowGenerationCustomRule::DefineProperties(TFiler& filer) {
  filer.Property("FirstRow", FirstRow, 0);
  filer.Property("RowCount", RowCount, 1);
  filer.Property("DataQuery", DataQuery);
  filer.Property("Name", Name);
  filer.Property("SubRules", SubRules);
  filer.Color("HighlightColor", HighlightColor, kDefaultHighlightColor);
}

// With a parent at row 4 that skips one column on the left, a rule with FirstRow 2 that skips one
// more lies at row 6 and skips two.
TKXRulePosition TKXRowGenerationNestedRule::GetPositionInTable() const {
  const TKXRowGenerationCustomRule* parent = GetParentRule();
  const TKXRulePosition outer = parent ? parent->GetPositionInTable() : TKXRulePosition{};
  return {outer.FirstRow + FirstRow, outer.SkipLeftColCount + SkipLeftColCount,
          outer.SkipRightColCount + SkipRightColCount};
}

bool TKXRowGenerationNestedRule::IsValidPosition() const {
  const TKXRowGenerationCustomRule* parent = GetParentRule();
  const TKXReportTableItemInfo* table = GetTable();
  // Rows must stay inside the parent. In a parent of 3 rows, a rule of 2 rows may start at 0 or 1,
  // but not at 2, where it would end at 4.
  if (!parent || !table || FirstRow < 0 || EndRow() > parent->RowCount) return false;
  if (SkipLeftColCount < 0 || SkipRightColCount < 0) return false;

  const auto [row, col, right] = GetPositionInTable();
  // What remains between the skipped columns: 6 columns with 1 skipped on the left and 2 on the
  // right leave 3. Zero or less is refused by IsSeparable.
  const std::int64_t col_count = table->GetColCount() - col - right;
  // The sums are tested before they are narrowed, because a value cut down to int could pass for a
  // valid position.
  return std::in_range<int>(row) && std::in_range<int>(col) && std::in_range<int>(col_count) &&
         IsSeparable(*table, {static_cast<int>(row), static_cast<int>(col), RowCount,
                              static_cast<int>(col_count)});
}

void TKXRowGenerationNestedRule::DefineProperties(TFiler& filer) {
  TKXRowGenerationCustomRule::DefineProperties(filer);
  filer.Property("SkipLeftColCount", SkipLeftColCount, 0);
  filer.Property("SkipRightColCount", SkipRightColCount, 0);
  filer.Property("MergeWithPrevious", MergeWithPrevious, false);
}

// The count includes the source columns. With 10 columns, CopyFirstCol 1, CopyColCount 2 and a
// spacing of 1, the stride is 3 and 9 / 3 gives 3 copies; a CopyMaxCount of 2 lowers that to 2,
// and one of 0 sets no limit.
int TKXRowGenerationRule::GetCopyCount() const {
  const TKXReportTableItemInfo* table = GetTable();
  // Added in 64 bits so that two large values cannot overflow. The test below also keeps zero from
  // becoming a divisor.
  const std::int64_t stride = std::int64_t{CopyColCount} + CopySpacingColCount;
  if (!table || stride <= 0) return 0;
  const std::int64_t fitting = (std::int64_t{table->GetColCount()} - CopyFirstCol) / stride;
  const int most = CopyMaxCount > 0 ? CopyMaxCount : std::numeric_limits<int>::max();
  const std::int64_t count = std::min<std::int64_t>(fitting, most);
  // A single block repeats nothing, so it is reported as 0, which IsValidColCopy refuses.
  return count < 2 ? 0 : static_cast<int>(count);
}

bool TKXRowGenerationRule::IsValidColCopy() const {
  // Zero columns means that no copying is asked for.
  if (CopyColCount == 0) return true;
  const int count = GetCopyCount();
  const TKXCellRange source{FirstRow, CopyFirstCol, RowCount, CopyColCount};
  // A count of 0 also stands for a missing table, so it must be tested before the table is
  // dereferenced.
  if (CopySpacingColCount < 0 || count == 0 || !IsSeparable(*GetTable(), source)) return false;
  // Starts at 1 because block 0 is the source itself.
  for (int copy = 1; copy < count; ++copy) {
    if (!IsMergedAlike(*GetTable(), source, copy * (CopyColCount + CopySpacingColCount))) {
      return false;
    }
  }
  return true;
}

bool TKXRowGenerationRule::IsValid() const {
  // The base check has to come first: through IsValidPosition it fails without a table, which the
  // rest dereferences. Once the cross-tab has levels, the copy settings are not checked.
  return TKXRowGenerationCustomRule::IsValid() &&
         (CopyColCount <= 0 || GetTable()->CrossTabulation.HasLevels() || IsValidColCopy());
}

bool TKXRowGenerationRule::IsValidPosition() const {
  const TKXReportTableItemInfo* table = GetTable();
  // A top rule spans all columns, so no merged cell may cross its upper or lower edge.
  return table && IsSeparable(*table, {FirstRow, 0, RowCount, table->GetColCount()});
}

void TKXRowGenerationRule::DefineProperties(TFiler& filer) {
  TKXRowGenerationCustomRule::DefineProperties(filer);
  filer.Property("KeyFieldNames", KeyFieldNames);
  filer.Property("CaseSensitive", CaseSensitive, false);
  filer.Property("AllowSummaryCols", AllowSummaryCols, true);
  filer.Property("AllowSummaryRows", AllowSummaryRows, true);
  filer.Property("CopyFirstCol", CopyFirstCol, 0);
  filer.Property("CopyColCount", CopyColCount, 0);
  filer.Property("CopySpacingColCount", CopySpacingColCount, 0);
  filer.Property("CopyMaxCount", CopyMaxCount, 0);
  DefineScripts(filer);
  filer.Property("Essential", Essential, false);
}

TKXRowGenerationRules::TKXRowGenerationRules(TKXReportTableItemInfo* table)
    : TOwnedCollection(table) {}

TKXReportTableItemInfo* TKXRowGenerationRules::GetTable() const {
  return static_cast<TKXReportTableItemInfo*>(Owner());
}

int TKXRowGenerationRules::GetFirstRow() const {
  // Without rules the result is the row count, one past the last row. In a table of 5 rows, rules
  // at rows 3 and 1 give 1.
  int first = GetTable() ? GetTable()->GetRowCount() : 0;
  for (const TKXRowGenerationRule& rule : *this) first = std::min(first, rule.FirstRow);
  return first;
}

}  // namespace quillmark
