/*
 * Supplies the values of identifiers and the results of functions while expressions are evaluated
 * in a run. An identifier's first character picks its source: # the cross-tab, % a variable,
 * anything else a data field. Functions are looked up in the table here first, then among
 * plug-ins, then among aggregates. Failures come back as error codes, and a request to end the run
 * also sets stopped_. The query function executes a data query of its own and joins a template
 * filled for each record, so it can nest, and its depth is limited.
 */
#include "quillmark/engine/generator/expression_callbacks.h"

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/core/plugin_manager.h"
#include "quillmark/engine/formatting/spelling.h"
#include "quillmark/engine/generator/fields/field_cache.h"
#include "quillmark/engine/generator/fields/string_fields.h"
#include "quillmark/engine/generator/record_loop.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/rounding.h"
#include "quillmark/platform/runtime/scope_exit.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

enum class TRunFunction : std::uint8_t { kDefined, kRecNo, kSpellNumber, kSpellCurrency, kQuery };

struct TRunFunctionInfo {
  std::u16string_view name;
  int arg_count;
  TRunFunction function;
};

// CalculateFunctionForExpr checks the number of arguments against this table, so the functions
// index theirs without a test. A new entry also needs a case in the switch there, or it would end
// up in CalcQuery, which reads three arguments.
constexpr TRunFunctionInfo kRunFunctions[] = {
    {u"defined", 1, TRunFunction::kDefined},
    {u"recno", 1, TRunFunction::kRecNo},
    {u"spellnumber", 3, TRunFunction::kSpellNumber},
    {u"spellcurrency", 4, TRunFunction::kSpellCurrency},
    {u"query", 3, TRunFunction::kQuery},
};

const TRunFunctionInfo* FindRunFunction(std::u16string_view name) {
  for (const TRunFunctionInfo& info : kRunFunctions) {
    if (SameText(name, info.name)) return &info;
  }
  return nullptr;
}

TKXValueOrError CrossTabValue(const TKXReportGenerationSession& session, std::u16string_view name) {
  if (!session.CrossTab) return kxrgeCrossTabWrongContext;
  auto value = session.GetCrossTabField(session.CrossTab->FieldNameFor(name));
  if (!value) return kxrgeCrossTabUnknownField;
  return *std::move(value);
}

TKXValueOrError DataValue(TKXRunContext& run, const TKXFieldName& name) {
  const TKXDataField source = name.Find(run.Session);
  // A query name without a processor means that no such query is on the session. Otherwise it is
  // the field that is unknown.
  if (!source.Processor && !name.QueryName().empty()) return kxrgeFieldUnknownRule;
  if (!source) return kxrgeFieldUnknown;
  // The event is fired only for a field that was found, and before its value is read.
  run.FireGetField(name.QueryName(), name.Name());
  return source.Processor->GetAsVariant(source.Field, true);
}

TKXValueOrError RecordNumber(const TKXReportGenerationSession& session, const Variant& argument) {
  const std::optional<Variant> depth = VarToNumber(argument, true);
  // The range is tested on the float, before the conversion, so a huge argument is refused rather
  // than cut down to an integer.
  if (!depth || depth->ToDouble() < 0 || depth->ToDouble() >= session.Count()) {
    return kxrgeFuncBadParam;
  }
  const std::optional<int> rec_no = session.GetRecNo(depth->ToInteger());
  if (!rec_no) return kxrgeFuncBadParam;
  // The session counts records from 0 and expressions count from 1: record 4 gives 5.
  return *rec_no + 1;
}

TKXValueOrError NumberInWords(TKXFunctionArguments args) {
  const std::optional<Variant> number = VarToNumber(args[0], false);
  if (!number) return kxrgeFuncBadParam;
  // Integers skip the float, which cannot hold each one above 2^53: 9007199254740993 would lose
  // its last digit. Other numbers are rounded to a whole one, and a number for which that fails is
  // a bad parameter.
  const auto whole = number->IsInteger() ? number->ToInt64() : TryRound(number->ToDouble());
  if (!whole) return kxrgeFuncBadParam;
  return SpellNumber(*whole, VarToUStr(args[1]), VarToUStr(args[2]));
}

TKXValueOrError AmountInWords(TKXFunctionArguments args) {
  const std::optional<Variant> number = VarToNumber(args[0], false);
  if (!number) return kxrgeFuncBadParam;
  // The conversion goes straight from the integer, so where long double is wider than double,
  // large whole amounts keep their last digits.
  const long double amount =
      number->IsInteger() ? static_cast<long double>(number->ToInt64()) : number->ToDouble();
  return SpellCurrency(amount, VarToUStr(args[1]), VarToUStr(args[2]), VarToUStr(args[3]));
}

TKXValueOrError PluginOrAggregate(TKXReportGenerationSession& session, std::u16string_view name,
                                  TKXFunctionArguments args) {
  // A plug-in is asked first and so hides an aggregate of the same name.
  if (auto* plugin = KXReportPluginManager().GetExpressionFunctionCalculator(name)) {
    // The parser gives a name that is also an aggregate's one argument, whatever the plug-in needs.
    if (std::ssize(args) != plugin->GetFunctionArgCount(name)) return kxrgeFuncBadParam;
    return plugin->CalculateFunction(name, args, &session);
  }
  const std::optional<TKXAggregateFunction> function = GetAggregateFunction(name);
  if (!function) return kxrgeFuncUnknown;
  if (args.size() != 1) return kxrgeFuncBadParam;
  // An aggregate's argument is text that names values of the cross-tab, not a value to calculate
  // with.
  const auto values = session.GetCrossTabValues(VarToUStr(args[0]));
  if (!values) return kxrgeFuncBadParam;
  auto result = function->Calculate(name, *values->Matrix, values->ValueID);
  if (!result) return kxrgeFuncCannotBeCalculated;
  return *std::move(result);
}

}  // namespace

TKXValueOrError TKXExpressionCallbacks::GetIdentifierValue(std::u16string_view name) {
  // This test must come first, because front() is undefined for an empty name.
  if (name.empty()) return kxrgeInternalError;
  if (name.front() == u'#') return CrossTabValue(run_.Session, name.substr(1));
  if (name.front() == u'%') {
    const auto variable = run_.Session.FindVariable(name.substr(1));
    if (!variable) return kxrgeVariableUnknown;
    return variable->Value();
  }
  return run_.Fields().WithFieldName(
      name, [this](const TKXFieldName& field) { return DataValue(run_, field); });
}

std::optional<int> TKXExpressionCallbacks::FunctionInfoForExpr(std::u16string_view name) {
  // The run's own functions come first here as in CalculateFunctionForExpr, so neither a plug-in
  // nor an aggregate can take over one of their names.
  if (const TRunFunctionInfo* info = FindRunFunction(name)) return info->arg_count;
  if (GetAggregateFunction(name)) return 1;
  return KXReportPluginManager().GetExpressionFunctionArgCount(name);
}

TKXValueOrError TKXExpressionCallbacks::CalculateFunctionForExpr(std::u16string_view name,
                                                                 TKXFunctionArguments args) {
  const TRunFunctionInfo* info = FindRunFunction(name);
  if (!info) return PluginOrAggregate(run_.Session, name, args);
  if (std::ssize(args) != info->arg_count) return kxrgeFuncBadParam;
  switch (info->function) {
    case TRunFunction::kDefined:
      // The argument arrives already evaluated, so this tests its value and not whether a name
      // exists.
      return !VarIsClearOrNull(args[0]);
    case TRunFunction::kRecNo:
      return RecordNumber(run_.Session, args[0]);
    case TRunFunction::kSpellNumber:
      return NumberInWords(args);
    case TRunFunction::kSpellCurrency:
      return AmountInWords(args);
    case TRunFunction::kQuery:
      break;
  }
  return CalcQuery(VarToUStr(args[0]), VarToUStr(args[1]), VarToUStr(args[2]));
}

TKXValueOrError TKXExpressionCallbacks::CalcQuery(std::u16string_view data_query,
                                                  std::u16string_view record_template,
                                                  std::u16string_view separator) {
  // An empty query is no error: it gives empty text and fires no event.
  if (data_query.empty()) return u"";
  // An error that the run could go on from would take exponential time to unwind.
  if (query_depth_ >= kMaxQueryFunctionDepth) {
    throw EKanthexError("Calls of the query function are nested too deeply");
  }
  // The old depth returns on each way out, even by an exception. It therefore counts calls inside
  // one another, and two calls side by side run at the same depth.
  const TScopedValue deeper(query_depth_, query_depth_ + 1);

  TKXDataQuery query = run_.TryCreateQuery(data_query, &run_.Session);
  // A cleared Proceed ends the run, while a missing processor alone is just an error of this
  // expression. The order of the two tests keeps them apart.
  if (!query.Proceed) return Stop();
  if (!query.Processor) return kxrgeNoQueryProcessor;
  if (!run_.ShowExecutingQuery(nullptr, nullptr)) return Stop();
  if (!query.Processor->Execute()) return kxrgeQueryExecution;

  // Only an executed query is pushed, so that the template finds its fields in it. The pop must
  // follow on each way out, or later expressions would still see this query.
  run_.Session.Push(std::move(query.Processor));
  const TScopeExit pop([this] { run_.Session.Pop(); });
  TKXUnicodeString result;
  // False means a stop here, and the text joined so far is thrown away.
  if (!JoinRecords(query, record_template, separator, result)) return Stop();
  return result;
}

bool TKXExpressionCallbacks::JoinRecords(const TKXDataQuery& query,
                                         std::u16string_view record_template,
                                         std::u16string_view separator, TKXUnicodeString& result) {
  constexpr int kLevel = 1;
  TKXRecordLoop loop(run_, query);
  if (loop.RecordCount() == 0) return true;
  // Progress of 0 percent is reported only when the records have been counted, since there is no
  // percentage to start from otherwise.
  if (loop.CountIsKnown() &&
      !run_.ShowDataQueryProgress(nullptr, nullptr, kxrpsApplying, kLevel, 0)) {
    return false;
  }
  const auto append_record = [&](int rec_no) {
    // The separator goes before each record but the first: the records a, b and c with "; " give
    // "a; b; c".
    if (rec_no > 0) result += separator;
    if (!ProcessString(run_, record_template, result)) return false;
    // The length is tested after each record, so a long result ends the loop early instead of
    // growing with all the records. The exception still restores the session and the depth in
    // CalcQuery.
    if (result.size() > kMaxExpressionCharacters) {
      throw EKanthexError("The result of the query function is too long");
    }
    run_.FireProcessRecord(query.Text, nullptr, nullptr);
    return true;
  };
  TKXProgressMeter progress(run_, kLevel);
  // The final progress is reported only when the loop has not been stopped, and its handler can
  // still stop the run.
  return loop.Run(progress, append_record) &&
         run_.ShowDataQueryProgress(nullptr, nullptr, kxrpsFinished, kLevel, progress.Percent());
}

TKXValueOrError TKXExpressionCallbacks::Stop() {
  // The error code alone looks like an ordinary failure of the expression, so the flag records
  // that the run is to end.
  stopped_ = true;
  return kxrgeFuncCannotBeCalculated;
}

}  // namespace quillmark
