#pragma once

#include "quillmark/engine/generator/crosstab/cross_tab_column.h"
#include "quillmark/platform/document/tables/cell_range.h"

namespace quillmark {

/// The table columns of one data column, or the summary columns after a group.
struct TKXColumnBlock {
  int Col = 0;
  int ColCount = 0;
  /// The data columns that it shows or sums up, both ends included.
  int FirstData = 0;
  int LastData = 0;
  /// For summary columns, the level whose values they follow; else null.
  const TKXCrossTabLevel* SummaryOf = nullptr;

  TKXCellRange In(const TKXCellRange& rows) const {
    return {rows.Row, Col, rows.RowCount, ColCount};
  }
};

/// Where the columns of a tree lie once they are in the table.
class TKXCrossTabLayout {
 public:
  TKXCrossTabLayout(const TKXCrossTab& cross_tab, const TKXCrossTabColumn& tree);

  const TKXCrossTabColumn& Tree() const { return tree_; }
  const TKXCellRange& Header() const { return header_; }
  /// From left to right.
  const std::vector<TKXColumnBlock>& Blocks() const { return blocks_; }

  int DataCount() const { return static_cast<int>(data_blocks_.size()); }
  const TKXColumnBlock& DataBlock(int data_index) const {
    return blocks_[data_blocks_[data_index]];
  }

 private:
  void AddBlocks(const TKXCrossTabColumn& node);
  void AddBlock(int col_count, int first_data, const TKXCrossTabLevel* summary_of);

  const TKXCrossTabColumn& tree_;
  TKXCellRange header_;
  std::vector<TKXColumnBlock> blocks_;
  std::vector<std::size_t> data_blocks_;
};

}  // namespace quillmark
