/*
 * Flattens a column tree, depth first, into blocks from left to right; each begins at the header's
 * current end and then widens it.
 */
#include "quillmark/engine/generator/crosstab/cross_tab_layout.h"

namespace quillmark {

TKXCrossTabLayout::TKXCrossTabLayout(const TKXCrossTab& cross_tab, const TKXCrossTabColumn& tree)
    : tree_(tree), header_{cross_tab.FirstRow, cross_tab.Column, cross_tab.Levels.Count(), 0} {
  AddBlocks(tree);
}

void TKXCrossTabLayout::AddBlocks(const TKXCrossTabColumn& node) {
  // The count before this node adds its own: a second group of three data columns gets 3 here, and
  // its summary block covers 3 to 5.
  const int first_data = DataCount();
  for (int i = 0; i < node.GetValueCount(); ++i) {
    if (node.IsLastLevel) {
      // Comes first, so that DataCount() already includes this block.
      data_blocks_.push_back(blocks_.size());
      AddBlock(node.ColSpan, DataCount() - 1, nullptr);
    } else {
      AddBlocks(node.GetChild(i));
    }
  }
  if (node.SummaryColCount > 0) AddBlock(node.SummaryColCount, first_data, &node.CrossTab);
}

void TKXCrossTabLayout::AddBlock(int col_count, int first_data,
                                 const TKXCrossTabLevel* summary_of) {
  blocks_.push_back({header_.EndCol(), col_count, first_data, DataCount() - 1, summary_of});
  header_.ColCount += col_count;
}

}  // namespace quillmark
