#include "quillmark/engine/providers/sqlite_provider.h"

#include "quillmark/platform/data/sqlite_data_set.h"

namespace quillmark {

TStringList TKXReportSQLiteDataProvider::GetTableList() const {
  TSQLiteDataSet tables(Connection,
                        u"SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                        u"AND name NOT GLOB 'sqlite_*' ORDER BY name");
  TStringList names;
  try {
    for (tables.Open(); !tables.Eof(); tables.Next()) names.Add(tables.Fields()[0]->AsString());
  } catch (const EDatabaseError&) {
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
  return std::make_unique<TSQLiteDataSet>(Connection, data_query);
}

}  // namespace quillmark
