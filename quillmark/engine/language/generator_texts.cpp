/*
 * Drives every operation on the report texts from one table that ties an item to its stored name,
 * its member and its initial text. Construction, access by item, the test for changes and storage
 * all read that table, so a new text needs an entry at exactly the position of its enum value.
 */
#include "quillmark/engine/language/generator_texts.h"

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/filer.h"

namespace quillmark {
namespace {

using Texts = TKXReportGeneratorTexts;

// The pointer to member lets one constant table serve every object. For example, kxrgtiTrue is 9,
// and entry 9 leads to TrueText with the initial text "true".
struct TTextProperty {
  std::string_view Name;
  TKXUnicodeString Texts::*Member;
  std::u16string_view Initial;
};

// In the order of TKXReportGeneratorTextItem.
constexpr TTextProperty kProperties[] = {
    {"ErrorUnknownVariable", &Texts::ErrorUnknownVariable, u"Unknown variable \"%s\""},
    {"ErrorInvalidVariableValue", &Texts::ErrorInvalidVariableValue,
     u"Invalid value in variable \"%s\""},
    {"ErrorUnknownTableGenerationRule", &Texts::ErrorUnknownTableGenerationRule,
     u"Unknown rule \"%s\""},
    {"ErrorUnknownField", &Texts::ErrorUnknownField, u"Unknown field \"%s\""},
    {"ErrorInvalidFieldValue", &Texts::ErrorInvalidFieldValue,
     u"Invalid or unsupported value in field \"%s\""},
    {"ErrorUnsupportedFieldType", &Texts::ErrorUnsupportedFieldType,
     u"Type of field \"%s\" is not supported"},
    {"ErrorFieldTypeOrFormat", &Texts::ErrorFieldTypeOrFormat, u"Wrong type or format in %s"},
    {"ErrorInExpression", &Texts::ErrorInExpression, u"Error in expression"},
    {"KXF", &Texts::KXF, u"kxf"},
    {"TrueText", &Texts::TrueText, u"true"},
    {"FalseText", &Texts::FalseText, u"false"},
    {"InvalidFunctionResult", &Texts::InvalidFunctionResult, u"\u2013"},
};

const TTextProperty& PropertyOf(TKXReportGeneratorTextItem item) {
  // The enum can carry a value beyond its items through a cast, so the index is checked before the
  // array is read.
  CheckIndex(item, std::ssize(kProperties));
  return kProperties[item];
}

}  // namespace

TKXReportGeneratorTexts::TKXReportGeneratorTexts() {
  for (const TTextProperty& property : kProperties) this->*property.Member = property.Initial;
}

std::u16string_view TKXReportGeneratorTexts::GetInitialText(TKXReportGeneratorTextItem item) {
  return PropertyOf(item).Initial;
}

const TKXUnicodeString& TKXReportGeneratorTexts::GetText(TKXReportGeneratorTextItem item) const {
  return this->*PropertyOf(item).Member;
}

// Writes to the public member itself, so code that reads the field directly sees the new text as
// well.
void TKXReportGeneratorTexts::SetText(TKXReportGeneratorTextItem item, std::u16string_view text) {
  this->*PropertyOf(item).Member = text;
}

// Compares contents, so a translated text counts as changed, and one set back to its initial
// wording does not.
bool TKXReportGeneratorTexts::StoreText(TKXReportGeneratorTextItem item) const {
  return GetText(item) != GetInitialText(item);
}

void TKXReportGeneratorTexts::DefineProperties(TFiler& filer) {
  // Stored in the order of the table, but for the expression error, which comes last.
  const auto define = [&](const TTextProperty& property) {
    filer.Property(property.Name, this->*property.Member, property.Initial);
  };
  for (const TTextProperty& property : kProperties) {
    // Entries do not hold their own index, so the expression error is recognized by its address.
    // The resulting order is items 0 to 6, 8 to 11, then 7.
    if (&property != &kProperties[kxrgtiErrorInExpression]) define(property);
  }
  define(kProperties[kxrgtiErrorInExpression]);
}

}  // namespace quillmark
