#pragma once

#include <optional>
#include <span>

#include "quillmark/engine/core/error_codes.h"
#include "quillmark/platform/runtime/object.h"
#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

class TKXReportGenerationSession;

/// The arguments of one call, first to last. They stay valid until the call returns.
using TKXFunctionArguments = std::span<const Variant>;

/// The value of a function or an identifier, or why there is none: `return 42;` or
/// `return kxrgeFuncBadParam;`.
struct TKXValueOrError {
  template <std::convertible_to<Variant> T>
  TKXValueOrError(T value) : Value(std::move(value)) {}
  TKXValueOrError(TKXReportGeneratorError error) : Error(error) {}

  Variant Value;
  std::optional<TKXReportGeneratorError> Error;
};

/// Where an editor lists a plug-in function.
enum TKXExpressionFunctionCategory : std::uint8_t {
  kxefcText,
  kxefcBasicMath,
  kxefcLogical,
  kxefcDateTime,
  kxefcTrogonometric,
  kxefcLogExp,
  kxefcData,
  kxefcConversion,
  kxefcOther,
  kxefcHidden,
};

struct TKXExpressionFunctionInfo {
  TKXExpressionFunctionCategory Category = kxefcOther;
  TKXUnicodeString Caption;  ///< Shows how the function is called: "Char(code)".
};

/// A plug-in that adds functions to the expression language. One object may serve several names,
/// and runs in several threads.
class TKXReportCustomExpressionFunctionCalculator : public TObject {
 public:
  /// `session` is that of the run; it is null when an expression is evaluated outside one.
  virtual TKXValueOrError CalculateFunction(std::u16string_view function_name,
                                            TKXFunctionArguments args,
                                            TKXReportGenerationSession* session) = 0;

  /// From 0 to `kMaxFunctionArguments`.
  virtual int GetFunctionArgCount(std::u16string_view function_name) const = 0;

  virtual std::optional<TKXExpressionFunctionInfo> GetFunctionInfo(
      std::u16string_view function_name) const = 0;
};

}  // namespace quillmark
