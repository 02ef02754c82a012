#pragma once

#include <optional>
#include <string_view>

#include "quillmark/engine/core/field_type.h"

namespace quillmark {

/// The type that a keyword such as "int" asks for, in any case. `kxf_text` is a synonym of "kxf".
std::optional<TKXReportFieldType> GetFieldTypeByName(std::u16string_view type_word,
                                                     std::u16string_view kxf_text);

struct TKXAdjustedTypes {
  TKXReportFieldType ValueType;      ///< What to read the value as.
  TKXReportFieldType RequestedType;  ///< What to show it as.
  bool Accepted = true;              ///< If not, the value is shown as what it is.
};

/// Settles how a value is shown when a field asks for a type; `kxrftUnknown` asks for none.
TKXAdjustedTypes AdjustFieldTypes(TKXReportFieldType value_type, TKXReportFieldType requested_type);

}  // namespace quillmark
