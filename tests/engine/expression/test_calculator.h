/*
 * Supplies the expression tests with a calculator whose names, functions and truth values are
 * fixed, and with a table runner for expected results. The calculator calls back into its owner
 * for names and function calls, and the owner's eval function runs that same calculator again.
 * Errors of such nested runs are recorded as text, since the outer run replaces the codes.
 */
#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quillmark/engine/expression/calculator.h"
#include "quillmark/engine/expression/error_texts.h"
#include "quillmark/platform/runtime/format_text.h"
#include "quillmark/platform/runtime/limits.h"
#include "tests/support/printers.h"

namespace quillmark {

/// A calculator that knows a few variables and two functions: eval(text, suffix) evaluates the text
/// with the same calculator and appends the suffix, and fail() fails. What eval could not evaluate
/// is described in `NestedErrors`, as the generator would show it.
class TTestCalculator final : private IKXTruthValues {
 public:
  // The callbacks capture this, so a copied or moved object would still call into the one it came
  // from.
  TKXExpressionCalculator Calculator{
      *this, Identifier, [this](std::u16string_view name) { return ArgumentCount(name); },
      [this](std::u16string_view, TKXFunctionArguments args) { return Function(args); }};
  int NamesParsed = 0;
  std::vector<std::string> NestedErrors;

 private:
  // An empty result means neither true nor false, as for "maybe", and the evaluator turns it into
  // an error.
  std::optional<bool> EvaluateVariant(const Variant& value) const override {
    if (value.IsNumber() || value.IsBoolean()) return value.ToBoolean();
    if (value == Variant(u"yes")) return true;
    if (value == Variant(u"no") || value.IsNull()) return false;
    return std::nullopt;
  }

  static TKXValueOrError Identifier(std::u16string_view name) {
    if (name == u"null") return Null;
    if (name == u"unit price") return 2.5;
    if (name == u"lowest") return std::numeric_limits<std::int64_t>::min();
    if (name == u"nan") return std::numeric_limits<double>::quiet_NaN();
    if (name == u"no_date") return TDateTime{1e300};
    if (name == u"longest") return TKXUnicodeString(kMaxExpressionCharacters, u'-');
    return kxrgeVariableUnknown;
  }

  // Called while parsing, so NamesParsed shows whether a text was parsed again or came from the
  // cache. An empty result makes the name a variable.
  std::optional<int> ArgumentCount(std::u16string_view name) {
    ++NamesParsed;
    if (name == u"eval") return 2;
    if (name == u"fail") return 0;
    return std::nullopt;
  }

  // The function's name is not passed on: fail is the one without arguments, so a further function
  // would need another way to be told apart.
  TKXValueOrError Function(TKXFunctionArguments args) {
    if (args.empty()) return kxrgeFuncBadParam;
    const std::optional<Variant> value = Calculator.Execute(args[0].Text());
    if (!value) {
      // The calculator describes its latest run only, so the message has to be built here, before
      // the outer run continues.
      const auto error = KXReportGetErrorString(Calculator.GeneratorErrorCode(), &Calculator);
      NestedErrors.push_back(ToUtf8(KXFormatW(error.ErrorText, {args[0].Text()})));
    }
    // A failed nested run yields "?" plus the suffix, which lets the outer expression go on.
    return value.value_or(u"?").ToString() + args[1].ToString();
  }
};

/// An expression, and its value or its error.
struct TCase {
  TCase(std::u16string_view text, Variant value) : Text(text), Value(std::move(value)) {}
  TCase(std::u16string_view text, TKXReportEvaluatorErrorCode error) : Text(text), Error(error) {}

  // Only a view: the text must outlive the case, as literals do.
  std::u16string_view Text;
  std::optional<Variant> Value;
  TKXReportEvaluatorErrorCode Error = kxreeOK;
};

// One calculator serves the whole table, so a case also shows that the error before it left no
// trace. Each text has to parse, and an expected error is one of evaluation, with the value left
// empty.
inline void ExpectResults(std::initializer_list<TCase> cases) {
  TTestCalculator test;
  for (const auto& [text, value, error] : cases) {
    SCOPED_TRACE(ToUtf8(text));
    EXPECT_EQ(test.Calculator.Execute(text), value);
    EXPECT_EQ(test.Calculator.ParserErrorCode(), kxpecOK);
    EXPECT_EQ(test.Calculator.EvaluatorErrorCode(), error);
  }
}

}  // namespace quillmark
