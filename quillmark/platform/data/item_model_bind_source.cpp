/*
 * Reads the cells of a Qt item model as `TValue`s. `First` prepares a run by fetching outstanding
 * rows and forgetting the column kinds. `ReadMember` then converts one cell at a time and gives an
 * empty one the kind of its column, which `ColumnKind` finds on first need and keeps in `State`.
 * The model is not owned: the `QPointer` turns null when it is destroyed, and both counts then
 * drop to 0.
 */
#include "quillmark/platform/data/item_model_bind_source.h"

#include <unordered_map>

#include <QAbstractItemModel>
#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPointer>

#include "quillmark/platform/graphics/picture.h"
#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

TDateTime ToDateTime(QDate date) { return EncodeDate(date.year(), date.month(), date.day()); }

TDateTime ToDateTime(QTime time) { return MillisecondsToDateTime(time.msecsSinceStartOfDay()); }

// Takes the date and clock time as `moment` itself gives them, without converting between time
// zones.
TDateTime ToDateTime(const QDateTime& moment) {
  return ComposeDateTime(ToDateTime(moment.date()), ToDateTime(moment.time()));
}

template <typename Result, typename Moment>
TValue FromMoment(const Moment& moment) {
  return moment.isValid() ? std::optional(Result{ToDateTime(moment)}) : std::nullopt;
}

TValue FromImage(const QImage& image) {
  if (image.isNull()) return TValue::Empty(TValue::Kind::kObject);
  QBuffer png;
  image.save(&png, "PNG");
  auto picture = TKXGraphicFM::Load(png.data().toStdString());
  if (!picture) throw EConvertError("A picture of the item model cannot be read");
  return std::move(*picture);
}

TValue FromStringList(const QStringList& list) {
  TStringList lines;
  for (const QString& line : list) lines.Add(line.toStdU16String());
  return lines;
}

TValue FromVariant(const QVariant& data) {
  if (data.isNull()) return {};
  switch (data.typeId()) {
    case QMetaType::Bool:
      return data.toBool();
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
      return data.toLongLong();
    // Kept apart from the signed types, as `toLongLong` would turn 18446744073709551615 into -1. A
    // `UInt` fits into the signed 64 bits above.
    case QMetaType::ULong:
    case QMetaType::ULongLong:
      return data.toULongLong();
    case QMetaType::Float:
    case QMetaType::Double:
      return data.toDouble();
    case QMetaType::QDate:
      return FromMoment<TDate>(data.toDate());
    case QMetaType::QTime:
      return FromMoment<TTime>(data.toTime());
    case QMetaType::QDateTime:
      return FromMoment<TDateTime>(data.toDateTime());
    case QMetaType::QByteArray:
      return TBlob{data.toByteArray().toStdString()};
    case QMetaType::QStringList:
      return FromStringList(data.toStringList());
    case QMetaType::QImage:
    case QMetaType::QPixmap:
      return FromImage(data.value<QImage>());
    default:
      return data.toString().toStdU16String();
  }
}

TValue ReadCell(const QAbstractItemModel& model, int row, int column) {
  const QModelIndex index = model.index(row, column);
  const QVariant data = model.data(index, Qt::EditRole);
  // Only an invalid variant leads to the display role; an edit value that is a valid but empty
  // text is kept.
  return FromVariant(data.isValid() ? data : model.data(index, Qt::DisplayRole));
}

}  // namespace

struct TItemModelBindSourceAdapter::State {
  QPointer<QAbstractItemModel> Model;
  std::unordered_map<int, TValue::Kind> ColumnKinds;
};

TItemModelBindSourceAdapter::TItemModelBindSourceAdapter(QAbstractItemModel& model)
    : state_(std::make_unique<State>()) {
  state_->Model = &model;
}

TItemModelBindSourceAdapter::~TItemModelBindSourceAdapter() = default;

int TItemModelBindSourceAdapter::ItemCount() const {
  return state_->Model ? state_->Model->rowCount() : 0;
}

int TItemModelBindSourceAdapter::MemberCount() const {
  return state_->Model ? state_->Model->columnCount() : 0;
}

// Starting `count` at -1 lets a model that still has 0 rows be asked to fetch. If the rows then
// grow from 0 to 100 and the next fetch adds none, 100 < 100 fails and the loop ends.
void TItemModelBindSourceAdapter::First() {
  // A model that fetches in the background has no more rows afterwards, which ends the loop.
  for (int count = -1; state_->Model && count < ItemCount() && state_->Model->canFetchMore({});) {
    count = ItemCount();
    state_->Model->fetchMore({});
  }
  // The rows may have changed since the last run, so the kinds must be found afresh.
  state_->ColumnKinds.clear();
  TBindSourceAdapter::First();
}

TKXUnicodeString TItemModelBindSourceAdapter::MemberName(int member) const {
  return state_->Model->headerData(member, Qt::Horizontal).toString().toStdU16String();
}

TValue TItemModelBindSourceAdapter::ReadMember(int item, int member) const {
  TValue value = ReadCell(*state_->Model, item, member);
  return value.GetKind() == TValue::Kind::kUnknown ? TValue::Empty(ColumnKind(member)) : value;
}

/// The kind of the column's first value. An empty cell takes it, so that a column of numbers is
/// still one when its first row is blank.
TValue::Kind TItemModelBindSourceAdapter::ColumnKind(int column) const {
  // `try_emplace` stores `kUnknown` before the scan, so a column without values is searched once
  // and not again for each empty cell, until `First` clears the map. For the cells blank, blank, 7
  // the scan stops after row 2 and the kind of 7 is kept.
  const auto [known, is_new] = state_->ColumnKinds.try_emplace(column, TValue::Kind::kUnknown);
  TValue::Kind& kind = known->second;
  for (int row = 0; is_new && kind == TValue::Kind::kUnknown && row < ItemCount(); ++row) {
    kind = ReadCell(*state_->Model, row, column).GetKind();
  }
  return kind;
}

}  // namespace quillmark
