/*
 * Turns one parsed field into output on a target. `InsertField` picks a path by the field's kind;
 * that path finds the value, settles the type it is read as and shown as, and passes it to the
 * value output. The bool that travels back says whether the run goes on, not whether a value was
 * written. Some problems can be reported and then passed over, in which case the field still
 * writes its value as far as it can.
 */
#include "quillmark/engine/generator/fields/field_kinds.h"

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/generator/fields/field_syntax.h"
#include "quillmark/engine/generator/fields/field_types.h"
#include "quillmark/engine/generator/fields/value_output.h"
#include "quillmark/engine/generator/report_generator.h"
#include "quillmark/engine/generator/run_context.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

// A blob has to be looked into: if its bytes are recognized as a picture, it has no text. Other
// types are decided without reading the data, and a blob without a stream counts as convertible.
bool CanBeConvertedToText(const TKXDataField& source, TKXReportFieldType type) {
  if (type != kxrftBlob) return !IsGraphicType(type);
  const std::unique_ptr<TStream> stream = source.Processor->GetAsStream(source.Field);
  return !stream || !GetGraphicType(stream->ReadAll());
}

// `read_as` selects the accessor that fetches the value, and `shown_as` the form it is written in.
// An integer field that asks for "float" has integer and float here; one that asks for "text" has
// text for both. With `by_field_object` set, the field object takes over the output.
struct TShownType {
  TKXReportFieldType read_as;
  TKXReportFieldType shown_as;
  bool by_field_object = false;
};

/// Finds the value of one field and settles its type.
class TFieldInsertion {
 public:
  TFieldInsertion(TKXRunContext& run, const TKXParsedField& field, TKXFieldTarget& target)
      : run_(run), field_(field), target_(target), output_(run, field, target) {}

  bool InsertDataField() {
    const TKXFieldName& name = field_.DataField;
    const TKXDataField source = name.Find(run_.Session);
    if (!source) return FailUnknown(source);
    // Fired once the field is known to exist and before its value is read.
    run_.FireGetField(name.QueryName(), name.Name());
    if (!CheckFormat() || !CheckTypeWord()) return false;
    try {
      return InsertDataValue(source);
    } catch (const std::exception&) {
      // An exception that an error handler threw must pass through unchanged; caught here, it
      // would be reported again as an invalid field value.
      if (run_.ErrorHandlerThrew()) throw;
      return output_.Fail(kxrgtiInvalidFieldValue, kxrgeFieldInvalidValue, name.Name());
    }
  }

  // The type is settled from the function's result type before anything is calculated, so a field
  // that stops the run costs no calculation. Where no result can be had, the text for an invalid
  // function result is written instead of a field message.
  bool InsertAggregateField() {
    const auto [values, error] = FindAggregateInput(run_.Session, field_);
    if (error) return WriteNoResult(output_.Report(*error));
    const TKXReportFieldType result_type =
        field_.Function->ResultType(field_.Name, values.Matrix->GetFieldType(values.ValueID));
    if (!CheckFormat() || !CheckTypeWord()) return WriteNoResult(false);
    const auto type = SettleType(result_type, field_.Name);
    if (!type) return WriteNoResult(false);

    auto result = field_.Function->Calculate(field_.Name, *values.Matrix, values.ValueID);
    // A function that yields no result is not an error: the replacement text is written and the
    // run goes on.
    if (!result) return WriteNoResult(true);
    if (type->by_field_object) {
      return output_.OutputByFieldObject(type->shown_as, {.Value = *std::move(result)},
                                         field_.Name);
    }
    // Without a field object, only results of a number type are written; a Null result leaves the
    // place empty.
    if (!IsNumberType(result_type) || VarIsClearOrNull(*result)) return true;
    return output_.OutputVariantAs(result_type, type->shown_as, *result, field_.Name);
  }

  bool InsertVariableField() {
    if (IsBlank(field_.Name)) {
      return output_.Fail(kxrgtiUnknownVariable, kxrgeVariableInvalidName, u"");
    }
    const auto variable = run_.Session.FindVariable(field_.Name);
    if (!variable) return output_.Fail(kxrgtiUnknownVariable, kxrgeVariableUnknown, field_.Name);
    if (!CheckFormat()) return false;
    // The type word "object" asks for the object attached to the variable; otherwise its value is
    // written as text.
    if (SameText(field_.TypeWord, u"object")) return InsertVariableObject(variable->Object());
    return output_.OutputTextAs(kxrftText, variable->Value());
  }

  bool InsertExpressionField() {
    if (auto value = run_.Evaluate(field_.Name)) return InsertValue(*std::move(value));
    output_.WriteMessage(kxrgtiErrorInExpression, field_.Name);
    return run_.ShowExpressionError(field_.Name);
  }

  bool InsertCrossTabField() {
    if (!run_.Session.CrossTab) {
      return output_.Fail(kxrgtiUnknownField, kxrgeCrossTabWrongContext, field_.Text);
    }
    if (auto value = run_.Session.GetCrossTabField(ValueName())) {
      return InsertValue(*std::move(value));
    }
    // The message shows the name with its "#" in front, while the error is reported with the bare
    // name.
    output_.WriteMessage(kxrgtiUnknownField, TKXUnicodeString(u"#").append(ValueName()));
    return run_.ShowError(kxrgeCrossTabUnknownField, &run_.Session, ValueName());
  }

  bool RefuseCommand() {
    target_.WriteLine(InBraces(field_.Text), kNoColor);
    return output_.Report(kxrgeCommandWrongContext);
  }

 private:
  /// Reports a problem that the field can go on from, and that shows only if it does not.
  bool GoOnAfter(TKXReportGeneratorError code, std::u16string_view culprit) {
    // When the report allows going on, no message is written, because the value will still follow.
    // Aggregates write none in either case, since their caller puts the invalid result text in
    // place.
    if (output_.Report(code)) return true;
    if (field_.Kind != TKXFieldKind::kAggregate) {
      output_.WriteMessage(kxrgtiTypeOrFormatError, culprit);
    }
    return false;
  }

  bool CheckFormat() {
    return field_.FormatIsValid || GoOnAfter(kxrgeInvalidFormatString, field_.Text);
  }

  bool CheckTypeWord() {
    return field_.TypeWordIsValid() || GoOnAfter(kxrgeFieldUnknownType, field_.TypeWord);
  }

  /// Nothing when the run is to stop.
  std::optional<TShownType> SettleType(TKXReportFieldType value_type, std::u16string_view name) {
    const bool is_data = field_.Kind == TKXFieldKind::kData;
    // The field object is asked first. If it answers `kxrftUnknown` and the run goes on, the
    // ordinary conversion below is used as if there were no field object.
    if (field_.FieldObject) {
      const TKXReportFieldType converted =
          field_.FieldObject->GetFieldType(field_.TypeWord, value_type, target_.AllowBlobs());
      if (converted != kxrftUnknown) return TShownType{value_type, converted, true};
      if (!(is_data ? GoOnAfter(kxrgeInvalidTypeCast, name)
                    : output_.Report(kxrgeInvalidTypeCast))) {
        return std::nullopt;
      }
    }
    // A target without blobs can hold a picture or document only as text, so the type changes
    // before the requested one is applied. A blob field that asks for nothing then has text as
    // both types.
    if (IsStreamType(value_type) && !target_.AllowBlobs()) value_type = kxrftText;
    const TKXAdjustedTypes types = AdjustFieldTypes(value_type, field_.RequestedType);
    if (!types.Accepted && !GoOnAfter(kxrgeInvalidTypeCast, name)) return std::nullopt;
    return TShownType{types.ValueType, types.RequestedType};
  }

  bool FailUnknown(const TKXDataField& source) {
    const TKXFieldName& name = field_.DataField;
    // A processor without a field means that the query is open but lacks the field; without a
    // processor, the query itself is missing.
    if (source.Processor) {
      output_.WriteMessage(kxrgtiUnknownField, name.Name());
    } else {
      output_.WriteMessage(kxrgtiUnknownTableGenerationRule, name.QueryName());
    }
    return name.ShowNotFound(run_, source);
  }

  bool InsertDataValue(const TKXDataField& source) {
    const TKXReportQueryProcessor& processor = *source.Processor;
    const TKXFieldHandle handle = source.Field;
    const TKXReportFieldType natural_type = processor.GetFieldType(handle);
    const auto type = SettleType(natural_type, field_.Head);
    if (!type) return false;
    // Comes before the test for an empty field, so a field object also gets to handle empty
    // values.
    if (type->by_field_object) return InsertByFieldObject(source, *type);
    if (processor.IsFieldEmpty(handle)) {
      target_.WriteNull();
      return true;
    }

    const auto [read_as, shown_as, by_field_object] = *type;
    if (read_as == kxrftText) {
      // Uses the natural type, because `read_as` is already text here. A picture gives an empty
      // string rather than its bytes.
      const bool has_text = CanBeConvertedToText(source, natural_type);
      return output_.OutputTextAs(shown_as, has_text ? processor.GetAsString(handle) : u"");
    }
    if (read_as == kxrftInteger) {
      return output_.OutputIntegerAs(shown_as, processor.GetAsInteger(handle));
    }
    if (read_as == kxrftFloat) return output_.OutputFloatAs(shown_as, processor.GetAsFloat(handle));
    if (read_as == kxrftBoolean) {
      return output_.OutputBooleanAs(shown_as, processor.GetAsBoolean(handle));
    }
    if (IsDateTimeType(read_as)) {
      return output_.OutputDateTimeAs(shown_as, processor.GetAsDateTime(handle));
    }
    const std::u16string_view name = field_.DataField.Name();
    if (!IsStreamType(read_as)) {
      return output_.Fail(kxrgtiUnsupportedFieldType, kxrgeFieldUnsupportedType, name);
    }
    const std::unique_ptr<TStream> stream = processor.GetAsStream(handle);
    // A missing stream writes nothing and counts as success.
    return !stream || output_.OutputStreamAs(shown_as, *stream, name);
  }

  bool InsertByFieldObject(const TKXDataField& source, const TShownType& type) {
    // A data field leaves out a picture or document that a string can't hold; other fields report
    // it.
    if (IsStreamType(type.shown_as) && !target_.AllowBlobs()) return true;
    TKXFieldObjectValue value = {.Value = Null};
    // Stream types are handed over as a stream and the rest as a variant, so `Value` stays Null
    // for a picture or document.
    if (IsStreamType(type.read_as)) {
      value.Stream = source.Processor->GetAsStream(source.Field);
      if (!value.Stream) return true;
    } else {
      value.Value = source.Processor->GetAsVariant(source.Field, true);
    }
    return output_.OutputByFieldObject(type.shown_as, std::move(value), field_.DataField.Name());
  }

  bool InsertVariableObject(const TObject* object) {
    // A target that takes no blobs never calls the function, so `result` keeps its default and the
    // field fails as an unsupported object. The function writes to this local by reference and
    // must therefore run before `InsertBlob` returns.
    TKXBlobInsertion result;
    target_.InsertBlob([&](TCustomKXData& data, TKXPosition& position) {
      result = InsertObject(data, position, object, field_.Format.Text());
    });
    if (result.Succeeded) return result.FormatIsValid || output_.Report(kxrgeInvalidFormatString);
    return output_.Fail(kxrgtiInvalidVariableValue, kxrgeVariableUnsupportedObject, field_.Name);
  }

  /// The expression, or the cross-tab field.
  std::u16string_view ValueName() const {
    if (field_.Kind != TKXFieldKind::kCrossTab) return field_.Name;
    return run_.Session.CrossTab->FieldNameFor(field_.Name);
  }

  // Shared by expressions and cross-tab fields, which have no declared type: it is taken from the
  // variant itself.
  bool InsertValue(Variant value) {
    if (!CheckFormat() || !CheckTypeWord()) return false;
    const auto type = SettleType(TKXReportQueryProcessor::GetVariantType(value), ValueName());
    if (!type) return false;
    if (type->by_field_object) {
      return output_.OutputByFieldObject(type->shown_as, {.Value = std::move(value)}, ValueName());
    }
    if (VarIsClearOrNull(value)) {
      target_.WriteNull();
      return true;
    }
    return output_.OutputVariantAs(type->read_as, type->shown_as, value, ValueName());
  }

  bool WriteNoResult(bool proceed) {
    target_.WriteLines(run_.Generator.Texts.InvalidFunctionResult);
    return proceed;
  }

  TKXRunContext& run_;
  const TKXParsedField& field_;
  TKXFieldTarget& target_;
  TKXValueOutput output_;
};

}  // namespace

// The insertion object holds references to the arguments and lives only for this call. A command
// falls out of the switch and is refused.
bool InsertField(TKXRunContext& run, const TKXParsedField& field, TKXFieldTarget& target) {
  TFieldInsertion insertion(run, field, target);
  switch (field.Kind) {
    case TKXFieldKind::kData:
      return insertion.InsertDataField();
    case TKXFieldKind::kAggregate:
      return insertion.InsertAggregateField();
    case TKXFieldKind::kVariable:
      return insertion.InsertVariableField();
    case TKXFieldKind::kExpression:
      return insertion.InsertExpressionField();
    case TKXFieldKind::kCrossTab:
      return insertion.InsertCrossTabField();
    case TKXFieldKind::kCommand:
      break;
  }
  return insertion.RefuseCommand();
}

// Only the first problem is given: a missing argument hides an unknown function, and that hides a
// bad parameter.
TKXAggregateInput FindAggregateInput(const TKXReportGenerationSession& session,
                                     const TKXParsedField& field) {
  if (!field.Argument) return {.Error = kxrgeFuncParenthesisExpected};
  if (!field.Function) return {.Error = kxrgeFuncUnknown};
  const auto values = session.GetCrossTabValues(*field.Argument);
  if (!values) return {.Error = kxrgeFuncBadParam};
  return {.Values = *values};
}

}  // namespace quillmark
