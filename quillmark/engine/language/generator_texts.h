#pragma once

#include <cstdint>

#include "quillmark/platform/runtime/persistent.h"

namespace quillmark {

enum TKXReportGeneratorTextItem : std::uint8_t {
  kxrgtiUnknownVariable,
  kxrgtiInvalidVariableValue,
  kxrgtiUnknownTableGenerationRule,
  kxrgtiUnknownField,
  kxrgtiInvalidFieldValue,
  kxrgtiUnsupportedFieldType,
  kxrgtiTypeOrFormatError,
  kxrgtiErrorInExpression,
  kxrgtiKXF,
  kxrgtiTrue,
  kxrgtiFalse,
  kxrgtiInvalidFunctionResult,
};

/// The texts that a run writes into the report. They start in English, and
/// `QMA_LocalizeReportGenerator` translates them. In an error text "%s" stands for the field.
class TKXReportGeneratorTexts final : public TPersistent {
 public:
  TKXReportGeneratorTexts();

  TKXUnicodeString ErrorUnknownVariable;
  TKXUnicodeString ErrorInvalidVariableValue;
  TKXUnicodeString ErrorUnknownTableGenerationRule;
  TKXUnicodeString ErrorUnknownField;
  TKXUnicodeString ErrorInvalidFieldValue;
  TKXUnicodeString ErrorUnsupportedFieldType;
  TKXUnicodeString ErrorFieldTypeOrFormat;
  TKXUnicodeString KXF;                    ///< A synonym of the field type word "kxf".
  TKXUnicodeString TrueText;               ///< Written for true, and read as true.
  TKXUnicodeString FalseText;              ///< Written for false, and read as false.
  TKXUnicodeString InvalidFunctionResult;  ///< Written where a function cannot be computed.
  TKXUnicodeString ErrorInExpression;

  static std::u16string_view GetInitialText(TKXReportGeneratorTextItem item);
  const TKXUnicodeString& GetText(TKXReportGeneratorTextItem item) const;
  void SetText(TKXReportGeneratorTextItem item, std::u16string_view text);
  /// Whether the text differs from its initial one, and so is saved.
  bool StoreText(TKXReportGeneratorTextItem item) const;

  void DefineProperties(TFiler& filer) override;
};

}  // namespace quillmark
