#pragma once

#include "quillmark/platform/data/buffered_data_set.h"
#include "quillmark/platform/data/sqlite_connection.h"

namespace quillmark {

/// The result of one SQL query. Opening runs the statement once, to its end, and keeps the rows in
/// packed form: the count and the field types are then exact, no later move can fail, and the
/// database is not locked while the records are read.
class TSQLiteDataSet : public TBufferedDataSet {
 public:
  TSQLiteDataSet(const TSQLiteConnection& connection, std::u16string_view sql)
      : Connection(&connection), SQL(sql) {}

  // Both are read when the data set is opened.
  TComponentRef<const TSQLiteConnection> Connection;
  TKXUnicodeString SQL;

 protected:
  void DoOpen() override;
  void DoClose() override;
  void RecordLoaded(std::span<TFieldData> values) override;

 private:
  TRecordStore rows_;
};

}  // namespace quillmark
