/*
 * Turns the value string of a visualizer or a color changer into one number or truth value.
 * CalculateValueString has the run's field cache parse the string, Calculate picks a source by the
 * field's kind, and the source passes its raw variant on to Settle, or reports why it has none.
 * Settle chooses the target type, if need be with the field's plug-in, and Convert produces the
 * value. The answer to a report becomes Proceed: true goes on, as a rule with a null value, and
 * false stops the caller.
 */
#include "quillmark/engine/generator/fields/value_string.h"

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/core/field_object.h"
#include "quillmark/engine/generator/fields/field_cache.h"
#include "quillmark/engine/generator/fields/field_kinds.h"
#include "quillmark/engine/generator/fields/field_types.h"
#include "quillmark/engine/generator/report_generator.h"
#include "quillmark/engine/generator/run_context.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

bool IsMeasurable(TKXReportFieldType type) { return IsNumberType(type) || type == kxrftBoolean; }

class TValueString {
 public:
  TValueString(TKXRunContext& run, const TKXParsedField& field, std::u16string_view text)
      : run_(run), field_(field), text_(text) {}

  TKXCellValue Calculate() {
    // A blank string is no error: the value is null, Proceed stays true and nothing is reported.
    if (IsBlank(field_.Head)) return {};
    switch (field_.Kind) {
      case TKXFieldKind::kCrossTab:
        return OfCrossTabField();
      case TKXFieldKind::kVariable:
        return OfVariable();
      case TKXFieldKind::kExpression:
        return OfExpression();
      case TKXFieldKind::kAggregate:
        return OfAggregate();
      default:
        return OfDataField();
    }
  }

 private:
  bool Report(TKXReportGeneratorError code) { return run_.ShowError(code, &run_.Session, text_); }
  TKXCellValue Fail(TKXReportGeneratorError code) { return {.Proceed = Report(code)}; }

  TKXCellValue OfCrossTabField() {
    const TKXReportGenerationSession& session = run_.Session;
    if (!session.CrossTab) return Fail(kxrgeCrossTabWrongContext);
    const std::u16string_view name = session.CrossTab->FieldNameFor(field_.Name);
    if (auto value = session.GetCrossTabField(name)) return Settle(*std::move(value));
    return {.Proceed = run_.ShowError(kxrgeCrossTabUnknownField, &session, name)};
  }

  TKXCellValue OfVariable() {
    const auto variable = run_.Session.FindVariable(field_.Name);
    // A missing variable, an empty one and one that does not read as a number all end in the same
    // error below.
    if (variable && !variable->Value().empty()) {
      if (auto number = VarToNumber(variable->Value(), false)) return Settle(*std::move(number));
    }
    return Fail(kxrgeVariableInvalidValue);
  }

  TKXCellValue OfExpression() {
    const auto value = run_.Evaluate(field_.Name);
    if (!value) return {.Proceed = run_.ShowExpressionError(field_.Name)};
    if (auto number = VarToNumber(*value, false)) return Settle(*std::move(number));
    return Fail(kxrgeInvalidTypeCast);
  }

  TKXCellValue OfAggregate() {
    const auto [values, error] = FindAggregateInput(run_.Session, field_);
    if (error) return Fail(*error);
    auto result = field_.Function->Calculate(field_.Name, *values.Matrix, values.ValueID);
    // An aggregate without a result gives a null value and lets the run go on, with no report from
    // here.
    return result ? Settle(*std::move(result)) : TKXCellValue();
  }

  TKXCellValue OfDataField() {
    const TKXDataField source = field_.DataField.Find(run_.Session);
    if (!source) return {.Proceed = field_.DataField.ShowNotFound(run_, source)};
    return Settle(source.Processor->GetAsVariant(source.Field, true));
  }

  /// Applies the type word.
  TKXCellValue Settle(Variant value) {
    if (VarIsClearOrNull(value)) return Fail(kxrgeFieldInvalidValue);
    // Both defects can be reported for one field, the format first. A stop at the format leaves
    // the type word unreported; if the run goes on, the value is still converted.
    if ((!field_.FormatIsValid && !Report(kxrgeInvalidFormatString)) ||
        (!field_.TypeWordIsValid() && !Report(kxrgeFieldUnknownType))) {
      return {.Proceed = false};
    }
    const TKXReportFieldType value_type = TKXReportQueryProcessor::GetVariantType(value);
    TKXAdjustedTypes types = AdjustFieldTypes(value_type, field_.RequestedType);
    // The plug-in is asked first which type it would produce, and is used only for a number or a
    // truth value. Otherwise clearing Accepted forces the cast error below, and if the run goes
    // on, the raw value is converted without the plug-in.
    if (field_.FieldObject) {
      const auto converted = field_.FieldObject->GetFieldType(field_.TypeWord, value_type, false);
      if (IsMeasurable(converted)) return ByFieldObject(converted, std::move(value));
      types.Accepted = false;
    }
    const bool fits = types.Accepted && IsMeasurable(types.RequestedType);
    if (!fits && !Report(kxrgeInvalidTypeCast)) return {.Proceed = false};
    return Convert(types.RequestedType, std::move(value));
  }

  TKXCellValue ByFieldObject(TKXReportFieldType type, Variant value) {
    TKXFieldObjectValue converted = {.Format = field_.Format.Text(), .Value = std::move(value)};
    if (!field_.FieldObject->GetValue(field_.TypeWord, converted, false)) {
      return Fail(kxrgeCustomFieldTypeError);
    }
    return Convert(type, std::move(converted.Value));
  }

  TKXCellValue Convert(TKXReportFieldType type, Variant value) {
    // Only a field whose cast error was reported, and who was let through, gets here with such a
    // type; its value passes unchanged.
    if (!IsMeasurable(type)) return {std::move(value)};
    if (type == kxrftBoolean) {
      // Truth is read from the text of the value, not from its size: 1 gives true, but 2 is an
      // error unless TrueText or FalseText is 2.
      if (const auto truth = run_.Generator.EvaluateString(VarToUStr(value))) return {*truth};
    } else if (auto number = VarToNumber(value, false)) {
      // A float type takes any number, and an integer is kept as it is. For the other types a
      // fraction such as 2.7 is rounded, and a number that TryRound gives no result for ends in
      // the error below.
      if (type == kxrftFloat || number->IsInteger()) return {*std::move(number)};
      if (const auto rounded = TryRound(number->ToDouble())) return {*rounded};
    }
    return Fail(kxrgeFieldInvalidValue);
  }

  TKXRunContext& run_;
  const TKXParsedField& field_;
  std::u16string_view text_;
};

}  // namespace

// Blanks on the left are dropped for parsing only; error reports carry the string as it was
// written.
TKXCellValue CalculateValueString(TKXRunContext& run, std::u16string_view value_string) {
  return run.Fields().WithField(TrimLeft(value_string), [&](const TKXParsedField& field) {
    return TValueString(run, field, value_string).Calculate();
  });
}

}  // namespace quillmark
