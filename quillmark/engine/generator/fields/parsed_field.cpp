/*
 * Splits the text of a field into head, type word and format, and tells from its signs what kind
 * of field it is. The constructor does this once. The format's text is parsed later, by the getter
 * for the type of value at hand, which keeps its result for further calls. The type word is looked
 * up as a keyword first, then among the plug-ins.
 */
#include "quillmark/engine/generator/fields/parsed_field.h"

#include "quillmark/engine/core/plugin_manager.h"
#include "quillmark/engine/generator/fields/field_syntax.h"
#include "quillmark/engine/generator/fields/field_types.h"
#include "quillmark/engine/language/generator_texts.h"

namespace quillmark {
namespace {

TKXFieldKind KindOf(std::u16string_view text, std::u16string_view head) {
  // An opening apostrophe does not hide the sign: `'%name'` is a variable just as `%name` is.
  if (text.starts_with(u'\'')) text.remove_prefix(1);
  if (text.starts_with(u'#')) return TKXFieldKind::kCrossTab;
  if (text.starts_with(u'$')) return TKXFieldKind::kCommand;
  if (text.starts_with(u'%')) return TKXFieldKind::kVariable;
  if (text.starts_with(u'=')) return TKXFieldKind::kExpression;
  return head.ends_with(u')') ? TKXFieldKind::kAggregate : TKXFieldKind::kData;
}

void ParseAggregate(TKXParsedField& field) {
  const std::u16string_view head = field.Head;
  const std::size_t bracket = head.find(u'(');
  if (bracket == head.npos) return;
  // The head ends in ")", so at least two characters remain from the bracket on and the length
  // cannot wrap. For "sum(Total)" it is 10 - 3 - 2 = 5.
  const std::u16string_view argument = head.substr(bracket + 1, head.size() - bracket - 2);
  field.Name = head.substr(0, bracket);
  field.Function = GetAggregateFunction(field.Name);
  field.Argument = BetweenDoubleQuotes(argument).value_or(argument);
}

}  // namespace

const TKXReportFloatFormat& TKXFieldFormat::ForFloat() const {
  if (!float_) float_ = ProcessFloatFormatString(text_, FormatSettings());
  return *float_;
}

const TKXReportIntFormat& TKXFieldFormat::ForInteger() const {
  if (!integer_) integer_ = ProcessIntFormatString(text_);
  return *integer_;
}

const TKXReportBooleanFormat& TKXFieldFormat::ForBoolean(
    const TKXReportGeneratorTexts& texts) const {
  // The two texts go into the result that the first call keeps, so one object serves one set of
  // texts.
  if (!boolean_) boolean_ = ProcessBooleanFormatString(text_, texts.TrueText, texts.FalseText);
  return *boolean_;
}

TKXParsedField::TKXParsedField(std::u16string_view text, std::u16string_view kxf_text)
    : Text(text) {
  std::u16string_view rest = text;
  Head = ExtractFirstWord(rest);
  Kind = KindOf(text, Head);
  if (Kind == TKXFieldKind::kAggregate) {
    ParseAggregate(*this);
  } else if (Kind == TKXFieldKind::kData || Kind == TKXFieldKind::kCommand) {
    // A value string knows no commands, and takes such a head for a field name.
    DataField = TKXFieldName(Head);
  } else {
    Name = Head.substr(1);
  }

  TKXTypeAndFormat tail = ExtractTypeAndFormat(rest);
  TypeWord = std::move(tail.TypeWord);
  Format = TKXFieldFormat(std::move(tail.Format));
  FormatIsValid = tail.FormatIsValid;
  if (TypeWord.empty()) return;
  RequestedType = GetFieldTypeByName(TypeWord, kxf_text).value_or(kxrftUnknown);
  if (RequestedType == kxrftUnknown) FieldObject = KXReportPluginManager().GetFieldObject(TypeWord);
}

}  // namespace quillmark
