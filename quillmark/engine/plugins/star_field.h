#pragma once

#include "quillmark/engine/core/field_object.h"

namespace quillmark {

/// {Rating star "size=24 color=gold"} draws a star with as many points as the value. The format
/// takes size, middlepercent, rotation, color, linecolor and gradient. In a string the field gives
/// the number itself.
class TKXReportStarFieldObject final : public TKXReportCustomFieldObject {
 public:
  TKXReportFieldType GetFieldType(std::u16string_view type_word, TKXReportFieldType input_type,
                                  bool allow_blobs) const override;
  bool GetValue(std::u16string_view type_word, TKXFieldObjectValue& value,
                bool allow_blobs) override;
};

}  // namespace quillmark
