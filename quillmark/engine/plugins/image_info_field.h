#pragma once

#include "quillmark/engine/core/field_object.h"

namespace quillmark {

/// {Photo imageinfo} describes a picture by its size: "[Image 640×480]".
class TKXReportImageInfoFieldObject final : public TKXReportCustomFieldObject {
 public:
  TKXReportFieldType GetFieldType(std::u16string_view type_word, TKXReportFieldType input_type,
                                  bool allow_blobs) const override;
  bool GetValue(std::u16string_view type_word, TKXFieldObjectValue& value,
                bool allow_blobs) override;
};

}  // namespace quillmark
