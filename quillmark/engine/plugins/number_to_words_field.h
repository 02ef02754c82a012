#pragma once

#include <cstdint>

#include "quillmark/engine/core/field_object.h"

namespace quillmark {

/// In English: 1234 is "one thousand, two hundred and thirty four".
TKXUnicodeString NumberToWords(std::int64_t value);

/// {Amount num2words} spells a number in English, a fraction as rounded hundredths: 3.05 is
/// "three point zero five".
class TKXReportNumberToWordsFieldObject final : public TKXReportCustomFieldObject {
 public:
  TKXReportFieldType GetFieldType(std::u16string_view type_word, TKXReportFieldType input_type,
                                  bool allow_blobs) const override;
  bool GetValue(std::u16string_view type_word, TKXFieldObjectValue& value,
                bool allow_blobs) override;
};

}  // namespace quillmark
