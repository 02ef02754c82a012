#pragma once

#include "quillmark/engine/generator/crosstab/cross_tab_column.h"
#include "quillmark/engine/generator/crosstab/value_index.h"

namespace quillmark {

/// Finds the data column that the current record of one query belongs in.
class TKXColumnLocator {
 public:
  struct Result {
    std::optional<int> DataIndex;
    /// When there is no column because the query lacks a level's field: that level.
    const TKXCrossTabLevel* LevelWithoutField = nullptr;
  };

  TKXColumnLocator(const TKXCrossTabColumn& node, const TKXReportQueryProcessor& processor);

  Result Find();

 private:
  const TKXCrossTabColumn& node_;
  const TKXReportQueryProcessor& processor_;
  TKXFieldHandle field_;
  TKXReportFieldType type_;
  TKXValueIndex values_;
  std::vector<TKXColumnLocator> children_;  // As the node's.
  std::vector<int> first_data_;             // For each value, counted from the node's first.
};

}  // namespace quillmark
