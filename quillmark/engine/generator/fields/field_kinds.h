#pragma once

#include "quillmark/engine/core/error_codes.h"
#include "quillmark/engine/generator/fields/field_target.h"
#include "quillmark/engine/generator/fields/parsed_field.h"

namespace quillmark {

class TKXRunContext;

/// Writes the value of a field, or a message in its place. A command has no value: it is put back
/// and reported as out of place.
bool InsertField(TKXRunContext& run, const TKXParsedField& field, TKXFieldTarget& target);

/// What an aggregate runs over or, when there is nothing, why.
struct TKXAggregateInput {
  TKXCrossTabValuesRef Values;
  std::optional<TKXReportGeneratorError> Error;
};

TKXAggregateInput FindAggregateInput(const TKXReportGenerationSession& session,
                                     const TKXParsedField& field);

}  // namespace quillmark
