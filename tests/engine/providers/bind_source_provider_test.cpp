/*
 * Checks how application objects are served to reports through bind source adapters. One group of
 * tests wraps a single value in a processor and looks at its type, text and stream. The other goes
 * through a provider, which finds a source by name, caps its records and keeps track of sources
 * that are destroyed. A processor must be executed before its values are read.
 */
#include "quillmark/engine/providers/bind_source_provider.h"

#include <gmock/gmock.h>

#include "quillmark/engine/providers/bind_source_query_processor.h"
#include "quillmark/platform/data/list_bind_source.h"
#include "quillmark/platform/graphics/bitmap.h"
#include "quillmark/platform/runtime/encoding.h"
#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// The adapter reads the caller's vector, so the vector must outlive it. Without the Bind call it
// would have no field to show.
template <typename Item>
auto AdapterOver(const std::vector<Item>& items) {
  auto adapter = std::make_unique<TListBindSourceAdapter<std::vector<Item>>>(items);
  adapter->Bind(u"Value", std::identity());
  return adapter;
}

/// A processor whose only field holds the value.
struct TOneValue {
  // Members are built in the order below and destroyed in reverse: the adapter needs Items and the
  // processor needs the adapter. Executing here puts the processor on its only record.
  explicit TOneValue(TValue value) : Items{std::move(value)} { Processor.Execute(); }

  std::vector<TValue> Items;
  std::unique_ptr<TBindSourceAdapter> Adapter = AdapterOver(Items);
  // A cap of -1 means no limit.
  TKXReportBindSourceAdapterQueryProcessor Processor{*Adapter, -1};
};

constexpr TKXFieldHandle kField(0);

TEST(ValueQueryProcessor, TheTypeFollowsTheValue) {
  enum class Color : char { kRed, kGreen };
  const TDateTime noon{EncodeDate(2024, 2, 29).Days + 0.5};
  // An enumeration is a number even when it is based on char. 10^19 does not fit a signed 64-bit
  // integer and becomes a float. Empty optionals and null pointers still have the type of what
  // they could hold, with an empty text.
  const std::tuple<TValue, TKXReportFieldType, std::u16string> cases[] = {
      {'x', kxrftText, u"x"},
      {U'😀', kxrftText, u"😀"},
      {"Søn", kxrftText, u"Søn"},
      {static_cast<const char*>(nullptr), kxrftText, u""},
      {std::uint8_t{200}, kxrftInteger, u"200"},
      {Color::kGreen, kxrftInteger, u"1"},
      {std::uint64_t{10'000'000'000'000'000'000U}, kxrftFloat, u"1E19"},
      {0.5F, kxrftFloat, u"0.5"},
      {false, kxrftBoolean, u"False"},
      {noon, kxrftDateTime, u"2024-02-29 12:00:00"},
      {TDate{noon}, kxrftDate, u"2024-02-29"},
      {TTime{noon}, kxrftTime, u"12:00:00"},
      {std::optional<std::string>(), kxrftText, u""},
      {std::optional(TStringList{u"a"}), kxrftUnicodeMemo, u"a\r\n"},
      {std::unique_ptr<TBitmap>(), kxrftBlob, u""},
      {TBitmap(1, 1), kxrftGraphic, u""},
      {std::make_shared<TComponent>(), kxrftUnknown, u""},
      {TValue(), kxrftUnknown, u""},
  };
  for (int index = 0; const auto& [value, type, text] : cases) {
    SCOPED_TRACE(index++);
    const TOneValue one(value);
    EXPECT_EQ(one.Processor.GetFieldType(kField), type);
    EXPECT_EQ(one.Processor.GetAsString(kField), text);
  }
}

TEST(ValueQueryProcessor, ObjectsAreReadAsStreams) {
  const auto stream_of = [](TValue value) {
    // The processor and its adapter are gone when this returns, so the stream must own its bytes.
    return TOneValue(std::move(value)).Processor.GetAsStream(kField);
  };
  EXPECT_EQ(stream_of(TStringList{u"a", u"é"})->ReadAll(), EncodeUtf16(u"a\r\né\r\n"));
  const TBitmap bitmap(3, 2);
  EXPECT_EQ(TKXGraphicFM::Load(stream_of(bitmap)->ReadAll())->Width(), 3);
  EXPECT_EQ(stream_of(bitmap.ToPicture())->ReadAll(), bitmap.ToPicture().Bytes());
  EXPECT_EQ(stream_of(std::shared_ptr<TBitmap>()), nullptr);
}

TEST(ValueQueryProcessor, RefusesBadFieldsAndCasts) {
  const TOneValue one(u"1");
  // A null handle counts as index -1.
  EXPECT_THAT([&] { one.Processor.GetAsString(nullptr); },
              ThrowsMessage<EKanthexError>(StrEq("Invalid field index: -1")));
  EXPECT_THROW(one.Processor.IsFieldEmpty(one.Processor.GetField(1)), EKanthexError);
  // Asking for the type of a field out of range is allowed and gives unknown, whereas asking
  // whether it is empty throws.
  EXPECT_EQ(one.Processor.GetFieldType(one.Processor.GetField(1)), kxrftUnknown);
  EXPECT_THROW(one.Processor.GetFieldName(nullptr), EListError);
  // The text "1" is not parsed into another type, nor is 1.5 cut to an integer below.
  EXPECT_THROW(one.Processor.GetAsBoolean(kField), EInvalidCast);
  EXPECT_THROW(one.Processor.GetAsFloat(kField), EInvalidCast);
  EXPECT_THROW(TOneValue(1.5).Processor.GetAsInteger(kField), EInvalidCast);
}

TEST(BindSourceProvider, CapsTheRecords) {
  const std::vector<int> items(5000);
  const auto adapter = AdapterOver(items);
  TKXReportBindSourceDataProvider provider;
  TKXBindSourceItem& item = provider.BindSources.Add(u"Items", *adapter);

  const auto processor = provider.CreateQueryProcessor(u"ITEMS");
  // The name is found whatever its case, and an item that sets no cap gets 1000 records.
  ASSERT_TRUE(processor->Execute());
  EXPECT_EQ(processor->GetRecordCount(), 1000);
  // A move beyond the cap stops at the last record and still succeeds, because it has moved. The
  // adapter therefore stands at index 999, not 2000.
  EXPECT_TRUE(processor->MoveBy(2000));
  EXPECT_FALSE(processor->MoveToNextRecord());
  EXPECT_EQ(adapter->ItemIndex(), 999);

  for (const auto& [cap, count] : {std::pair(-1, 5000), {0, 0}, {9000, 5000}}) {
    // The cap is read by the processor created next: -1 lifts it, 0 leaves no records, and a cap
    // above the size changes nothing.
    item.MaxRecordCount = cap;
    EXPECT_EQ(provider.CreateQueryProcessor(u"Items")->GetRecordCount(), count);
  }
}

TEST(BindSourceProvider, PrefersTheAdapterAndForgetsWhatIsDestroyed) {
  // The sizes differ so that the record count tells which of the two sources is in use.
  const std::vector<int> one(1), two(2);
  auto adapter = AdapterOver(one);
  adapter->Name = u"First";
  auto source = std::make_unique<TBaseObjectBindSource>();
  source->Name = u"Second";
  source->InternalAdapter = AdapterOver(two);
  TKXReportBindSourceDataProvider original, provider;
  // The item is added without a name and takes that of the adapter, which is why the adapter is
  // named first.
  original.BindSources.Add().SetBindSourceAdapter(adapter.get());
  original.BindSources[0].SetBindSource(source.get());
  // The copied item has to learn of the destruction too, so the tests below use the copy.
  provider.BindSources.Assign(original.BindSources);
  const TKXBindSourceItem& item = provider.BindSources[0];

  const auto processor = provider.CreateQueryProcessor(u"First");
  EXPECT_EQ(processor->GetRecordCount(), 1);
  EXPECT_EQ(item.GetDisplayName(), u"Adapter First (First)");
  adapter.reset();
  // A processor that is still open must notice the loss instead of reading a dead adapter.
  EXPECT_THROW(processor->MoveToNextRecord(), EKanthexError);
  EXPECT_FALSE(processor->Execute());
  // The item falls back to the source but keeps the name First, under which queries go on finding
  // it.
  EXPECT_EQ(provider.CreateQueryProcessor(u"First")->GetRecordCount(), 2);
  EXPECT_EQ(item.GetDisplayName(), u"Second (First)");
  source.reset();
  EXPECT_EQ(provider.CreateQueryProcessor(u"First"), nullptr);
  EXPECT_EQ(item.GetDisplayName(), u"(undefined)");
}

TEST(BindSourceProvider, RefusesDuplicateNamesAndAdaptersWithoutMembers) {
  const std::vector<int> items(1);
  // Nothing is bound, so the adapter has a record but no members, and Execute fails further down.
  TListBindSourceAdapter adapter(items);
  TKXReportBindSourceDataProvider provider;
  provider.BindSources.Add(u"People", adapter);
  EXPECT_THAT([&] { provider.BindSources.Add(u"people", adapter); },
              ThrowsMessage<EKanthexError>(StrEq("Duplicate bind source name people")));
  // The refused item must not stay in the list.
  EXPECT_EQ(provider.GetTableList(), TStringList{u"People"});
  EXPECT_FALSE(provider.CreateQueryProcessor(u"People")->Execute());
  EXPECT_EQ(provider.CreateQueryProcessor(u"Nobody"), nullptr);
}

}  // namespace
}  // namespace quillmark
