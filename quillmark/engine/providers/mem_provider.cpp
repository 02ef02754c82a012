/*
 * Splits a data query at its first comma into a data set name and conditions, and builds a
 * processor that carries both. A query without a comma goes to the base provider unchanged.
 */
#include "quillmark/engine/providers/mem_provider.h"

namespace quillmark {

std::unique_ptr<TKXReportQueryProcessor> TKXReportDBMemDataProvider::CreateQueryProcessor(
    std::u16string_view data_query) {
  const std::size_t comma = data_query.find(u',');
  if (comma == std::u16string_view::npos) {
    return TKXReportDBDataProvider::CreateQueryProcessor(data_query);
  }

  // For "Orders, Region='North'" the name is "Orders", and the parser gets the rest with its
  // leading space.
  auto [data_set, use_record_count] = CreateDataSet(data_query.substr(0, comma));
  if (!data_set.Get() || !DoesDataSetSupportConditions(*data_set.Get())) return nullptr;
  auto conditions = ParseConditions(data_query.substr(comma + 1));
  if (!conditions) return nullptr;

  auto processor =
      GetCondQueryProcessorClass()(std::move(data_set), use_record_count, std::move(*conditions));
  // `Execute` reads this flag, so it is set before the processor is handed out.
  processor->SupportsRecordCountByDefault = SupportsRecordCountByDefault();
  return processor;
}

TKXReportCondDBQueryProcessorClass TKXReportDBMemDataProvider::GetCondQueryProcessorClass() const {
  return [](auto... arguments) {
    return std::make_unique<TKXReportDBQueryProcessorWithConditions>(std::move(arguments)...);
  };
}

}  // namespace quillmark
