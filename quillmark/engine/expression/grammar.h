#pragma once

#include <optional>

#include "quillmark/engine/expression/expression_items.h"

namespace quillmark {

struct TKXOperationInfo {
  int Priority = 0;  ///< Higher binds tighter.
  int Operands = 0;  ///< 0 for `kxpitFunction`, whose callback tells.
  bool RightAssoc = false;
};

/// All zero for what is neither an operator nor a function.
TKXOperationInfo OpInfo(TKXParserItemType type);

/// Names compare without regard to case.
std::optional<TKXParserItemType> FindBuiltInFunction(std::u16string_view name);

}  // namespace quillmark
