#pragma once

#include <optional>
#include <vector>

#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

/// A field, and the value that a record must have in it.
struct TKXReportCondition {
  TKXUnicodeString FieldName;
  Variant Value;  ///< A text, a Boolean, an integer or a float.

  bool operator==(const TKXReportCondition&) const = default;
};

using TKXReportConditions = std::vector<TKXReportCondition>;

/// Reads a list such as "Id=12, Region='North', Paid=true". Nothing when it is malformed or empty.
std::optional<TKXReportConditions> ParseConditions(std::u16string_view text);

}  // namespace quillmark
