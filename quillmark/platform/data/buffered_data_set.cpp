/*
 * Serves records from memory, optionally narrowed to those that match a master's current record.
 * Seek drives it: going to either end makes FollowMaster build a key from the master's fields and
 * look it up in an index of the detail records. Moves in between reuse the matches found last.
 */
#include "quillmark/platform/data/buffered_data_set.h"

#include <algorithm>

#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

/// Packs 2.0 as 2, so that an integer field can be linked to a float one.
void AppendToKey(TFieldData data, std::string& key) {
  if (const double* number = std::get_if<double>(&data)) {
    const auto whole = TryTrunc(*number);
    // A whole 2.0 becomes the integer 2, while 2.5 stays a float.
    if (whole && static_cast<double>(*whole) == *number) data = *whole;
  }
  PackFieldData(data, key);
}

}  // namespace

void TBufferedDataSet::LinkTo(TDataSource& source, std::vector<TMasterLink> links) {
  MasterSource = &source;
  links_ = std::move(links);
  // Showing the same records again discards the index, whose keys were built from the old links.
  ShowRecords(records_);
}

int TBufferedDataSet::RecordCount() const {
  if (!Active() || !records_) return 0;
  if (links_.empty()) return records_->Count();
  return matches_ ? static_cast<int>(matches_->size()) : 0;
}

int TBufferedDataSet::Seek(int index) {
  if (!links_.empty() && (index == 0 || index == kLastRecord)) FollowMaster();
  // With three records, kLastRecord becomes 2; with none, the result is -1 and nothing is loaded.
  index = std::min(index, TBufferedDataSet::RecordCount() - 1);
  if (index >= 0) Load(matches_ ? (*matches_)[index] : index);
  return index;
}

void TBufferedDataSet::ShowRecords(const TRecordStore* records) {
  records_ = records;
  current_.assign(FieldNumberCount(), Null);
  records_by_key_.clear();
  indexed_count_ = 0;
  matches_ = nullptr;
  Rewind();
}

void TBufferedDataSet::Load(int stored_index) {
  records_->Read(stored_index, current_);
  RecordLoaded(current_);
}

void TBufferedDataSet::FollowMaster() {
  matches_ = nullptr;
  const TDataSet* master = MasterSource ? MasterSource->DataSet.Get() : nullptr;
  if (!records_ || !master || master->IsEmpty()) return;

  std::string key;
  for (const TMasterLink& link : links_) {
    const TField& field = master->FieldByName(link.MasterField);
    if (field.IsNull()) return;
    AppendToKey(field.Data(), key);
  }
  IndexNewRecords();
  const auto found = records_by_key_.find(key);
  // Growth of the map does not move its values, so this pointer holds until the index is cleared.
  if (found != records_by_key_.end()) matches_ = &found->second;
}

void TBufferedDataSet::IndexNewRecords() {
  std::string key;
  // Continues where the last call stopped, so records added since are indexed without reading the
  // earlier ones again. Each Load overwrites the current values, which Seek then replaces if there
  // is a match.
  for (; indexed_count_ < records_->Count(); ++indexed_count_) {
    Load(indexed_count_);
    key.clear();
    for (const TMasterLink& link : links_) {
      AppendToKey(ReadField(FieldByName(link.DetailField)), key);
    }
    records_by_key_[key].push_back(indexed_count_);
  }
}

}  // namespace quillmark
