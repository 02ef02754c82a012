#pragma once

#include <memory>

#include "quillmark/engine/core/query_processor.h"
#include "quillmark/platform/runtime/component.h"
#include "quillmark/platform/runtime/string_list.h"

namespace quillmark {

/// Turns data queries into query processors. The generator calls only `CreateQueryProcessor`; the
/// rest describes the data to editors that help users write queries.
class TKXReportDataProvider : public TComponent {
 public:
  /// A processor that has not been executed yet; null when the provider cannot serve the text.
  virtual std::unique_ptr<TKXReportQueryProcessor> CreateQueryProcessor(
      std::u16string_view data_query) = 0;

  virtual TStringList GetTableList() const { return {}; }
  virtual TStringList GetFieldList(std::u16string_view /*table_name*/) { return {}; }
  /// A query that reads the whole table.
  virtual TKXUnicodeString GetDataQueryForTableName(std::u16string_view table_name) const {
    return TKXUnicodeString(table_name);
  }

  /// Whether the provider knows master-detail relations of its own.
  virtual bool IsMasterDetailPredefined() const { return false; }
  /// A query that reads the rows of a detail table that meet the name=value `conditions`.
  virtual TKXUnicodeString GetDataQueryForDetail(std::u16string_view /*table_name*/,
                                                 const TStringList& /*conditions*/) {
    return {};
  }
  virtual bool IsDetailTableName(std::u16string_view /*table_name*/) const { return false; }
  virtual bool IsMasterTableName(std::u16string_view /*table_name*/) const { return false; }
  virtual TStringList GetDetailTableList(std::u16string_view /*table_name*/) const { return {}; }
};

}  // namespace quillmark
