#pragma once

#include "quillmark/platform/runtime/string_list.h"

namespace quillmark {

class TKXRunContext;

/// Runs the set, if, else and endif lines of a script, and passes over all others. A line that
/// fails ends the script; the result tells whether the run goes on.
bool ExecuteScript(TKXRunContext& run, const TStringList& script);

}  // namespace quillmark
