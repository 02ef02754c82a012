/*
 * Turns data queries into SQLite data sets that hold a read scope on the connection while they are
 * open, and lists the tables and views a query can name.
 */
#include "quillmark/engine/providers/sqlite_provider.h"

#include "quillmark/platform/data/sqlite_data_set.h"

namespace quillmark {
namespace {

/// The queries that run while this one is open, one for each of its records perhaps, share a lock.
class TReportDataSet final : public TSQLiteDataSet {
 public:
  using TSQLiteDataSet::TSQLiteDataSet;

 private:
  void DoOpen() override {
    TSQLiteDataSet::DoOpen();
    // Taken only after the base has opened, so a failed opening leaves no scope behind. `DoClose`
    // undoes the two steps in reverse.
    scope_.emplace(*Connection);
  }

  void DoClose() override {
    scope_.reset();
    TSQLiteDataSet::DoClose();
  }

  std::optional<TSQLiteReadScope> scope_;
};

}  // namespace

TStringList TKXReportSQLiteDataProvider::GetTableList() const {
  // `GLOB` takes the underscore literally, where `LIKE` would match any character:
  // "sqlite_sequence" is left out, but "sqlites" is listed.
  TSQLiteDataSet tables(Connection,
                        u"SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                        u"AND name NOT GLOB 'sqlite_*' ORDER BY name");
  TStringList names;
  try {
    for (tables.Open(); !tables.Eof(); tables.Next()) names.Add(tables.Fields()[0]->AsString());
  } catch (const EDatabaseError&) {
    // Names gathered before the error are dropped, so the list is never partial.
    return {};
  }
  return names;
}

TKXUnicodeString TKXReportSQLiteDataProvider::GetDataQueryForTableName(
    std::u16string_view table_name) const {
  return u"SELECT * FROM " + GetQuotedSQLIdentifier(table_name);
}

TKXQueryDataSet TKXReportSQLiteDataProvider::DoCreateDataSet(std::u16string_view data_query,
                                                             TKXReportRecordCountMode&) {
  return std::make_unique<TReportDataSet>(Connection, data_query);
}

}  // namespace quillmark
