#pragma once

#include <functional>
#include <limits>
#include <span>

#include "quillmark/platform/data/field.h"
#include "quillmark/platform/runtime/component.h"
#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {

/// A failure of a database, or the misuse of a data set.
struct EDatabaseError : Exception {
  using Exception::Exception;
};

using TDataSetNotifyEvent = std::function<void(TDataSet& data_set)>;

/// What detail data sets refer to their master through.
class TDataSource : public TComponent {
 public:
  explicit TDataSource(TDataSet* data_set = nullptr);

  TComponentRef<TDataSet> DataSet;
};

/// Records with a cursor on one of them. To read from a source of your own, override `DoOpen`,
/// `Seek` and `ReadField`. Moving and reading throw `EDatabaseError` while it is closed.
class TDataSet : public TComponent {
 public:
  static constexpr int kUnknownCount = -1;

  /// Leads to the data set of which this one is a detail.
  TComponentRef<TDataSource> MasterSource;

  TDataSetNotifyEvent BeforeOpen;
  TDataSetNotifyEvent AfterOpen;
  TDataSetNotifyEvent BeforeClose;
  TDataSetNotifyEvent AfterClose;
  TDataSetNotifyEvent BeforeScroll;
  TDataSetNotifyEvent AfterScroll;

  bool Active() const { return active_; }
  /// Unless it is open already, opens it on its first record. It stays closed when that fails.
  void Open();
  void Close();

  void First();
  void Last();
  /// From the last record it sets `Eof` and stays, so that record can still be read.
  void Next() { MoveBy(1); }
  /// Moves as far as there are records, backwards for a negative distance, and returns how far.
  int MoveBy(int distance);

  /// Whether there are no records, or the latest move was `Last` or ran into the end.
  bool Eof() const { return eof_; }
  bool IsEmpty() const { return position_ < 0; }
  /// Of the current record, from 0; -1 when there is none.
  int RecordIndex() const { return position_; }
  /// Some data sets never know it, and some count only what they have fetched so far.
  virtual int RecordCount() const { return kUnknownCount; }

  /// Closing and reopening keeps the field objects.
  const TFields& Fields() const { return fields_; }
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  /// The first field of that name, whatever its case, or null. "Address.City" finds a sub-field.
  TField* FindField(std::u16string_view name) const;
  /// The same, but throws `EDatabaseError` when there is none.
  TField& FieldByName(std::u16string_view name) const;
  /// By `TField::FieldNo`; throws `EListError` when there is none.
  TField& FieldByNumber(int field_no) const {
    CheckIndex(field_no, FieldNumberCount());
    return *numbered_fields_[field_no];
  }
  int FieldNumberCount() const { return static_cast<int>(numbered_fields_.size()); }

 protected:
  static constexpr int kLastRecord = std::numeric_limits<int>::max();

  /// Makes the records available, and calls `DefineFields` unless that has been done.
  virtual void DoOpen() = 0;
  virtual void DoClose() {}
  /// Goes to the record with that index, or to the last if there are fewer, and returns the index
  /// it reached: -1 without records. Throws when fetching fails, or when it cannot go back.
  virtual int Seek(int index) = 0;
  /// Called only while there is a current record.
  virtual TFieldData ReadField(const TField& field) const = 0;
  /// Called only for `ftDataSet` fields.
  virtual TDataSet* NestedDataSet(const TField& /*field*/) { return nullptr; }

  /// The field object at each position is kept, and takes the new name and type.
  void DefineFields(std::span<const TFieldDef> definitions);
  /// Goes to the first record without any event, for when the records have been exchanged.
  void Rewind();

 private:
  friend class TField;

  void CheckActive() const {
    if (!active_) ThrowClosed();
  }
  [[noreturn]] static void ThrowClosed();
  void Redefine(TFields& fields, std::span<const TFieldDef> definitions);
  void ScrollTo(int index);
  void Deactivate();
  void Notify(const TDataSetNotifyEvent& event);

  TFields fields_;
  std::vector<TField*> numbered_fields_;
  int position_ = -1;
  bool active_ = false;
  bool eof_ = true;
};

}  // namespace quillmark
