#pragma once

#include "quillmark/engine/generator/scripts/statements.h"

namespace quillmark {

class TKXItemRewriter;

/// For a condition that the rewriter has just passed: deletes its else and its endif, wherever in
/// the following text they are, and the branch that is not taken. `field_text` is for a report.
TKXCommandResult ApplyDocumentCondition(TKXRunContext& run, TKXItemRewriter& rewriter, bool is_true,
                                        std::u16string_view field_text);

}  // namespace quillmark
