// An expression, with a name for each kind of extreme value. The functions that need a run are left
// to the template target.

#include <limits>

#include "fuzz/targets.h"
#include "quillmark/engine/expression/calculator.h"
#include "quillmark/engine/expression/error_texts.h"
#include "quillmark/engine/generator/report_generator.h"

namespace quillmark::fuzz {
namespace {

TKXValueOrError ValueOf(std::u16string_view name) {
  if (name == u"null") return Null;
  if (name == u"lowest") return std::numeric_limits<std::int64_t>::min();
  if (name == u"highest") return std::numeric_limits<std::int64_t>::max();
  if (name == u"nan") return std::numeric_limits<double>::quiet_NaN();
  if (name == u"due") return TDateTime{45000.5};
  if (name == u"never") return TDateTime{1e300};
  return kxrgeFieldUnknown;
}

std::optional<int> ArgumentCountOf(std::u16string_view name) {
  return name == u"second" ? std::optional(2) : std::nullopt;
}

TKXValueOrError Second(std::u16string_view /*name*/, TKXFunctionArguments args) { return args[1]; }

}  // namespace

void FuzzExpression(std::string_view input) {
  const TKXReportGenerator truth_values;
  TKXExpressionCalculator calculator(truth_values, ValueOf, ArgumentCountOf, Second);
  if (const std::optional<Variant> value = calculator.Execute(FromUtf8(input))) {
    value->ToString();
  } else {
    KXReportGetErrorString(calculator.GeneratorErrorCode(), &calculator);
  }
}

}  // namespace quillmark::fuzz
