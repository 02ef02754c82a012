#pragma once

// How expressions, which know nothing of reports, reach the data around them. A name handed to an
// evaluation callback lies in the parsed expression, and stays valid as long as that does.

#include <functional>
#include <optional>

#include "quillmark/engine/core/expression_function.h"

namespace quillmark {

/// Reads values as true or false. The generator does, as it knows the words of its language.
class IKXTruthValues {
 public:
  /// Nothing when the value is neither.
  virtual std::optional<bool> EvaluateVariant(const Variant& value) const = 0;

 protected:
  ~IKXTruthValues() = default;
};

/// The number of arguments, if the name is that of a function. The name is as written: a quoted or
/// bracketed one comes between single quotes.
using TKXIsFunctionNameEvent = std::function<std::optional<int>(std::u16string_view name)>;

/// The value of a field or variable. The name has no quotes.
using TKXGetIdentifierValueEvent = std::function<TKXValueOrError(std::u16string_view name)>;

/// Computes a function that `TKXIsFunctionNameEvent` declared. The name is as written.
using TKXCalculateFunctionEvent =
    std::function<TKXValueOrError(std::u16string_view name, TKXFunctionArguments args)>;

}  // namespace quillmark
