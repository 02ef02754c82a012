#pragma once

#include <vector>

#include "quillmark/engine/model/row_generation_rule.h"

namespace quillmark {

/// Keeps track of where template rows have moved to, while sibling rules are applied one after the
/// other: the rules of a table, or the sub-rules for one record of their parent.
class TKXRuleApplicationInfo {
 public:
  /// The template has `row_count` rows, and the first of them is the table's row `first_row`.
  TKXRuleApplicationInfo(int first_row, int row_count)
      : first_row_(first_row), initial_row_count_(row_count) {}

  /// Notes that a rule's template rows have become `row_count` rows.
  void AddApplied(const TKXRowGenerationCustomRule& rule, int row_count);

  /// The table's row that a row of the template has become.
  int GetActualRow(int template_row) const;
  /// How many rows the whole template has become.
  int GetRowCount() const { return GetActualRow(initial_row_count_) - first_row_; }

  /// Calls `bool process(int row)` for the table's rows that no applied rule has made, from the
  /// top, until it returns false.
  template <typename Process>
  bool ForEachStaticRow(const Process& process) const {
    int row = first_row_;
    int template_row = 0;
    const auto process_up_to = [&](int end) {
      for (; template_row < end; ++template_row) {
        if (!process(row++)) return false;
      }
      return true;
    };
    for (const Band& band : bands_) {
      if (!process_up_to(band.first_row)) return false;
      template_row += band.template_row_count;
      row += band.row_count;
    }
    return process_up_to(initial_row_count_);
  }

 private:
  struct Band {
    int first_row;
    int template_row_count;
    int row_count;
  };

  int first_row_;
  int initial_row_count_;
  std::vector<Band> bands_;  // From the top.
};

}  // namespace quillmark
