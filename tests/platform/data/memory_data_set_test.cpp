/*
 * Fills data sets in memory from field definitions and rows of variants, then reads them back,
 * either field by field or as one text from TextOf, which separates records by semicolons and
 * values by commas. Records can be appended before or after Open, but a field can be read only
 * while its set is open. The later tests chain sets together: a nested set shows the part of its
 * parent's current record, and a detail set the records that match its master's. In both cases
 * moving the outer cursor changes what the inner set holds.
 */
#include "quillmark/platform/data/memory_data_set.h"

#include <gmock/gmock.h>

#include "quillmark/platform/runtime/encoding.h"
#include "tests/support/data_set_text.h"

namespace quillmark {
namespace {

TEST(MemoryDataSet, KeepsValuesOfEveryKindAndSize) {
  using Limits = std::numeric_limits<std::int64_t>;
  // The values sit at the edges of one signed byte, beyond 32 bits and at both ends of the 64-bit
  // range; i % 8 deals them out in turn.
  const std::int64_t numbers[] = {0, -1, 127, 128, -129, 1LL << 35, Limits::max(), Limits::min()};
  TMemoryDataSet data({{u"Number", ftLargeint}, {u"Text"}, {u"Bytes", ftBlob}, {u"Half", ftFloat}});
  // Record i gets i zero bytes, so record 0 has an empty blob, and record 500 gets three million.
  // The same lambda gives the expected value on reading.
  const auto bytes_of = [](int i) { return std::string(i == 500 ? 3'000'000 : i, '\0'); };
  for (int i = 0; i < 2000; ++i) {
    data.Append({numbers[i % 8], u"é😀" + IntToStr(i), TBlob{bytes_of(i)}, i / 2.0});
  }

  data.Open();
  ASSERT_EQ(data.RecordCount(), 2000);
  for (int i = 0; i < 2000; ++i, data.Next()) {
    ASSERT_EQ(data.FieldByName(u"Number").AsInteger(), numbers[i % 8]);
    ASSERT_EQ(data.FieldByName(u"Text").AsString(), u"é😀" + IntToStr(i));
    // ASSERT_EQ would print both strings on a mismatch, up to three million bytes each.
    ASSERT_TRUE(data.FieldByName(u"Bytes").AsBytes() == bytes_of(i));
    ASSERT_EQ(data.FieldByName(u"Half").AsFloat(), i / 2.0);
  }
}

TEST(MemoryDataSet, ConvertsValuesToTheirFieldsOrRefusesTheRecord) {
  TMemoryDataSet data({{u"Count", ftInteger}, {u"Day", ftDate}, {u"Text"}});
  data.Append({u"12", u"2024-02-29", 5});
  data.Append({3.0, Null, "Søn"});
  data.Append({});
  // An ftInteger field keeps a value beyond 32 bits; only one beyond the signed 64-bit range
  // overflows, as the next line shows.
  data.Append({std::uint64_t{5'000'000'000}});
  EXPECT_THROW(data.Append({~std::uint64_t{0}}), EOverflow);
  EXPECT_THROW(data.Append({1.5}), EConvertError);
  // The 1 would fit its field, but the bad date refuses the whole record.
  EXPECT_THROW(data.Append({1, u"soon"}), EConvertError);
  EXPECT_THROW(data.Append({TBlob{"x"}}), EConvertError);
  EXPECT_THROW(data.Append({1, Null, u"x", u"surplus"}), EConvertError);
  // Four records remain: the five refused ones left no part of themselves behind. Values that a
  // row leaves out read as null.
  EXPECT_EQ(TextOf(data), "12,2024-02-29,5;3,null,Søn;null,null,null;5000000000,null,null");
}

TEST(MemoryDataSet, MemosGiveTextAndBytes) {
  TMemoryDataSet data({{u"Narrow", ftMemo}, {u"Wide", ftWideMemo}});
  data.Append({u"Søn", u"Søn"});
  EXPECT_EQ(TextOf(data), "Søn,Søn");
  EXPECT_EQ(data.FieldByName(u"Narrow").AsBytes(), "Søn");
  EXPECT_EQ(data.FieldByName(u"Wide").AsBytes(), EncodeUtf16(u"Søn"));
}

TEST(MemoryDataSet, CursorStopsAtBothEndsAndStaysReadable) {
  TMemoryDataSet data({{u"Id", ftInteger}});
  // Names are found whatever their case. The reference is taken before Open and stays good through
  // Close, a second Open and Clear.
  const TField& id = data.FieldByName(u"ID");
  EXPECT_THROW(id.AsInteger(), EDatabaseError);
  EXPECT_THROW(data.First(), EDatabaseError);

  data.Open();
  EXPECT_TRUE(data.Eof());
  EXPECT_TRUE(id.IsNull());
  for (int i = 1; i <= 3; ++i) data.Append({i});
  // Appending to an open, empty set puts the cursor on the first new record, and further appends
  // leave it there.
  EXPECT_EQ(id.AsInteger(), 1);

  EXPECT_EQ(data.MoveBy(2), 2);
  EXPECT_FALSE(data.Eof());
  // Next on the last record sets Eof but keeps the cursor there, so the field still reads 3.
  data.Next();
  EXPECT_TRUE(data.Eof());
  EXPECT_EQ(id.AsInteger(), 3);
  // MoveBy returns the signed distance it really moved: from the third record, -5 gets only to the
  // first, which is -2.
  EXPECT_EQ(data.MoveBy(-5), -2);
  EXPECT_EQ(data.MoveBy(std::numeric_limits<int>::max()), 2);

  data.Close();
  data.Open();
  EXPECT_EQ(id.AsInteger(), 1);
  data.Clear();
  EXPECT_TRUE(id.IsNull());
  EXPECT_EQ(data.RecordCount(), 0);
}

TEST(MemoryDataSet, FiresItsEventsInOrder) {
  TMemoryDataSet data({{u"Id", ftInteger}});
  data.Append({1});
  data.Append({2});
  std::string log;
  const auto note = [&log](const std::string& name) {
    // The handler outlives this call, so it copies name; log is shared by reference.
    return [&log, name](TDataSet& sender) { log += name + std::to_string(sender.RecordIndex()); };
  };
  data.BeforeOpen = note(" open");
  data.AfterOpen = note(" opened");
  data.BeforeScroll = note(" from");
  data.AfterScroll = note(" at");
  data.BeforeClose = note(" close");
  data.AfterClose = note(" closed");

  data.Open();
  data.Open();
  data.Next();
  data.Close();
  data.Close();
  // The record index is -1 while the set is closed. Opening also fires AfterScroll, without a
  // BeforeScroll, and the second Open and second Close fire nothing.
  EXPECT_EQ(log, " open-1 opened0 at0 from0 at1 close1 closed-1");
}

TEST(MemoryDataSet, ObjectFieldsHaveSubFields) {
  TMemoryDataSet data({{u"Address", ftADT, {{u"Street"}, {u"No", ftInteger}}}, {u"Name"}});
  data.Append({Null, u"Ann"});
  data.Append({{u"High Street", 12}, u"Bob"});
  EXPECT_EQ(TextOf(data), "null,Ann;(High Street, 12),Bob");
  EXPECT_EQ(data.FieldByName(u"address.no").AsInteger(), 12);
  // A path that ends in a dot finds nothing, and a sub-field is found only through its parent's
  // name.
  EXPECT_EQ(data.FindField(u"Address."), nullptr);
  EXPECT_EQ(data.FindField(u"Street"), nullptr);
}

TEST(MemoryDataSet, NestedDataSetsFollowTheirParent) {
  TMemoryDataSet data(
      {{u"Name"},
       {u"Orders", ftDataSet, {{u"No", ftInteger}, {u"Lines", ftDataSet, {{u"Item"}}}}}});
  // Each order lists its No and then its Lines. A bare text such as "tea" stands for a line with
  // one field, and {2} leaves Lines null.
  data.Append({u"Ann", {{1, {u"tea", u"milk"}}, {2}}});
  data.Append({u"Bob"});
  data.Append({u"Cy", {{3, {u"jam"}}}});
  data.Open();
  TDataSet& orders = *data.FieldByName(u"Orders").NestedDataSet();
  TDataSet& lines = *orders.FieldByName(u"Lines").NestedDataSet();

  EXPECT_EQ(TextOf(orders), "1,;2,null");
  // TextOf has moved orders on to order 2, which has no lines, so First is needed to see those of
  // order 1.
  EXPECT_EQ(TextOf(lines), "");
  orders.First();
  EXPECT_EQ(TextOf(lines), "tea;milk");
  data.Next();
  EXPECT_EQ(orders.RecordCount() + lines.RecordCount(), 0);
  data.Next();
  EXPECT_EQ(TextOf(lines), "jam");
  // The records of a nested set come with its parent's record and can't be appended to it
  // directly.
  EXPECT_THROW(dynamic_cast<TMemoryDataSet&>(orders).Append({4}), EDatabaseError);
  data.Clear();
  EXPECT_EQ(TextOf(orders) + TextOf(lines), "");
}

TEST(MemoryDataSet, ADetailShowsTheRecordsOfItsMaster) {
  auto customers = std::make_unique<TMemoryDataSet>(std::vector<TFieldDef>{{u"Id", ftFloat}});
  for (const Variant& id : std::vector<Variant>{1, 2, Null}) customers->Append({id});
  TMemoryDataSet orders({{u"Item"}, {u"Customer", ftInteger}});
  orders.Append({u"tea", 1});
  orders.Append({u"lost", Null});
  orders.Append({u"jam", 1});
  TDataSource source(customers.get());
  // Each pair names the detail's field first, then the master's. An integer Customer matches a
  // float Id of the same value.
  orders.LinkTo(source, {{u"Customer", u"Id"}});

  EXPECT_EQ(TextOf(orders), "");
  customers->Open();
  EXPECT_EQ(TextOf(orders), "tea,1;jam,1");
  customers->Next();
  EXPECT_EQ(TextOf(orders), "");
  orders.Append({u"egg", 2});
  EXPECT_EQ(TextOf(orders), "egg,2");
  customers->Next();
  // The master is on its null Id, which matches nothing, not even the order "lost" whose Customer
  // is null too.
  EXPECT_EQ(TextOf(orders), "");
  // The source still refers to the master when it is destroyed; the detail must then turn empty.
  customers.reset();
  EXPECT_EQ(TextOf(orders), "");
}

}  // namespace
}  // namespace quillmark
