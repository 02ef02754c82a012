/*
 * Turns a field's value into text, a picture or a document and hands it to `target_`. Text,
 * numbers, booleans, dates and streams have entries of their own, which choose by the type to be
 * shown; methods such as `OutputInteger` then apply `format_`. Variants and the values of field
 * objects are passed on to these same entries. The result tells whether to go on: after an error
 * it is the answer of `ShowError`, so a method may still have to write something once an error has
 * been reported.
 */
#include "quillmark/engine/generator/fields/value_output.h"

#include <cmath>

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/generator/fields/field_syntax.h"
#include "quillmark/engine/generator/report_generator.h"
#include "quillmark/engine/generator/run_context.h"
#include "quillmark/platform/runtime/date_format.h"
#include "quillmark/platform/runtime/edit_mask.h"
#include "quillmark/platform/runtime/format_text.h"
#include "quillmark/platform/runtime/number_format.h"
#include "quillmark/platform/runtime/rounding.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

TKXUnicodeString FormatMaskedText(std::u16string_view mask, std::u16string_view value) {
  const char16_t blank = MaskGetMaskBlank(mask);
  // The mask itself tells whether its literal characters are part of the value.
  return MaskGetMaskSave(mask) ? PadInputLiterals(mask, value, blank)
                               : MaskDoFormatText(mask, value, blank);
}

// Relies on the order of the enumerators: those between these two must be times.
bool IsTimeOfDay(TKXReportFieldType type) { return type >= kxrftTime && type <= kxrftMilliseconds; }

/// The time of day, no more exact than the long time form shows it.
TDateTime ShownTimeOf(TDateTime value) {
  const TKXUnicodeString& form = FormatSettings().LongTimeFormat;
  const TTimeParts time = DecodeTime(value);
  // With a long time form of "hh:mm", 10:20:35 becomes 10:20:00, so a picture with seconds shows
  // 00.
  return EncodeTime(time.Hour, time.Minute,
                    form.find_first_of(u"sS") == form.npos ? 0 : time.Second,
                    form.find_first_of(u"zZ") == form.npos ? 0 : time.Millisecond);
}

TKXUnicodeString DateTimeText(TKXReportFieldType kind, std::u16string_view picture,
                              TDateTime value) {
  if (kind == kxrftDate) {
    return picture.empty() ? DateToStr(value) : FormatDateTime(picture, DateOf(value));
  }
  if (IsTimeOfDay(kind)) {
    return picture.empty() ? TimeToStr(value) : FormatDateTime(picture, ShownTimeOf(value));
  }
  // The remaining types end here too, so a date that is shown as text or as a number comes out as
  // date and time.
  return picture.empty() ? DateTimeToStr(value) : FormatDateTime(picture, value);
}

std::int64_t MillisecondsIn(TKXReportFieldType unit) {
  if (unit == kxrftMinutes) return 60'000;
  return unit == kxrftSeconds ? 1'000 : 1;
}

// Used for the choice of a color and for truth, not for the number that is written.
double ZeroIfTiny(double value) { return std::abs(value) > kFloatTolerance ? value : 0; }

}  // namespace

bool TKXValueOutput::OutputTextAs(TKXReportFieldType shown_as, std::u16string_view value) {
  switch (shown_as) {
    case kxrftText:
      return OutputMaskedText(value, false);
    case kxrftInteger:
      // The optional is tested, not the number in it, so "0" is a valid integer. In the same way,
      // a text that evaluates to false below is a value and not an error.
      if (const auto number = TryStrToInt(value)) return OutputInteger(*number);
      break;
    case kxrftFloat:
      if (const auto number = VarToNumber(value, false)) return OutputFloat(number->ToDouble());
      break;
    case kxrftBoolean:
      if (const auto truth = run_.Generator.EvaluateString(value)) return OutputBoolean(*truth);
      break;
    default:
      return Report(kxrgeInvalidTypeCast);
  }
  // Text that cannot be read as the wanted type is written as it stands before the error is shown,
  // so it is in the output even if the run stops.
  target_.WriteLines(value);
  return run_.ShowError(kxrgeFieldInvalidValue, &run_.Session,
                        InBraces(field_.Text).append(u":").append(value));
}

bool TKXValueOutput::OutputTextAs(TKXReportFieldType shown_as, TKXUnicodeString&& value) {
  if (shown_as != kxrftText || !format_->Text().empty()) {
    return OutputTextAs(shown_as, std::u16string_view(value));
  }
  // With no mask to apply, the string can be handed over whole instead of being copied from a
  // view.
  target_.WriteValueLines(std::move(value));
  return true;
}

bool TKXValueOutput::OutputIntegerAs(TKXReportFieldType shown_as, std::int64_t value) {
  switch (shown_as) {
    case kxrftText:
      return OutputMaskedText(IntToStr(value), true);
    case kxrftInteger:
      return OutputInteger(value);
    case kxrftFloat:
      return OutputFloat(static_cast<double>(value));
    case kxrftBoolean:
      return OutputBoolean(value != 0);
    case kxrftMinutes:
    case kxrftSeconds:
    case kxrftMilliseconds:
      // An integer counts units from midnight here. Floats are refused for the same three types.
      return OutputDuration(shown_as, value);
    default:
      return Report(kxrgeInvalidTypeCast);
  }
}

bool TKXValueOutput::OutputFloatAs(TKXReportFieldType shown_as, double value) {
  switch (shown_as) {
    case kxrftText:
      return OutputMaskedText(FloatToStr(value), true);
    case kxrftInteger:
      if (const auto rounded = TryRound(value)) return OutputInteger(*rounded);
      return Report(kxrgeFieldInvalidValue);
    case kxrftFloat:
      return OutputFloat(value);
    case kxrftBoolean:
      return OutputBoolean(ZeroIfTiny(value) != 0);
    default:
      return Report(kxrgeInvalidTypeCast);
  }
}

bool TKXValueOutput::OutputBooleanAs(TKXReportFieldType shown_as, bool value) {
  if (shown_as == kxrftText) {
    return OutputMaskedText(run_.Generator.Texts.GetText(value ? kxrgtiTrue : kxrgtiFalse), true);
  }
  // As a number, true is 1. For a boolean type, `OutputFloatAs` turns the 1 back into true, so
  // this one call serves both.
  return OutputFloatAs(shown_as, value ? 1 : 0);
}

bool TKXValueOutput::OutputDateTimeAs(TKXReportFieldType shown_as, TDateTime value) {
  target_.WriteValueLines(DateTimeText(shown_as, format_->Text(), value));
  return true;
}

bool TKXValueOutput::OutputVariantAs(TKXReportFieldType value_type, TKXReportFieldType shown_as,
                                     const Variant& value, std::u16string_view name) {
  if (value_type == kxrftText) return OutputTextAs(shown_as, VarToUStr(value));
  if (value_type == kxrftInteger && !value.IsFloat()) {
    return OutputIntegerAs(shown_as, value.ToInt64());
  }
  if (IsNumberType(value_type)) return OutputFloatAs(shown_as, value.ToDouble());
  if (value_type == kxrftBoolean) return OutputBooleanAs(shown_as, value.ToBoolean());
  if (IsDateTimeType(value_type)) return OutputDateTimeAs(shown_as, value.ToDateTime());
  return Fail(kxrgtiUnsupportedFieldType, kxrgeFieldUnsupportedType, name);
}

bool TKXValueOutput::OutputStreamAs(TKXReportFieldType shown_as, TStream& stream,
                                    std::u16string_view name) {
  return OutputStream(shown_as, stream, name, nullptr, {});
}

bool TKXValueOutput::OutputByFieldObject(TKXReportFieldType shown_as, TKXFieldObjectValue value,
                                         std::u16string_view name) {
  // The object gets a copy of the format and may change it; what it leaves there governs the
  // output below.
  value.Format = field_.Format.Text();
  // A stream type without a stream counts as a failure, since the stream is dereferenced below.
  if (!field_.FieldObject->GetValue(field_.TypeWord, value, target_.AllowBlobs()) ||
      (IsStreamType(shown_as) && !value.Stream)) {
    WriteMessage(kxrgtiTypeOrFormatError, field_.TypeWord);
    return Report(kxrgeCustomFieldTypeError);
  }
  const TKXFieldFormat format(std::move(value.Format));
  // Declared after `format`, so `format_` is set back before the object it points to is gone.
  const TScopedValue changed_format(format_, &format);
  return IsStreamType(shown_as)
             ? OutputStream(shown_as, *value.Stream, name, field_.FieldObject, value.CustomData)
             : OutputVariantAs(shown_as, shown_as, value.Value, name);
}

void TKXValueOutput::WriteMessage(TKXReportGeneratorTextItem text, std::u16string_view argument) {
  target_.WriteLine(KXFormatW(InBraces(run_.Generator.Texts.GetText(text)), {argument}),
                    run_.Generator.ErrorColor);
}

// Writes a message in place of the value, while `Report` leaves the output alone.
bool TKXValueOutput::Fail(TKXReportGeneratorTextItem text, TKXReportGeneratorError code,
                          std::u16string_view name) {
  WriteMessage(text, name);
  return run_.ShowError(code, &run_.Session, name);
}

bool TKXValueOutput::Report(TKXReportGeneratorError code) {
  return run_.ShowError(code, &run_.Session, field_.Text);
}

bool TKXValueOutput::OutputMaskedText(std::u16string_view text, bool single_line) {
  TKXUnicodeString masked;
  // `masked` owns the characters that `text` views from here on.
  if (!format_->Text().empty()) text = masked = FormatMaskedText(format_->Text(), text);
  if (single_line) {
    target_.WriteLine(text, kNoColor);
  } else {
    target_.WriteLines(text);
  }
  return true;
}

bool TKXValueOutput::OutputInteger(std::int64_t value) {
  const TKXReportIntFormat& format = format_->ForInteger();
  if (format.Valid) {
    target_.WriteValue(GetIntString(format.IntFormat, format.MinDigits, value),
                       format.Colors.For(value));
    return true;
  }
  if (!Report(kxrgeInvalidFormatString)) return false;
  // The run goes on, so the number is written without a format rather than left out.
  target_.WriteValue(IntToStr(value), kNoColor);
  return true;
}

bool TKXValueOutput::OutputFloat(double value) {
  const TKXReportFloatFormat& format = format_->ForFloat();
  if (!format.Valid && !Report(kxrgeInvalidFormatString)) return false;
  const bool has_picture = format.Valid && !format.Picture.empty();
  // A picture comes first, even where exact numbers are wanted. A value within the tolerance gets
  // the color for zero, but its text is made from the unchanged `value`.
  target_.WriteValue(has_picture ? FormatFloat(format.Picture, value, format.Separators)
                     : target_.WantsExactNumbers() ? FloatToShortestStr(value, format.Separators)
                                                   : FloatToStr(value, format.Separators),
                     format.Valid ? format.Colors.For(ZeroIfTiny(value)) : kNoColor);
  return true;
}

bool TKXValueOutput::OutputBoolean(bool value) {
  const TKXReportBooleanFormat& format = format_->ForBoolean(run_.Generator.Texts);
  if (!format.Valid && !Report(kxrgeInvalidFormatString)) return false;
  target_.WriteLine(value ? format.TrueText : format.FalseText,
                    value ? format.TrueColor : format.FalseColor);
  return true;
}

bool TKXValueOutput::OutputDuration(TKXReportFieldType unit, std::int64_t value) {
  const std::int64_t milliseconds = MillisecondsIn(unit);
  // The limit is one day: 1440 for minutes, so 1439 is the highest. Dividing the limit instead of
  // multiplying the value avoids an overflow. 90 minutes become 5,400,000 milliseconds, which is
  // the time 1:30.
  if (value < 0 || value >= kMillisecondsPerDay / milliseconds) {
    return Report(kxrgeFieldInvalidValue);
  }
  return OutputDateTimeAs(unit, MillisecondsToDateTime(value * milliseconds));
}

bool TKXValueOutput::OutputStream(TKXReportFieldType shown_as, TStream& stream,
                                  std::u16string_view name,
                                  TKXReportCustomFieldObject* field_object,
                                  const std::any& custom_data) {
  const TKXUnicodeString& format = format_->Text();
  TKXBlobInsertion result;
  target_.InsertBlob([&](TCustomKXData& data, TKXPosition& position) {
    // A general blob is tried as a picture first and then as a document. A picture type is not
    // tried as a document, and the other types go straight there. A refused picture has changed
    // neither the document nor the position, so the second attempt starts from the same place.
    if (shown_as == kxrftBlob || IsGraphicType(shown_as)) {
      result = InsertGraphic(data, position, stream, shown_as, format, field_object, custom_data);
    }
    if (!result.Succeeded && !IsGraphicType(shown_as)) {
      result = InsertDocument(data, run_.ScratchDocument(), position, stream, shown_as, format);
    }
  });
  if (!result.Succeeded && !Fail(kxrgtiInvalidFieldValue, kxrgeFieldInvalidValue, name)) {
    return false;
  }
  // An insertion with an invalid format has already taken place; reporting the error does not undo
  // it.
  return result.FormatIsValid || Report(kxrgeInvalidFormatString);
}

}  // namespace quillmark
