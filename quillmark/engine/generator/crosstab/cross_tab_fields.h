#pragma once

#include "quillmark/engine/generator/crosstab/cross_tab_values.h"
#include "quillmark/engine/generator/run_context.h"
#include "quillmark/engine/model/report_table.h"

namespace quillmark {

/// The fields of a rule's query that tell its cross-tab rows apart. Names that cannot serve are
/// reported and left out. Nothing when the run is to stop.
std::optional<std::vector<TKXFieldHandle>> GetKeyFields(TKXRunContext& run,
                                                        const TKXRowGenerationRule& rule,
                                                        const TKXReportQueryProcessor& processor);

/// Gives the matrix the fields that aggregates can name: the numbers that are neither keys nor the
/// fields of levels. A rule that allows no summaries has none.
void AddValueFields(TKXCrossTabValues& matrix, const TKXRowGenerationRule& rule,
                    const TKXReportQueryProcessor& processor,
                    const std::vector<TKXFieldHandle>& key_fields);

}  // namespace quillmark
