#pragma once

#include "quillmark/engine/providers/conditions.h"
#include "quillmark/engine/providers/db_provider.h"

namespace quillmark {

/// Holds the conditions of its query. It applies none itself: a descendant filters by them.
class TKXReportDBQueryProcessorWithConditions : public TKXReportDBQueryProcessor {
 public:
  TKXReportDBQueryProcessorWithConditions(TKXQueryDataSet data_set,
                                          TKXReportRecordCountMode use_record_count,
                                          TKXReportConditions conditions)
      : TKXReportDBQueryProcessor(std::move(data_set), use_record_count),
        conditions_(std::move(conditions)) {}

  const TKXReportConditions& Conditions() const { return conditions_; }

 private:
  TKXReportConditions conditions_;
};

/// Makes a processor from the arguments of the constructor above.
using TKXReportCondDBQueryProcessorClass =
    std::function<std::unique_ptr<TKXReportDBQueryProcessorWithConditions>(
        TKXQueryDataSet, TKXReportRecordCountMode, TKXReportConditions)>;

/// Adds a second form of data query, a name followed by conditions: "Orders, Region='North'". It is
/// served only by descendants, which override both hooks.
class TKXReportDBMemDataProvider : public TKXReportDBDataProvider {
 public:
  std::unique_ptr<TKXReportQueryProcessor> CreateQueryProcessor(
      std::u16string_view data_query) override;

 protected:
  virtual bool DoesDataSetSupportConditions(const TDataSet& /*data_set*/) const { return false; }
  virtual TKXReportCondDBQueryProcessorClass GetCondQueryProcessorClass() const;
};

}  // namespace quillmark
