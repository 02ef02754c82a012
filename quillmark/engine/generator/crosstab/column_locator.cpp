/*
 * Maps the current record to a data column through a tree of locators that mirrors the column
 * tree. Construction indexes the values and counts the columns before each one, so a lookup needs
 * only one search per level.
 */
#include "quillmark/engine/generator/crosstab/column_locator.h"

namespace quillmark {

TKXColumnLocator::TKXColumnLocator(const TKXCrossTabColumn& node,
                                   const TKXReportQueryProcessor& processor)
    : node_(node),
      processor_(processor),
      field_(processor.GetField(node.CrossTab.FieldName)),
      type_(field_ ? processor.GetFieldType(field_) : kxrftUnknown),
      values_({type_}, node.CrossTab.CaseSensitive) {
  int data_count = 0;
  for (int i = 0; i < node.GetValueCount(); ++i) {
    values_.Add(node.FieldValues[i]);
    first_data_.push_back(data_count);
    data_count += node.IsLastLevel ? 1 : static_cast<int>(node.GetChild(i).GetTotalDataCount());
  }
  for (const auto& child : node.Children) children_.emplace_back(*child, processor);
}

TKXColumnLocator::Result TKXColumnLocator::Find() {
  if (!field_) return {.LevelWithoutField = &node_.CrossTab};
  // An empty field is still looked up, whatever its type.
  if (!IsKeyType(type_) && !processor_.IsFieldEmpty(field_)) return {};
  const std::optional<int> position = values_.Find(processor_.GetAsVariant(field_, true));
  if (!position) return {};
  if (node_.IsLastLevel) return {position};

  Result result = children_[children_.size() == 1 ? 0 : *position].Find();
  // With children of 2 and 3 data columns `first_data_` is 0, 2, so index 1 below the second value
  // becomes 3.
  if (result.DataIndex) *result.DataIndex += first_data_[*position];
  return result;
}

}  // namespace quillmark
