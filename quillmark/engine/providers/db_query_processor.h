#pragma once

#include "quillmark/engine/core/query_processor.h"
#include "quillmark/platform/data/data_set.h"

namespace quillmark {

/// How a processor learns the number of a data set's records.
enum TKXReportRecordCountMode : std::uint8_t {
  /// It does not, and it reopens the data set to go back: for those that only read forward.
  kxrrcmDoNotUse,
  /// It asks the data set, after going to the last record if that is needed to fetch them all.
  kxrrcmUseIfAvailable,
  /// It walks through the records to count them, then reopens the data set.
  kxrrcmUseAlways,
};

/// The data set that serves a query: none, one that is handed over as a `unique_ptr` and destroyed
/// after use, or one that is lent by reference and stays the application's.
class TKXQueryDataSet {
 public:
  TKXQueryDataSet() = default;
  TKXQueryDataSet(std::nullptr_t) {}
  TKXQueryDataSet(TDataSet& data_set) : data_set_(&data_set) {}
  template <std::derived_from<TDataSet> T>
  TKXQueryDataSet(std::unique_ptr<T> data_set)
      : data_set_(data_set.get()), owned_(std::move(data_set)) {}

  /// Also null once a lent data set has been destroyed.
  TDataSet* Get() const { return data_set_; }
  bool DestroyAfterUse() const { return owned_ != nullptr; }

 private:
  TComponentRef<TDataSet> data_set_;
  std::unique_ptr<TDataSet> owned_;
};

/// Reads a data set, and leaves a lent one open. A record or a blob that cannot be fetched throws,
/// so that it is never taken for the end of the records or for an empty field.
class TKXReportDBQueryProcessor : public TKXReportQueryProcessor {
 public:
  explicit TKXReportDBQueryProcessor(
      TKXQueryDataSet data_set, TKXReportRecordCountMode use_record_count = kxrrcmUseIfAvailable)
      : data_set_(std::move(data_set)), use_record_count_(use_record_count) {}
  ~TKXReportDBQueryProcessor() override;

  /// Whether the data set knows its count without being moved to its last record.
  bool SupportsRecordCountByDefault = false;

  /// Throws `EKanthexError` when it has been destroyed.
  TDataSet& DataSet() const;
  /// Falls to `kxrrcmDoNotUse` when counting fails.
  TKXReportRecordCountMode UseRecordCount() const { return use_record_count_; }

  bool Execute() override;
  int GetRecordCount() const override { return record_count_; }
  bool ForceRecordCount() override;
  bool MoveToFirstRecord() override;
  bool MoveToNextRecord() override;
  bool MoveBy(unsigned distance) override;

  int GetFieldCount() const override { return DataSet().FieldCount(); }
  /// Null also once a lent data set has been destroyed.
  TKXFieldHandle GetField(std::u16string_view field_name) const override;
  /// Throws `EListError` for an index out of range.
  TKXFieldHandle GetField(int index) const override;
  TKXReportFieldType GetFieldType(TKXFieldHandle field) const override;
  TKXUnicodeString GetFieldName(TKXFieldHandle field) const override;

  bool IsFieldEmpty(TKXFieldHandle field) const override;
  TKXUnicodeString GetAsString(TKXFieldHandle field) const override;
  std::int64_t GetAsInteger(TKXFieldHandle field) const override;
  double GetAsFloat(TKXFieldHandle field) const override;
  TDateTime GetAsDateTime(TKXFieldHandle field) const override;
  bool GetAsBoolean(TKXFieldHandle field) const override;
  std::unique_ptr<TStream> GetAsStream(TKXFieldHandle field) const override;
  std::unique_ptr<TKXReportQueryProcessor> GetAsQueryProcessor(TKXFieldHandle field) const override;

 private:
  const TField& Field(TKXFieldHandle field) const;
  void FetchAllRecords();
  int ReportedRecordCount() const;
  int CountRecords();
  void Rewind();
  void Reopen();

  TKXQueryDataSet data_set_;
  TKXReportRecordCountMode use_record_count_;
  int record_count_ = 0;
};

}  // namespace quillmark
