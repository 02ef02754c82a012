#pragma once

#include "quillmark/engine/generator/tables/rule_records.h"

namespace quillmark {

/// Lays the records of a rule with valid column copies out side by side, from left to right and
/// then on in a new copy of its rows, which begin at `row`. Places that get no record keep what the
/// template has there. The rule's query is the session's innermost.
TKXGeneratedRows GenerateRuleRecordsInCopies(const TKXCellFiller& filler,
                                             TKXRowGenerationRule& rule, const TKXDataQuery& query,
                                             int row);

}  // namespace quillmark
