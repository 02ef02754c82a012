#pragma once

#include "quillmark/engine/core/expression_function.h"

namespace quillmark {

class TKXRunContext;
struct TKXDataQuery;

/// What the expressions of a run know of it: its fields and variables, and the functions that need
/// its data.
class TKXExpressionCallbacks {
 public:
  explicit TKXExpressionCallbacks(TKXRunContext& run) : run_(run) {}

  TKXValueOrError GetIdentifierValue(std::u16string_view name);
  /// The number of arguments, if there is such a function.
  static std::optional<int> FunctionInfoForExpr(std::u16string_view name);
  /// Throws `EKanthexError` when calls of `query` nest beyond `kMaxQueryFunctionDepth`.
  TKXValueOrError CalculateFunctionForExpr(std::u16string_view name, TKXFunctionArguments args);

  /// Whether a handler has stopped the run inside `query`, which an expression can only pass on as
  /// a failure.
  bool WasStopped() const { return stopped_; }

 private:
  TKXValueOrError CalcQuery(std::u16string_view data_query, std::u16string_view record_template,
                            std::u16string_view separator);
  bool JoinRecords(const TKXDataQuery& query, std::u16string_view record_template,
                   std::u16string_view separator, TKXUnicodeString& result);
  TKXValueOrError Stop();

  TKXRunContext& run_;
  int query_depth_ = 0;
  bool stopped_ = false;
};

}  // namespace quillmark
