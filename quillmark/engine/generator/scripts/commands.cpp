/*
 * Carries out the command fields that stand in the document text itself. Execute splits off the
 * command word and then sets a variable, restarts a list or evaluates a condition, whose outcome
 * ApplyDocumentCondition applies to the text that follows. Each step returns a result with two
 * separate answers: Succeeded for the command, Proceed for the run.
 */
#include "quillmark/engine/generator/scripts/commands.h"

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/generator/fields/field_cache.h"
#include "quillmark/engine/generator/fields/item_rewriter.h"
#include "quillmark/engine/generator/run_context.h"
#include "quillmark/engine/generator/scripts/conditions.h"
#include "quillmark/platform/document/items/marker_item.h"

namespace quillmark {
namespace {

TKXCommandResult IsDataFieldDefined(TKXRunContext& run, const TKXFieldName& name) {
  const TKXDataField source = name.Find(run.Session);
  if (!source) return TKXCommandResult::Failed(name.ShowNotFound(run, source));
  const auto& [processor, field] = source;
  if (processor->IsFieldEmpty(field)) return {.IsTrue = false};
  // A text field must also have at least one character to count as defined; for other types it is
  // enough not to be empty.
  return {.IsTrue = processor->GetFieldType(field) != kxrftText ||
                    !processor->GetAsString(field).empty()};
}

TKXCommandResult IsDefined(TKXRunContext& run, const TKXCommandText& command) {
  std::u16string_view rest = command.Rest;
  const TKXUnicodeString target = ExtractFirstWord(rest);
  if (target.empty()) return FailCommand(run, kxrgeCommandNeedsParam, command.Word);
  // The first character tells the kind of target: "%total" asks for the variable "total", "#" for
  // a cross-tab field, and anything else is taken as a data field with its whole text.
  const std::u16string_view name = std::u16string_view(target).substr(1);
  if (target.front() == u'%') {
    const auto variable = run.Session.FindVariable(name);
    // An unknown variable is simply not defined, whereas an unknown cross-tab or data field is
    // reported as an error.
    return {.IsTrue = variable && !variable->Value().empty()};
  }
  if (target.front() == u'#') {
    const std::optional<Variant> value = run.Session.GetCrossTabField(name);
    if (!value) return FailCommand(run, kxrgeCrossTabUnknownField, name);
    return {.IsTrue = !VarIsClearOrNull(*value)};
  }
  return run.Fields().WithFieldName(
      target, [&run](const TKXFieldName& field) { return IsDataFieldDefined(run, field); });
}

TKXCommandResult ResetListNumbering(TKXRunContext& run, const TKXItemRewriter& rewriter,
                                    const TKXCommandText& command, std::u16string_view field_text) {
  std::u16string_view rest = command.Rest;
  const TKXUnicodeString word = ExtractFirstWord(rest);
  // Without a parameter the depth is 0. A word that is not a number leaves it unset, which is the
  // syntax error below.
  const std::optional<int> depth = word.empty() ? 0 : TryStrToInt(word);
  if (!depth) return FailCommand(run, kxrgeCommandSyntaxError, command.Text);
  if (run.Session.UnfinishedCount() == 0) {
    return FailCommand(run, kxrgeCommandMustBeInQuery, field_text);
  }
  const std::optional<bool> is_first = run.Session.IsFirstRecord(*depth);
  if (!is_first) return FailCommand(run, kxrgeCommandWrongParamValue, field_text);

  TCustomKXData& data = rewriter.Data();
  // The list marker is expected as the first item of the paragraph that the field stands in.
  auto* marker = data.GetItem(data.ParagraphStart(rewriter.LastItemNo())).As<TKXMarkerItemInfo>();
  if (!marker) return FailCommand(run, kxrgeCommandWrongContext, field_text);
  marker->StartFrom = 1;
  // Written for every record: the first one restarts the list at 1, and later ones turn the
  // restart off.
  marker->UseStartFrom = *is_first;
  return {};
}

TKXCommandResult Execute(TKXRunContext& run, TKXItemRewriter& rewriter,
                         std::u16string_view field_text) {
  // Drops the "$", so the field text must not be empty.
  const TKXCommandText command(field_text.substr(1));
  // For ifndef, `wanted` is false, so an undefined target (false == false) keeps the first branch.
  // A condition that failed returns before any text is deleted.
  const auto keep_if = [&](bool wanted, const TKXCommandResult& condition) {
    if (!condition.Succeeded) return condition;
    return ApplyDocumentCondition(run, rewriter, condition.IsTrue == wanted, field_text);
  };
  switch (GetCommandByName(command.Word)) {
    case kxrcIf:
      return keep_if(true, EvaluateCondition(run, command.Rest, command.Rest));
    case kxrcIfDef:
      return keep_if(true, IsDefined(run, command));
    case kxrcIfNDef:
      return keep_if(false, IsDefined(run, command));
    case kxrcElse:
    case kxrcEndIf:
      // A condition that is carried out deletes its own else and endif, so one that is met here
      // belongs to no such condition.
      return FailCommand(run, kxrgeCommandUnmatched, field_text);
    case kxrcListReset:
      return ResetListNumbering(run, rewriter, command, field_text);
    case kxrcSet:
      return ProcessSetVar(run, command);
    case kxrcUnknown:
      break;
  }
  return FailCommand(run, kxrgeCommandUnknown, command.Word);
}

}  // namespace

bool ProcessCommandField(TKXRunContext& run, TKXItemRewriter& rewriter,
                         std::u16string_view field_text) {
  const TKXCommandResult result = Execute(run, rewriter, field_text);
  if (!result.Succeeded) rewriter.WriteLine(InBraces(field_text), kNoColor);
  return result.Proceed;
}

}  // namespace quillmark
