#pragma once

#include <unordered_map>

#include "quillmark/platform/data/data_set.h"
#include "quillmark/platform/data/record_store.h"

namespace quillmark {

/// A field of a detail data set, and the field of its master that it must equal.
struct TMasterLink {
  TKXUnicodeString DetailField;
  TKXUnicodeString MasterField;
};

/// A data set with all its records in memory, so that counting and every move take constant time.
class TBufferedDataSet : public TDataSet {
 public:
  /// Makes this a detail of `source`, showing only the records that match the master's current one:
  ///
  ///     orders.LinkTo(customer_source, {{u"CustomerId", u"Id"}});
  ///
  /// It looks at the master when it is opened, and whenever it goes to its first or last record.
  /// Null matches nothing, and neither does a master that is closed or gone.
  void LinkTo(TDataSource& source, std::vector<TMasterLink> links);

  /// 0 while it is closed.
  int RecordCount() const override;

 protected:
  int Seek(int index) override;
  TFieldData ReadField(const TField& field) const override { return current_[field.FieldNo()]; }

  /// Sets the records, which hold a value for every field and sub-field. They stay the caller's,
  /// who may add more. Null stands for no records.
  void ShowRecords(const TRecordStore* records);
  /// Called with the values of a record that becomes current, to finish them.
  virtual void RecordLoaded(std::span<TFieldData> /*values*/) {}

 private:
  void Load(int stored_index);
  void FollowMaster();
  void IndexNewRecords();

  const TRecordStore* records_ = nullptr;
  std::vector<TFieldData> current_;

  std::vector<TMasterLink> links_;
  std::unordered_map<std::string, std::vector<int>> records_by_key_;
  int indexed_count_ = 0;
  const std::vector<int>* matches_ = nullptr;  // With links: the records shown; null for none.
};

}  // namespace quillmark
