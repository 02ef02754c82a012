/*
 * Evaluates single value strings against one record and checks the value, its type and the errors.
 * Each string is evaluated twice, first with errors passed over and then with a stop on error,
 * which shows in Proceed.
 */
#include "quillmark/engine/generator/fields/value_string.h"

#include "quillmark/engine/generator/run_context.h"
#include "tests/engine/generator/field_cases.h"

namespace quillmark {
namespace {

TEST(ValueString, GivesANumberOrATruthValue) {
  const struct {
    std::u16string_view text;
    Variant value;
    TErrorCodes errors;
  } kCases[] = {
      {u"", Null},
      {u" Price", 1234.5},
      {u"Price int", 1234L},
      {u"Digits int", 12},
      {u"Paid", true},
      {u"=2>1", 1},
      {u"%Limit", 12.5},
      {u"Name length", 3},
      {u"%City", Null, {kxrgeVariableInvalidValue}},
      {u"%Empty", Null, {kxrgeVariableInvalidValue}},
      {u"=Name", Null, {kxrgeInvalidTypeCast}},
      {u"=1/0", Null, {kxrExpressionEvaluationError}},
      {u"#", Null, {kxrgeCrossTabWrongContext}},
      {u"sum(N)", Null, {kxrgeFuncBadParam}},
      {u"$if", Null, {kxrgeFieldUnknown}},
      {u"Nothing", Null, {kxrgeFieldInvalidValue}},
      {u"Name float", Null, {kxrgeFieldInvalidValue}},
      {u"Name", u"Ann", {kxrgeInvalidTypeCast}},
      {u"Price what 0", 1234.5, {kxrgeInvalidFormatString, kxrgeFieldUnknownType}},
  };
  for (const auto& [text, value, errors] : kCases) {
    SCOPED_TRACE(ToUtf8(text));
    TSampleReport report;
    TKXRunContext run(report.Generator);
    run.Session.Push(std::make_unique<TFakeQueryProcessor>(report.Queries[u"record"]));
    const Variant result = CalculateValueString(run, text).Value;
    // Integers may differ in width, so 1234L matches any integer type; other types must be the
    // same.
    EXPECT_TRUE(value.IsInteger() ? result.IsInteger() : result.Type() == value.Type());
    EXPECT_EQ(result.ToString(), value.ToString());
    EXPECT_EQ(report.ErrorCodes(), errors);
    // The error codes have been compared by now, so those added by this second call do no harm.
    // Any error must now turn Proceed off.
    report.StopOnError = true;
    EXPECT_EQ(CalculateValueString(run, text).Proceed, errors.empty());
  }
}

}  // namespace
}  // namespace quillmark
