/*
 * Stores the applied rules sorted by template row, whatever order they were applied in, and
 * derives row shifts from them.
 */
#include "quillmark/engine/generator/tables/rule_application_info.h"

#include <algorithm>

namespace quillmark {

void TKXRuleApplicationInfo::AddApplied(const TKXRowGenerationCustomRule& rule, int row_count) {
  bands_.insert(std::ranges::upper_bound(bands_, rule.FirstRow, {}, &Band::first_row),
                {rule.FirstRow, rule.RowCount, row_count});
}

int TKXRuleApplicationInfo::GetActualRow(int template_row) const {
  int row = first_row_ + template_row;
  for (const Band& band : bands_) {
    // From table row 10, if 2 rows at template row 1 became 5, template row 3 is at 10 + 3 + 3 =
    // 16, while row 1 stays at 11.
    if (band.first_row < template_row) row += band.row_count - band.template_row_count;
  }
  return row;
}

}  // namespace quillmark
