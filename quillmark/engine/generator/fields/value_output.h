#pragma once

#include "quillmark/engine/core/error_codes.h"
#include "quillmark/engine/core/field_object.h"
#include "quillmark/engine/generator/fields/blob_insertion.h"
#include "quillmark/engine/generator/fields/field_target.h"
#include "quillmark/engine/generator/fields/parsed_field.h"
#include "quillmark/engine/language/generator_texts.h"

namespace quillmark {

class TKXRunContext;

/// Writes the value of one field, or what is wrong with it. `shown_as` is the type that the value
/// is to be shown as, and `name` what a message calls the field.
class TKXValueOutput {
 public:
  TKXValueOutput(TKXRunContext& run, const TKXParsedField& field, TKXFieldTarget& target)
      : run_(run), field_(field), format_(&field.Format), target_(target) {}

  bool OutputTextAs(TKXReportFieldType shown_as, std::u16string_view value);
  /// A value made for the call may become the text of the document as it is.
  bool OutputTextAs(TKXReportFieldType shown_as, TKXUnicodeString&& value);
  bool OutputIntegerAs(TKXReportFieldType shown_as, std::int64_t value);
  bool OutputFloatAs(TKXReportFieldType shown_as, double value);
  bool OutputBooleanAs(TKXReportFieldType shown_as, bool value);
  bool OutputDateTimeAs(TKXReportFieldType shown_as, TDateTime value);
  /// Reads the value as `value_type`; throws when it is not of that type.
  bool OutputVariantAs(TKXReportFieldType value_type, TKXReportFieldType shown_as,
                       const Variant& value, std::u16string_view name);
  bool OutputStreamAs(TKXReportFieldType shown_as, TStream& stream, std::u16string_view name);
  /// Lets the field's plug-in convert the value first.
  bool OutputByFieldObject(TKXReportFieldType shown_as, TKXFieldObjectValue value,
                           std::u16string_view name);

  /// One of the generator's error texts, with the argument, in braces and in the error color.
  void WriteMessage(TKXReportGeneratorTextItem text, std::u16string_view argument);
  /// Writes a message about a name, then reports the problem with that name.
  bool Fail(TKXReportGeneratorTextItem text, TKXReportGeneratorError code,
            std::u16string_view name);
  /// Reports a problem with the text of the field.
  bool Report(TKXReportGeneratorError code);

 private:
  bool OutputMaskedText(std::u16string_view text, bool single_line);
  bool OutputInteger(std::int64_t value);
  bool OutputFloat(double value);
  bool OutputBoolean(bool value);
  bool OutputDuration(TKXReportFieldType unit, std::int64_t value);
  bool OutputStream(TKXReportFieldType shown_as, TStream& stream, std::u16string_view name,
                    TKXReportCustomFieldObject* field_object, const std::any& custom_data);

  TKXRunContext& run_;
  const TKXParsedField& field_;
  const TKXFieldFormat* format_;  // The field's, unless its plug-in has changed that.
  TKXFieldTarget& target_;
};

}  // namespace quillmark
