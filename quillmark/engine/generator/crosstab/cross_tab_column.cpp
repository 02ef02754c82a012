/*
 * Keeps the values, captions and children of a column node in step, and counts the columns of its
 * subtree. `Children` has either one entry for each value or a single node that all values share,
 * and sorting and counting treat the two cases differently. The recursive sums are capped just
 * above the `int` range, so that a tree too large for `int` can still be recognized.
 */
#include "quillmark/engine/generator/crosstab/cross_tab_column.h"

#include <algorithm>
#include <numeric>

#include "quillmark/engine/model/report_table.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

// This is 2147483648, the smallest count that does not fit an `int`. Two factors of this size
// still multiply within 64 bits.
constexpr std::int64_t kBeyondInt = std::int64_t{std::numeric_limits<int>::max()} + 1;

int HeaderSpan(const TKXReportTableItemInfo& table, int level_index) {
  const TKXCrossTab& cross_tab = table.CrossTabulation;
  return table.Cell(cross_tab.FirstRow + level_index, cross_tab.Column).ColSpan();
}

/// Does nothing to a list that has no entry for each value.
template <typename T>
void Reorder(std::vector<T>& list, const std::vector<int>& order) {
  if (list.size() != order.size()) return;
  std::vector<T> ordered;
  ordered.reserve(order.size());
  for (const int index : order) ordered.push_back(std::move(list[index]));
  list = std::move(ordered);
}

}  // namespace

TKXCrossTabColumn::TKXCrossTabColumn(const TKXReportTableItemInfo& table, int level_index)
    : CrossTab(table.CrossTabulation.Levels[level_index]),
      LevelIndex(level_index),
      IsLastLevel(level_index == table.CrossTabulation.Levels.Count() - 1),
      ColSpan(HeaderSpan(table, level_index)),
      SummaryColCount(level_index > 0 ? HeaderSpan(table, level_index - 1) - ColSpan : 0) {}

void TKXCrossTabColumn::AddValue(Variant value, const TKXReportQueryProcessor& processor,
                                 TKXFieldHandle caption) {
  // The caption is read from the current record, so the processor must still stand on the one that
  // gave `value`.
  if (caption) FieldCaptions.push_back(processor.GetAsString(caption));
  FieldValues.push_back(std::move(value));
}

void TKXCrossTabColumn::DeleteValue(int index) {
  FieldValues.erase(FieldValues.begin() + index);
  if (!FieldCaptions.empty()) FieldCaptions.erase(FieldCaptions.begin() + index);
  Children.erase(Children.begin() + index);
}

void TKXCrossTabColumn::Sort(TKXReportFieldType type) {
  const TKXReportSortType sort = CrossTab.SortType;
  if (sort == kxrstNoSort) return;
  const bool descending = sort == kxrstDescending || sort == kxrstCaptionsDescending;
  // Without captions, a sort by captions falls back to the values and keeps its direction.
  const bool by_captions =
      !FieldCaptions.empty() && (sort == kxrstCaptionsAscending || sort == kxrstCaptionsDescending);
  const auto compare = [&](int a, int b) {
    if (by_captions) {
      const int order = CrossTab.CaseSensitive
                            ? FieldCaptions[a].compare(FieldCaptions[b])
                            : AnsiCompareText(FieldCaptions[a], FieldCaptions[b]);
      if (order != 0) return order;
    }
    // Reached for equal captions too, so the values break the tie.
    return TKXReportQueryProcessor::CompareVariants(type, FieldValues[a], FieldValues[b],
                                                    CrossTab.CaseSensitive);
  };

  std::vector<int> order(FieldValues.size());
  std::iota(order.begin(), order.end(), 0);
  // Swapping the arguments, rather than reversing the result, keeps equal entries in their order
  // of arrival when descending as well.
  std::ranges::stable_sort(
      order, [&](int a, int b) { return (descending ? compare(b, a) : compare(a, b)) < 0; });
  Reorder(FieldValues, order);
  Reorder(FieldCaptions, order);
  Reorder(Children, order);
}

std::int64_t TKXCrossTabColumn::GetFinalDescendantCount() const {
  return IsLastLevel ? 1 : SumOverChildren(&TKXCrossTabColumn::GetFinalDescendantCount);
}

std::int64_t TKXCrossTabColumn::GetTotalDataCount() const {
  return IsLastLevel ? GetValueCount() : SumOverChildren(&TKXCrossTabColumn::GetTotalDataCount);
}

// Take two values that share a last-level child with 3 values of 2 columns each and 1 summary
// column: the child counts 3 * 2 + 1 = 7, and the root 2 * 7 = 14.
std::int64_t TKXCrossTabColumn::GetTotalColCount() const {
  const std::int64_t of_values = IsLastLevel
                                     ? std::int64_t{GetValueCount()} * ColSpan
                                     : SumOverChildren(&TKXCrossTabColumn::GetTotalColCount);
  return std::min(of_values + SummaryColCount, kBeyondInt);
}

std::int64_t TKXCrossTabColumn::SumOverChildren(Count count) const {
  std::int64_t sum = 0;
  for (const auto& child : Children) sum += (*child.*count)();
  // A lone child stands for all the values, so its count is multiplied by their number. In a group
  // with one value the factor is 1 and changes nothing.
  return std::min(Children.size() == 1 ? sum * GetValueCount() : sum, kBeyondInt);
}

}  // namespace quillmark
