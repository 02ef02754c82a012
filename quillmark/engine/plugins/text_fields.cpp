/*
 * Provides two fields that work on texts: one replaces the text by its length, the other by its
 * upper-case form. In both, `GetFieldType` accepts text input only, and `GetValue` overwrites the
 * value in place and always succeeds.
 */
#include "quillmark/engine/plugins/text_fields.h"

#include <iterator>

#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {

TKXReportFieldType TKXReportTextLengthFieldObject::GetFieldType(std::u16string_view /*type_word*/,
                                                                TKXReportFieldType input_type,
                                                                bool /*allow_blobs*/) const {
  return input_type == kxrftText ? kxrftInteger : kxrftUnknown;
}

bool TKXReportTextLengthFieldObject::GetValue(std::u16string_view /*type_word*/,
                                              TKXFieldObjectValue& value, bool /*allow_blobs*/) {
  // Counts UTF-16 units, not visible characters: a character beyond U+FFFF counts as 2, and a
  // combining accent adds 1. An empty text gives 0.
  value.Value = Variant::FromInteger(std::ssize(value.Value.ToString()));
  return true;
}

TKXReportFieldType TKXReportUpperCaseFieldObject::GetFieldType(std::u16string_view /*type_word*/,
                                                               TKXReportFieldType input_type,
                                                               bool /*allow_blobs*/) const {
  return input_type == kxrftText ? kxrftText : kxrftUnknown;
}

bool TKXReportUpperCaseFieldObject::GetValue(std::u16string_view /*type_word*/,
                                             TKXFieldObjectValue& value, bool /*allow_blobs*/) {
  value.Value = AnsiUpperCase(value.Value.ToString());
  return true;
}

}  // namespace quillmark
