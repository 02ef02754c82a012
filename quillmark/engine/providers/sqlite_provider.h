#pragma once

#include "quillmark/engine/providers/custom_db_provider.h"
#include "quillmark/platform/data/sqlite_connection.h"

namespace quillmark {

/// Runs data queries as SQL on an SQLite database. A query can only read, whatever the access.
/// Nested queries share one read transaction until the outermost ends; see `TSQLiteReadScope`.
///
///     TKXReportSQLiteDataProvider sales("sales.db");
///     generator.DataProvider = &sales;
class TKXReportSQLiteDataProvider : public TKXReportCustomDBDataProvider {
 public:
  explicit TKXReportSQLiteDataProvider(const std::filesystem::path& file,
                                       TSQLiteAccess access = TSQLiteAccess::kReadOnly)
      : Connection(file, access) {}
  /// Starts with an empty database, to be filled with `Connection.ExecuteScript`.
  explicit TKXReportSQLiteDataProvider(TInMemoryDatabase in_memory) : Connection(in_memory) {}

  /// Its `LastError` says why a query failed.
  TSQLiteConnection Connection;

  /// Tables and views, by name; none when the database cannot be read.
  TStringList GetTableList() const override;
  TKXUnicodeString GetDataQueryForTableName(std::u16string_view table_name) const override;

 protected:
  bool SupportsRecordCountByDefault() const override { return true; }
  TKXQueryDataSet DoCreateDataSet(std::u16string_view data_query,
                                  TKXReportRecordCountMode& use_record_count) override;
};

}  // namespace quillmark
