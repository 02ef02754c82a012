#pragma once

#include "quillmark/engine/generator/tables/rule_records.h"

namespace quillmark {

/// Repeats a rule's template cells, `band`, for each record of its query, which is the session's
/// innermost and has records. Sub-rules are applied within each copy.
TKXGeneratedRows GenerateRuleRecords(const TKXCellFiller& filler, TKXRowGenerationCustomRule& rule,
                                     const TKXDataQuery& query, const TKXCellRange& band);

}  // namespace quillmark
