#pragma once

#include "quillmark/engine/core/field_object.h"

namespace quillmark {

/// {Name length} gives the length of a text.
class TKXReportTextLengthFieldObject final : public TKXReportCustomFieldObject {
 public:
  TKXReportFieldType GetFieldType(std::u16string_view type_word, TKXReportFieldType input_type,
                                  bool allow_blobs) const override;
  bool GetValue(std::u16string_view type_word, TKXFieldObjectValue& value,
                bool allow_blobs) override;
};

/// {Name uppercase} gives a text in upper case, by the rules of the current locale.
class TKXReportUpperCaseFieldObject final : public TKXReportCustomFieldObject {
 public:
  TKXReportFieldType GetFieldType(std::u16string_view type_word, TKXReportFieldType input_type,
                                  bool allow_blobs) const override;
  bool GetValue(std::u16string_view type_word, TKXFieldObjectValue& value,
                bool allow_blobs) override;
};

}  // namespace quillmark
