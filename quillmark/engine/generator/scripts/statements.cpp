/*
 * Holds the steps that document commands and scripts have in common: setting a variable,
 * evaluating a condition and reporting a failure. Values come from the run's calculator, and a
 * failure returns the application's answer on whether the run goes on.
 */
#include "quillmark/engine/generator/scripts/statements.h"

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/generator/fields/field_syntax.h"
#include "quillmark/engine/generator/report_generator.h"
#include "quillmark/engine/generator/run_context.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {

TKXCommandResult FailCommand(TKXRunContext& run, TKXReportGeneratorError code,
                             std::u16string_view related_text) {
  return TKXCommandResult::Failed(run.ShowError(code, &run.Session, related_text));
}

TKXCommandResult ProcessSetVar(TKXRunContext& run, const TKXCommandText& command) {
  std::u16string_view rest = command.Rest;
  const TKXUnicodeString variable = ExtractFirstWord(rest);
  if (variable.empty()) return FailCommand(run, kxrgeCommandNeedsParam, command.Text);
  if (variable.front() != u'%') return FailCommand(run, kxrgeVariableInvalidName, variable);
  const std::u16string_view name = std::u16string_view(variable).substr(1);

  const TKXUnicodeString operation = ExtractFirstWord(rest);
  // "set %n = 1" may create the variable, while "set %n to 1" requires that it exists.
  const bool may_create = Trim(operation) == u"=";
  if (!may_create && !SameText(Trim(operation), u"to")) {
    return FailCommand(run, kxrgeCommandSyntaxError, command.Text);
  }
  if (IsBlank(rest)) return FailCommand(run, kxrgeCommandNeedsParam, command.Text);

  const std::optional<Variant> value = run.Evaluate(rest);
  if (!value) return TKXCommandResult::Failed(run.ShowExpressionError(rest));
  // Looked up after the evaluation, so that it sees the variables as the expression's callbacks
  // left them. An existing variable is changed in the list that holds it, and a new one goes to
  // the generator's list; both are stored as text.
  const auto existing = run.Session.FindVariable(name);
  if (!existing && !may_create) return FailCommand(run, kxrgeVariableUnknown, name);
  (existing ? *existing->List : run.Generator.Variables).SetValue(name, VarToUStr(*value));
  return {};
}

TKXCommandResult EvaluateCondition(TKXRunContext& run, std::u16string_view expression,
                                   std::u16string_view related_text) {
  const std::optional<Variant> value = run.Evaluate(expression);
  if (!value) return TKXCommandResult::Failed(run.ShowExpressionError(related_text));
  // No result means that the value cannot be read as true or false, which is an error and not a
  // false condition.
  const std::optional<bool> truth = run.Generator.EvaluateVariant(*value);
  if (!truth) return FailCommand(run, kxrgeCommandWrongParamValue, expression);
  return {.IsTrue = *truth};
}

}  // namespace quillmark
