#pragma once

#include <optional>

#include "quillmark/engine/expression/aggregates.h"
#include "quillmark/engine/formatting/value_format.h"
#include "quillmark/engine/generator/fields/field_name.h"

namespace quillmark {

class TKXReportCustomFieldObject;
class TKXReportGeneratorTexts;

enum class TKXFieldKind : std::uint8_t {
  kData,        ///< {Orders:Total}
  kAggregate,   ///< {sum(Total)}
  kVariable,    ///< {%name}
  kExpression,  ///< {=a+b}
  kCrossTab,    ///< {#Year}
  kCommand,     ///< {$if a > b}
};

/// A field's format. What it means depends on the value, so each reading is made on first need.
class TKXFieldFormat {
 public:
  explicit TKXFieldFormat(TKXUnicodeString text = {}) : text_(std::move(text)) {}

  const TKXUnicodeString& Text() const { return text_; }
  const TKXReportFloatFormat& ForFloat() const;
  const TKXReportIntFormat& ForInteger() const;
  const TKXReportBooleanFormat& ForBoolean(const TKXReportGeneratorTexts& texts) const;

 private:
  TKXUnicodeString text_;
  mutable std::optional<TKXReportFloatFormat> float_;
  mutable std::optional<TKXReportIntFormat> integer_;
  mutable std::optional<TKXReportBooleanFormat> boolean_;
};

/// All that the text of a field says by itself: `head type "format"`.
struct TKXParsedField {
  /// `kxf_text` is the generator's synonym of the type word "kxf".
  TKXParsedField(std::u16string_view text, std::u16string_view kxf_text);

  TKXUnicodeString Text;
  TKXFieldKind Kind = TKXFieldKind::kData;
  TKXUnicodeString Head;

  /// The head without its sign; for an aggregate, the name of the function.
  TKXUnicodeString Name;
  TKXFieldName DataField;
  std::optional<TKXAggregateFunction> Function;
  /// The aggregate's value field; nothing when it has no "(".
  std::optional<TKXUnicodeString> Argument;

  TKXUnicodeString TypeWord;
  TKXReportFieldType RequestedType = kxrftUnknown;    ///< If the type word is a keyword.
  TKXReportCustomFieldObject* FieldObject = nullptr;  ///< If it names a plug-in.
  TKXFieldFormat Format;
  bool FormatIsValid = true;

  bool TypeWordIsValid() const {
    return TypeWord.empty() || RequestedType != kxrftUnknown || FieldObject != nullptr;
  }
};

}  // namespace quillmark
