/*
 * Looks a field name up at the column's own level and then, parent by parent, at the levels above.
 */
#include "quillmark/engine/generator/crosstab/cross_tab_path.h"

#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {

std::optional<Variant> TKXCrossTabPath::GetField(std::u16string_view field_name) const {
  if (value_index_ != kNoValue) {
    if (SameText(field_name, column_.CrossTab.FieldName)) return column_.FieldValues[value_index_];
    if (SameText(field_name, column_.CrossTab.CaptionFieldName)) {
      // A level without captions ends the search; the levels above are not asked.
      if (column_.FieldCaptions.empty()) return std::nullopt;
      return column_.FieldCaptions[value_index_];
    }
  }
  return parent_ ? parent_->GetField(field_name) : std::nullopt;
}

}  // namespace quillmark
