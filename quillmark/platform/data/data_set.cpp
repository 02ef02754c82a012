/*
 * Opens, closes and moves through a data set, and builds and searches its tree of fields. Derived
 * classes supply the records through DoOpen, Seek and DoClose, while this code keeps the position,
 * the end flag and the order of the events. Moves go through ScrollTo, and both Close and a failed
 * first Seek end in Deactivate.
 */
#include "quillmark/platform/data/data_set.h"

#include <algorithm>

#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

bool HasName(const TField& field, std::u16string_view name) {
  const std::u16string_view own = field.FieldName();
  return own.size() == name.size() && (own == name || SameText(own, name));
}

TField* FindIn(const TFields& fields, std::u16string_view name) {
  for (const auto& field : fields) {
    if (HasName(*field, name)) return field.get();
  }
  // A full name wins over a path, so a field whose own name contains a dot is found first.
  // Otherwise "Address.City" is split after the seven characters of "Address", and "City" is
  // sought among its sub-fields.
  for (const auto& field : fields) {
    const std::size_t dot = field->FieldName().size();
    if (dot >= name.size() || name[dot] != u'.' || !HasName(*field, name.substr(0, dot))) continue;
    if (TField* found = FindIn(field->Fields(), name.substr(dot + 1))) return found;
  }
  return nullptr;
}

}  // namespace

TDataSource::TDataSource(TDataSet* data_set) : DataSet(data_set) {}

void TDataSet::Open() {
  if (active_) return;
  Notify(BeforeOpen);
  DoOpen();
  // Must precede Rewind, which does nothing on a closed data set.
  active_ = true;
  try {
    Rewind();
  } catch (...) {
    Deactivate();
    throw;
  }
  Notify(AfterOpen);
  if (!IsEmpty()) Notify(AfterScroll);
}

void TDataSet::Close() {
  if (!active_) return;
  Notify(BeforeClose);
  Deactivate();
  Notify(AfterClose);
}

void TDataSet::First() { ScrollTo(0); }

void TDataSet::Last() { ScrollTo(kLastRecord); }

int TDataSet::MoveBy(int distance) {
  CheckActive();
  if (distance == 0 || IsEmpty()) return 0;
  const int start = position_;
  // The sum is taken in 64 bits, so a huge distance cannot overflow before it is clamped.
  const std::int64_t target = std::int64_t{start} + distance;
  ScrollTo(static_cast<int>(std::clamp<std::int64_t>(target, 0, kLastRecord)));
  // The distance really moved: from position 2 of ten records, a move by 20 ends at 9 and gives 7.
  return position_ - start;
}

TField* TDataSet::FindField(std::u16string_view name) const { return FindIn(fields_, name); }

TField& TDataSet::FieldByName(std::u16string_view name) const {
  TField* field = FindField(name);
  if (!field) throw EDatabaseError("There is no field named " + ToUtf8(name));
  return *field;
}

void TDataSet::DefineFields(std::span<const TFieldDef> definitions) {
  numbered_fields_.clear();
  numbered_fields_.reserve(definitions.size());
  Redefine(fields_, definitions);
}

void TDataSet::Rewind() {
  if (!active_) return;
  position_ = Seek(0);
  eof_ = IsEmpty();
}

void TDataSet::ThrowClosed() { throw EDatabaseError("The data set is closed"); }

void TDataSet::Redefine(TFields& fields, std::span<const TFieldDef> definitions) {
  fields.resize(definitions.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Fields are reused by position, so pointers to those that remain stay valid when the
    // definitions change.
    if (!fields[i]) fields[i] = std::make_unique<TField>(*this);
    TField& field = *fields[i];
    field.name_ = definitions[i].Name;
    field.type_ = definitions[i].DataType;
    field.kind_ = KindOf(field.type_);
    field.field_no_ = FieldNumberCount();
    // A parent is listed before its sub-fields, and these before its next sibling.
    numbered_fields_.push_back(&field);
    if (field.kind_ == TFieldKind::kObject) {
      Redefine(field.fields_, definitions[i].Children);
    } else {
      field.fields_.clear();
    }
  }
}

void TDataSet::ScrollTo(int index) {
  CheckActive();
  Notify(BeforeScroll);
  CheckActive();  // The handler may have closed it.
  position_ = Seek(index);
  // Asking for index 3 of three records lands on 2 and sets the flag; so does Last.
  eof_ = position_ < index;
  Notify(AfterScroll);
}

void TDataSet::Deactivate() {
  // The state is already that of a closed data set when DoClose runs.
  active_ = false;
  position_ = -1;
  eof_ = true;
  DoClose();
}

void TDataSet::Notify(const TDataSetNotifyEvent& event) {
  if (event) event(*this);
}

}  // namespace quillmark
