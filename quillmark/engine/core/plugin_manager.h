#pragma once

#include <optional>

#include "quillmark/engine/core/expression_function.h"
#include "quillmark/engine/core/plugin_table.h"

namespace quillmark {

class TKXReportCustomAggregateFunctionCalculator;
class TKXReportCustomFieldObject;

/// Finds plug-ins by name, without regard to case. It owns none of them: each must outlive its
/// registration and the runs that use it. Safe to use from any thread.
///
/// Registering a name that is taken changes nothing, and is True only for the same plug-in.
/// Unregistering removes a name, and is True, only when it has that very plug-in.
class TKXReportPluginManager {
 public:
  bool RegisterFieldObject(std::u16string_view type_word, TKXReportCustomFieldObject& object);
  bool UnRegisterFieldObject(std::u16string_view type_word, TKXReportCustomFieldObject& object);
  TKXReportCustomFieldObject* GetFieldObject(std::u16string_view type_word) const;

  bool RegisterAggregateFunctionCalculator(std::u16string_view name,
                                           TKXReportCustomAggregateFunctionCalculator& calculator);
  bool UnRegisterAggregateFunctionCalculator(
      std::u16string_view name, TKXReportCustomAggregateFunctionCalculator& calculator);
  TKXReportCustomAggregateFunctionCalculator* GetAggregateFunctionCalculator(
      std::u16string_view name) const;

  bool RegisterExpressionFunctionCalculator(
      std::u16string_view name, TKXReportCustomExpressionFunctionCalculator& calculator);
  bool UnRegisterExpressionFunctionCalculator(
      std::u16string_view name, TKXReportCustomExpressionFunctionCalculator& calculator);
  TKXReportCustomExpressionFunctionCalculator* GetExpressionFunctionCalculator(
      std::u16string_view name) const;
  /// Nothing when no expression function has the name.
  std::optional<int> GetExpressionFunctionArgCount(std::u16string_view name) const;
  /// Lists the expression functions in the order of their names, from 0.
  std::optional<TKXExpressionFunctionInfo> GetExpressionFunctionInfo(int index) const;

  /// The class descends from `TKXReportStandardQueryProcessor` and is known to `RegisterClass`.
  bool RegisterQueryProcessor(std::u16string_view prefix, std::string_view class_name);
  bool UnRegisterQueryProcessor(std::u16string_view prefix, std::string_view class_name);
  /// Empty when the prefix is not registered.
  std::string GetQueryProcessorClassName(std::u16string_view prefix) const;

 private:
  struct TClassName {
    std::string Text;
    bool operator==(const TClassName& other) const;  // Without regard to case.
  };

  TPluginTable<TKXReportCustomFieldObject*> field_objects_;
  TPluginTable<TKXReportCustomAggregateFunctionCalculator*> aggregate_functions_;
  TPluginTable<TKXReportCustomExpressionFunctionCalculator*> expression_functions_;
  TPluginTable<TClassName> query_processors_;
};

/// The process's registry.
TKXReportPluginManager& KXReportPluginManager();

}  // namespace quillmark
