#pragma once

#include "quillmark/engine/expression/callbacks.h"
#include "quillmark/engine/expression/expression_errors.h"
#include "quillmark/engine/expression/expression_items.h"

namespace quillmark {

struct TKXParsedExpression {
  TKXExpressionItemList Items;  ///< Empty after an error.
  TKXParserErrorCode ErrorCode = kxpecOK;
  int CharIndex = 0;  ///< Where the error is, from 1; one past the text if it ends too soon.
};

/// Stops at the first syntax error. `is_function_name` may be empty; if it declares a function with
/// more than `kMaxFunctionArguments` arguments, `EKanthexError` is thrown.
TKXParsedExpression ParseExpression(std::u16string_view text,
                                    const TKXIsFunctionNameEvent& is_function_name);

}  // namespace quillmark
