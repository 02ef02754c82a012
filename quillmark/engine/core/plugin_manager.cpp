/*
 * Keeps four independent tables, one for each kind of plug-in, and passes registrations and
 * lookups on to them. The tables do the locking and the matching of names; three hold bare
 * pointers, the fourth holds class names as text. A lookup copies the entry out under the lock and
 * releases it, so plug-in code called from here runs with no lock held.
 */
#include "quillmark/engine/core/plugin_manager.h"

namespace quillmark {

bool TKXReportPluginManager::RegisterFieldObject(std::u16string_view type_word,
                                                 TKXReportCustomFieldObject& object) {
  return field_objects_.Add(type_word, &object);
}

bool TKXReportPluginManager::UnRegisterFieldObject(std::u16string_view type_word,
                                                   TKXReportCustomFieldObject& object) {
  return field_objects_.Remove(type_word, &object);
}

TKXReportCustomFieldObject* TKXReportPluginManager::GetFieldObject(
    std::u16string_view type_word) const {
  return field_objects_.Find(type_word);
}

bool TKXReportPluginManager::RegisterAggregateFunctionCalculator(
    std::u16string_view name, TKXReportCustomAggregateFunctionCalculator& calculator) {
  return aggregate_functions_.Add(name, &calculator);
}

bool TKXReportPluginManager::UnRegisterAggregateFunctionCalculator(
    std::u16string_view name, TKXReportCustomAggregateFunctionCalculator& calculator) {
  return aggregate_functions_.Remove(name, &calculator);
}

TKXReportCustomAggregateFunctionCalculator* TKXReportPluginManager::GetAggregateFunctionCalculator(
    std::u16string_view name) const {
  return aggregate_functions_.Find(name);
}

bool TKXReportPluginManager::RegisterExpressionFunctionCalculator(
    std::u16string_view name, TKXReportCustomExpressionFunctionCalculator& calculator) {
  return expression_functions_.Add(name, &calculator);
}

bool TKXReportPluginManager::UnRegisterExpressionFunctionCalculator(
    std::u16string_view name, TKXReportCustomExpressionFunctionCalculator& calculator) {
  return expression_functions_.Remove(name, &calculator);
}

TKXReportCustomExpressionFunctionCalculator*
TKXReportPluginManager::GetExpressionFunctionCalculator(std::u16string_view name) const {
  return expression_functions_.Find(name);
}

// Passes on the caller's spelling of the name, which may differ in case from the registered one,
// so a calculator that serves several names must compare them without regard to case.
std::optional<int> TKXReportPluginManager::GetExpressionFunctionArgCount(
    std::u16string_view name) const {
  const auto* calculator = expression_functions_.Find(name);
  if (!calculator) return std::nullopt;
  return calculator->GetFunctionArgCount(name);
}

// `At` returns a copy of the entry, so its name stays valid even if another thread changes the
// table meanwhile. Nothing comes back for an index outside the table, but also when the calculator
// itself gives no information, so an empty result alone does not mark the end of the list.
std::optional<TKXExpressionFunctionInfo> TKXReportPluginManager::GetExpressionFunctionInfo(
    int index) const {
  const auto entry = expression_functions_.At(index);
  return entry ? entry->Value->GetFunctionInfo(entry->Name) : std::nullopt;
}

bool TKXReportPluginManager::RegisterQueryProcessor(std::u16string_view prefix,
                                                    std::string_view class_name) {
  return query_processors_.Add(prefix, {std::string(class_name)});
}

bool TKXReportPluginManager::UnRegisterQueryProcessor(std::u16string_view prefix,
                                                      std::string_view class_name) {
  return query_processors_.Remove(prefix, {std::string(class_name)});
}

std::string TKXReportPluginManager::GetQueryProcessorClassName(std::u16string_view prefix) const {
  // An unknown prefix yields a default `TClassName`, whose text is empty.
  return query_processors_.Find(prefix).Text;
}

// The table uses this to tell whether a taken prefix has the same class. Registering `TFoo` and
// then `tfoo` for one prefix is True both times, and the first spelling is kept.
bool TKXReportPluginManager::TClassName::operator==(const TClassName& other) const {
  return SameText(FromUtf8(Text), FromUtf8(other.Text));
}

TKXReportPluginManager& KXReportPluginManager() {
  // Built on the first call, so code that registers plug-ins during static initialization finds it
  // ready, whatever the order of the source files.
  static TKXReportPluginManager manager;
  return manager;
}

}  // namespace quillmark
