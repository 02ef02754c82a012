#pragma once

#include <memory>
#include <vector>

#include "quillmark/engine/core/query_processor.h"
#include "quillmark/engine/core/types.h"
#include "quillmark/engine/model/cross_tab.h"

namespace quillmark {

/// A node of a cross-tab's column tree: the values of one level that belong under one value of the
/// level above. The values of the last level are the data columns.
class TKXCrossTabColumn {
 public:
  /// The table has a valid cross-tab, whose header is still as in the template.
  TKXCrossTabColumn(const TKXReportTableItemInfo& table, int level_index);

  const TKXCrossTabLevel& CrossTab;
  const int LevelIndex;
  const bool IsLastLevel;
  /// The columns of the template that belong to one value.
  const int ColSpan;
  /// The columns that follow those of all the node's values.
  const int SummaryColCount;

  TKXReportVariantArray FieldValues;
  TKXReportStringArray FieldCaptions;  ///< One for each value, or none at all.
  /// One for each value, or a single one that all values share; none on the last level.
  std::vector<std::unique_ptr<TKXCrossTabColumn>> Children;

  int GetValueCount() const { return static_cast<int>(FieldValues.size()); }
  TKXCrossTabColumn& GetChild(int value_index) const {
    return *Children[Children.size() == 1 ? 0 : value_index];
  }

  /// Appends a value, with the caption from the processor's record if there is a field for it.
  void AddValue(Variant value, const TKXReportQueryProcessor& processor, TKXFieldHandle caption);
  /// Removes a value with its caption and its own child.
  void DeleteValue(int index);
  /// Orders the values as the level asks; captions and children move with them.
  void Sort(TKXReportFieldType type);

  // Counts of all that the node stands for, a shared child once for each value. A count beyond the
  // range of `int` gives the first number that is.

  /// Nodes of the last level.
  std::int64_t GetFinalDescendantCount() const;
  std::int64_t GetTotalDataCount() const;
  /// Columns of the table, the summary columns included.
  std::int64_t GetTotalColCount() const;

 private:
  using Count = std::int64_t (TKXCrossTabColumn::*)() const;
  std::int64_t SumOverChildren(Count count) const;
};

/// What building a column tree gives.
struct TKXColumnTreeResult {
  std::unique_ptr<TKXCrossTabColumn> Tree;  ///< Null when the cross-tab has failed.
  bool Proceed = true;
};

}  // namespace quillmark
