/*
 * Interprets a script line by line. Execute moves line_ through the script, and the if, else and
 * endif lines make it jump with the help of a table of partner lines from MatchConditions. One
 * TScriptRun serves one pass and only refers to the run and the script, which must outlive it.
 */
#include "quillmark/engine/generator/scripts/script.h"

#include <vector>

#include "quillmark/engine/generator/scripts/statements.h"

namespace quillmark {
namespace {

constexpr int kNoLine = -1;

TKXReportCommand CommandOf(const TKXCommandText& line) {
  std::u16string_view word = Trim(line.Word);
  // "$if" and "if" are the same command in a script.
  if (word.starts_with(u'$')) word.remove_prefix(1);
  return GetCommandByName(word);
}

/// For an if, its first else or, without one, its endif. For that else and that endif, the endif.
/// `kNoLine` for all lines that are part of no complete condition.
std::vector<int> MatchConditions(const TStringList& script) {
  struct TOpenCondition {
    int if_line;
    int else_line = kNoLine;
  };
  std::vector<int> partners(script.Count(), kNoLine);
  std::vector<TOpenCondition> open;
  for (int line = 0; line < script.Count(); ++line) {
    const TKXReportCommand command = CommandOf(TKXCommandText(script[line]));
    if (command == kxrcIf) open.push_back({line});
    // An else or endif outside any condition keeps kNoLine, and back() below needs an open one.
    if (open.empty()) continue;
    auto& [if_line, else_line] = open.back();
    // A second else is not recorded, so it counts as unmatched when it is reached.
    if (command == kxrcElse && else_line == kNoLine) else_line = line;
    if (command != kxrcEndIf) continue;
    partners[line] = line;
    partners[if_line] = else_line == kNoLine ? line : else_line;
    if (else_line != kNoLine) partners[else_line] = line;
    open.pop_back();
  }
  return partners;
}

class TScriptRun {
 public:
  TScriptRun(TKXRunContext& run, const TStringList& script) : run_(run), script_(script) {}

  bool Execute() {
    for (; line_ < script_.Count(); ++line_) {
      const TKXCommandResult result = ExecuteLine(TKXCommandText(script_[line_]));
      if (!result.Succeeded) return result.Proceed;
    }
    return true;
  }

 private:
  TKXCommandResult ExecuteLine(const TKXCommandText& line) {
    switch (CommandOf(line)) {
      case kxrcSet:
        return ProcessSetVar(run_, line);
      case kxrcIf:
        return ExecuteIf(line);
      case kxrcElse:
      case kxrcEndIf:
        if (Partner() == kNoLine) return FailCommand(run_, kxrgeCommandUnmatched, line.Rest);
        // An else is only reached at the end of the branch taken, or is skipped by the if, so it
        // leads to the endif. An endif is its own partner and stays put.
        line_ = Partner();
        return {};
      default:
        return {};
    }
  }

  TKXCommandResult ExecuteIf(const TKXCommandText& line) {
    const TKXCommandResult condition = EvaluateCondition(run_, line.Rest, line.Text);
    if (!condition.Succeeded) return condition;
    if (Partner() == kNoLine) return FailCommand(run_, kxrgeCommandUnmatched, Trim(line.Text));
    if (!condition.IsTrue) line_ = Partner();
    return condition;
  }

  int Partner() {
    // Built when the first condition line needs it; a script of plain set lines does without.
    if (partners_.empty()) partners_ = MatchConditions(script_);
    return partners_.at(line_);
  }

  TKXRunContext& run_;
  const TStringList& script_;
  int line_ = 0;
  std::vector<int> partners_;
};

}  // namespace

bool ExecuteScript(TKXRunContext& run, const TStringList& script) {
  return TScriptRun(run, script).Execute();
}

}  // namespace quillmark
