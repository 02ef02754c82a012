#pragma once

#include "quillmark/engine/generator/crosstab/cross_tab_layout.h"
#include "quillmark/engine/generator/crosstab/cross_tab_values.h"
#include "quillmark/engine/generator/tables/rule_records.h"

namespace quillmark {

/// Makes a copy of the rule's rows, which begin at `row`, for each combination of key values, and
/// puts each record into the data column of its level values. The rule's query is the session's
/// innermost and has records; `matrix` is new, and gets the rows and their numbers.
TKXGeneratedRows ApplyCrossTabRule(const TKXCellFiller& filler, const TKXCrossTabLayout& layout,
                                   TKXRowGenerationRule& rule, const TKXDataQuery& query, int row,
                                   TKXCrossTabValues& matrix);

/// Fills the cells of a table row that lie to the left and to the right of the cross-tab.
bool ProcessCellsBeside(const TKXCellFiller& filler, const TKXCrossTabLayout& layout, int row);

}  // namespace quillmark
