#include "quillmark/platform/data/sqlite_data_set.h"

#include "quillmark/platform/data/sqlite_column_type.h"

namespace quillmark {

void TSQLiteDataSet::DoOpen() {
  if (!Connection) throw EDatabaseError("The data set has no connection");
  TSQLiteResult result = Connection->Query(SQL);
  DefineFields(result.Fields);
  rows_ = std::move(result.Records);
  ShowRecords(&rows_);
}

void TSQLiteDataSet::DoClose() {
  ShowRecords(nullptr);
  rows_ = {};
}

void TSQLiteDataSet::RecordLoaded(std::span<TFieldData> values) {
  for (const auto& field : Fields()) AdaptSQLiteValue(field->DataType(), values[field->FieldNo()]);
}

}  // namespace quillmark
