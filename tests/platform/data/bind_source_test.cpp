/*
 * Checks two adapters that present a source as rows of members: one over a container of objects,
 * the other over a Qt item model. A member is read by its index at the current row, which First
 * and SetItemIndex choose. The sources stay with the test, so the adapters must cope with rows
 * that come and go, and the second also with the end of its model.
 */
#include <deque>

#include <QDateTime>
#include <QImage>
#include <QStandardItemModel>
#include <gmock/gmock.h>

#include "quillmark/platform/data/item_model_bind_source.h"
#include "quillmark/platform/data/list_bind_source.h"
#include "quillmark/platform/graphics/picture.h"
#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

using Kind = TValue::Kind;

struct Person {
  std::string name;
  // An empty name gives 0, because indexing a std::string at its size yields the terminating zero.
  int Initial() const { return name[0]; }
};

TEST(ListBindSource, ReadsTheContainerAsItIsNow) {
  std::deque<std::unique_ptr<Person>> people;
  TListBindSourceAdapter adapter(people);
  // Members are numbered in the order of binding, from 0. A data member, a method or a callable
  // will do; the callable receives the container's element, here the unique_ptr.
  adapter.Bind(u"Name", &Person::name).Bind(u"Initial", &Person::Initial);
  adapter.Bind(u"Lines", [](const auto& person) { return TStringList{FromUtf8(person->name)}; });
  int scrolls = 0;
  adapter.AfterScroll = [&scrolls](TBindSourceAdapter&) { ++scrolls; };
  EXPECT_TRUE(adapter.MemberValue(0).IsEmpty());

  people.push_back(std::make_unique<Person>(Person{"Ann"}));
  people.push_back(std::make_unique<Person>(Person{"Bøb"}));
  adapter.SetItemIndex(1);
  // Selecting the current row again is no scroll, so the count stays at 1.
  adapter.SetItemIndex(1);
  EXPECT_EQ(scrolls, 1);
  EXPECT_EQ(adapter.MemberValue(0).ToString(), u"Bøb");
  EXPECT_EQ(adapter.MemberValue(1).AsInt64(), 'B');
  EXPECT_EQ(adapter.MemberValue(2).ToString(), u"Bøb\r\n");
  EXPECT_THROW(adapter.MemberValue(3), EListError);
  EXPECT_THROW(adapter.SetItemIndex(2), EListError);

  // The current index 1 now lies past the end, which reads as an empty value, whereas selecting
  // such an index throws.
  people.pop_back();
  EXPECT_TRUE(adapter.MemberValue(0).IsEmpty());
}

TEST(ItemModelBindSource, CellsKeepTheirKindsAndBlankOnesTakeTheirColumns) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QDate day(2024, 2, 29);
  const std::tuple<QVariant, Kind, std::u16string> cases[] = {
      {image, Kind::kObject, u""},
      {QString("Søn"), Kind::kText, u"Søn"},
      {1LL << 40, Kind::kInteger, u"1099511627776"},
      {0.5, Kind::kFloat, u"0.5"},
      {true, Kind::kBoolean, u"True"},
      {day, Kind::kDate, u"2024-02-29"},
      {QTime(13, 5), Kind::kTime, u"13:05:00"},
      {QDateTime(day, QTime(13, 5)), Kind::kDateTime, u"2024-02-29 13:05:00"},
      {QByteArray("raw"), Kind::kBlob, u"raw"},
      {QStringList{"a", "b"}, Kind::kObject, u"a\r\nb\r\n"},
  };
  QStandardItemModel model(2, std::size(cases));
  TItemModelBindSourceAdapter adapter(model);
  for (int column = 0; const auto& [data, kind, text] : cases) {
    SCOPED_TRACE(column);
    // Filled after the adapter was made, and in row 1 only. The blank cell in row 0 must still
    // report the kind found in its column.
    model.setData(model.index(1, column), data);
    adapter.First();
    EXPECT_TRUE(adapter.MemberValue(column).IsEmpty());
    EXPECT_EQ(adapter.MemberValue(column).GetKind(), kind);
    adapter.SetItemIndex(1);
    EXPECT_EQ(adapter.MemberValue(column).GetKind(), kind);
    // The column advances here, so this has to remain the last use of it in the loop.
    EXPECT_EQ(adapter.MemberValue(column++).ToString(), text);
  }
  EXPECT_EQ(dynamic_cast<const TKXGraphicFM&>(*adapter.MemberValue(0).AsObject()).Width(), 3);
}

class TLazyModel : public QStandardItemModel {
 public:
  // Grows by one row per fetch up to five, so the adapter must go on fetching until nothing more
  // is offered; a single fetch would show one row.
  bool canFetchMore(const QModelIndex&) const override { return rowCount() < 5; }
  void fetchMore(const QModelIndex&) override { insertRow(rowCount()); }
};

TEST(ItemModelBindSource, FetchesAllRowsAndOutlivesItsModel) {
  auto model = std::make_unique<TLazyModel>();
  model->setHorizontalHeaderLabels({"Name", "Age"});
  TItemModelBindSourceAdapter adapter(*model);
  adapter.First();
  EXPECT_EQ(adapter.ItemCount(), 5);
  EXPECT_EQ(adapter.MemberNames(), TStringList({u"Name", u"Age"}));

  // The adapter outlives the model and must then report no rows and no members instead of reaching
  // into it.
  model.reset();
  adapter.First();
  EXPECT_EQ(adapter.ItemCount() + adapter.MemberCount(), 0);
}

}  // namespace
}  // namespace quillmark
