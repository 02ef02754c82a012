#pragma once

// What scripts and command fields have in common.

#include "quillmark/engine/core/error_codes.h"
#include "quillmark/engine/generator/scripts/command_syntax.h"

namespace quillmark {

class TKXRunContext;

/// How a command or a line of a script ended.
struct TKXCommandResult {
  bool Succeeded = true;
  bool Proceed = true;  ///< After a failure, whether the run goes on.
  bool IsTrue = false;  ///< For a condition that succeeded.

  static TKXCommandResult Failed(bool proceed) { return {false, proceed}; }
};

/// Reports a problem about the session.
TKXCommandResult FailCommand(TKXRunContext& run, TKXReportGeneratorError code,
                             std::u16string_view related_text);

/// Carries out `set %name = expression`, which creates a generator variable if there is none of
/// that name, or `set %name to expression`, which does not.
TKXCommandResult ProcessSetVar(TKXRunContext& run, const TKXCommandText& command);

/// The truth value of an expression. An error in it is reported with `related_text`.
TKXCommandResult EvaluateCondition(TKXRunContext& run, std::u16string_view expression,
                                   std::u16string_view related_text);

}  // namespace quillmark
