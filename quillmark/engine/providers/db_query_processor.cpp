/*
 * Serves a report query from a data set's cursor. `Execute` opens the data set, puts it on its
 * first record and settles the record count; the move methods then step the cursor, and the
 * getters read whatever record it stands on. Handles carry field numbers, which `Field` resolves
 * anew at each read. The counting mode is shared state: a failed fetch or count lowers it to
 * `kxrrcmDoNotUse`, and later rewinds then reopen the data set.
 */
#include "quillmark/engine/providers/db_query_processor.h"

#include <algorithm>
#include <utility>

namespace quillmark {
namespace {

/// Whether `action` ran to its end. Data sets and their event handlers may throw anything.
template <typename Action>
bool Succeeds(const Action& action) {
  try {
    action();
    return true;
  } catch (...) {
    return false;
  }
}

TKXReportFieldType MemoType(TFieldType type) {
  if (type == ftFmtMemo) return kxrftRTF;
  return type == ftWideMemo ? kxrftUnicodeMemo : kxrftAnsiMemo;
}

}  // namespace

TKXReportDBQueryProcessor::~TKXReportDBQueryProcessor() {
  // A lent data set stays as it is, open and on its current record. For an owned one, rewinding
  // and closing are guarded apart, so that a failing `First` does not skip `Close` and no
  // exception leaves the destructor.
  if (!data_set_.DestroyAfterUse()) return;
  Succeeds([this] {
    if (DataSet().Active() && DataSet().RecordCount() > 0) DataSet().First();
  });
  Succeeds([this] { DataSet().Close(); });
}

TDataSet& TKXReportDBQueryProcessor::DataSet() const {
  TDataSet* data_set = data_set_.Get();
  if (!data_set) throw EKanthexError("The data set of a query has been destroyed");
  return *data_set;
}

bool TKXReportDBQueryProcessor::Execute() {
  const bool on_first_record = Succeeds([this] {
    DataSet().Open();
    // This must come before `Rewind`, since it leaves the cursor on the last record. If it fails,
    // the mode changes, and `ReportedRecordCount` then gives an unknown count.
    if (use_record_count_ == kxrrcmUseIfAvailable && !SupportsRecordCountByDefault)
      FetchAllRecords();
    Rewind();
    record_count_ = ReportedRecordCount();
  });
  if (!on_first_record) return false;
  // A successful count already leaves the data set on its first record. A failed one may stop
  // anywhere, so `MoveToFirstRecord` follows, and reopens because the mode has just become
  // `kxrrcmDoNotUse`. True does not promise a record: an empty data set also succeeds.
  return use_record_count_ != kxrrcmUseAlways || ForceRecordCount() || MoveToFirstRecord();
}

bool TKXReportDBQueryProcessor::ForceRecordCount() {
  if (Succeeds([this] { record_count_ = CountRecords(); })) return true;
  // A walk that broke off has no usable total, so the count becomes unknown rather than partial.
  use_record_count_ = kxrrcmDoNotUse;
  record_count_ = kUnknownRecordCount;
  return false;
}

bool TKXReportDBQueryProcessor::MoveToFirstRecord() {
  return Succeeds([this] {
    // `Rewind` alone would try `First` before anything else; in this mode the data set is reopened
    // without relying on that.
    if (use_record_count_ == kxrrcmDoNotUse) Reopen();
    Rewind();
  });
}

bool TKXReportDBQueryProcessor::MoveToNextRecord() {
  // A data set that was closed under the query is not at its end: moving it throws.
  if (!DataSet().Eof() || !DataSet().Active()) DataSet().Next();
  return !DataSet().Eof();
}

bool TKXReportDBQueryProcessor::MoveBy(unsigned distance) {
  // The distance is capped to fit the `int` parameter, but the result is compared with the
  // uncapped one. A distance of 3000000000 moves by at most 2147483647 and so returns false.
  // `std::cmp_equal` keeps a negative result from matching a large unsigned distance.
  const auto steps =
      static_cast<int>(std::min<unsigned>(distance, std::numeric_limits<int>::max()));
  bool moved_all = false;
  Succeeds([&] { moved_all = std::cmp_equal(DataSet().MoveBy(steps), distance); });
  return moved_all;
}

TKXFieldHandle TKXReportDBQueryProcessor::GetField(std::u16string_view field_name) const {
  const TDataSet* data_set = data_set_.Get();
  // An unknown name gives a null handle, not an exception.
  const TField* field = data_set ? data_set->FindField(field_name) : nullptr;
  return field ? TKXFieldHandle(field->FieldNo()) : nullptr;
}

TKXFieldHandle TKXReportDBQueryProcessor::GetField(int index) const {
  CheckIndex(index, GetFieldCount());
  // The position in the list is exchanged for the field's own number, because `Field` looks fields
  // up by number.
  return TKXFieldHandle(DataSet().Fields()[index]->FieldNo());
}

TKXReportFieldType TKXReportDBQueryProcessor::GetFieldType(TKXFieldHandle field) const {
  const TField& source = Field(field);
  switch (source.Kind()) {
    case TFieldKind::kText:
      return kxrftText;
    case TFieldKind::kInteger:
      return kxrftInteger;
    case TFieldKind::kFloat:
      return kxrftFloat;
    case TFieldKind::kBoolean:
      return kxrftBoolean;
    case TFieldKind::kDate:
      return kxrftDate;
    case TFieldKind::kTime:
      return kxrftTime;
    case TFieldKind::kDateTime:
      return kxrftDateTime;
    case TFieldKind::kBinary:
      return kxrftBlob;
    case TFieldKind::kMemo:
      return MemoType(source.DataType());
    case TFieldKind::kObject:
      // Object fields are reported as text, except references.
      return source.DataType() == ftReference ? kxrftUnknown : kxrftText;
    default:
      return kxrftUnknown;
  }
}

TKXUnicodeString TKXReportDBQueryProcessor::GetFieldName(TKXFieldHandle field) const {
  return Field(field).FieldName();
}

bool TKXReportDBQueryProcessor::IsFieldEmpty(TKXFieldHandle field) const {
  return Field(field).IsNull();
}

TKXUnicodeString TKXReportDBQueryProcessor::GetAsString(TKXFieldHandle field) const {
  return Field(field).AsString();
}

std::int64_t TKXReportDBQueryProcessor::GetAsInteger(TKXFieldHandle field) const {
  return Field(field).AsInteger();
}

double TKXReportDBQueryProcessor::GetAsFloat(TKXFieldHandle field) const {
  return Field(field).AsFloat();
}

TDateTime TKXReportDBQueryProcessor::GetAsDateTime(TKXFieldHandle field) const {
  return Field(field).AsDateTime();
}

bool TKXReportDBQueryProcessor::GetAsBoolean(TKXFieldHandle field) const {
  return Field(field).AsBoolean();
}

std::unique_ptr<TStream> TKXReportDBQueryProcessor::GetAsStream(TKXFieldHandle field) const {
  const TField& source = Field(field);
  return source.IsBlob() ? std::make_unique<TKXMemoryStream>(source.AsBytes()) : nullptr;
}

std::unique_ptr<TKXReportQueryProcessor> TKXReportDBQueryProcessor::GetAsQueryProcessor(
    TKXFieldHandle field) const {
  TDataSet* nested = Field(field).NestedDataSet();
  // The nested data set is passed by reference, hence lent: the new processor neither closes nor
  // destroys it. It starts with the mode as it stands now, including a fall to `kxrrcmDoNotUse`.
  return nested ? std::make_unique<TKXReportDBQueryProcessor>(*nested, use_record_count_) : nullptr;
}

const TField& TKXReportDBQueryProcessor::Field(TKXFieldHandle field) const {
  return DataSet().FieldByNumber(field.Index());
}

void TKXReportDBQueryProcessor::FetchAllRecords() {
  if (!Succeeds([this] { DataSet().Last(); })) use_record_count_ = kxrrcmDoNotUse;
}

/// For a data set on its first record. One that has a record and says 0 has not counted.
int TKXReportDBQueryProcessor::ReportedRecordCount() const {
  if (DataSet().Eof()) return 0;
  const int count = use_record_count_ == kxrrcmUseIfAvailable ? DataSet().RecordCount() : 0;
  return count > 0 ? count : kUnknownRecordCount;
}

int TKXReportDBQueryProcessor::CountRecords() {
  // With no records there is nothing to walk, and the reopening is spared.
  if (DataSet().Active() && DataSet().IsEmpty()) return 0;
  int count = 0;
  // With three records the loop body runs three times before `Eof`, giving 3. The walk uses up a
  // forward-only cursor, so `Reopen` has to follow it.
  for (Rewind(); !DataSet().Eof(); DataSet().Next()) ++count;
  Reopen();
  return count;
}

/// A data set that only reads forward gets back to its first record by being opened again.
void TKXReportDBQueryProcessor::Rewind() {
  // The second `First` is not guarded here; its exception reaches the `Succeeds` around each
  // caller.
  if (Succeeds([this] { DataSet().First(); })) return;
  Reopen();
  DataSet().First();
}

void TKXReportDBQueryProcessor::Reopen() {
  DataSet().Close();
  DataSet().Open();
}

}  // namespace quillmark
