// What the generator relies on, checked for every kind of processor. All of them serve the twelve
// months; all but the calendar also have a field of each type, which is Null in February.

#include <QDate>
#include <QStandardItemModel>
#include <gmock/gmock.h>

#include "quillmark/engine/providers/bind_source_provider.h"
#include "quillmark/engine/providers/calendar_query_processor.h"
#include "quillmark/engine/providers/mem_provider.h"
#include "quillmark/engine/providers/sqlite_provider.h"
#include "quillmark/platform/data/item_model_bind_source.h"
#include "quillmark/platform/data/list_bind_source.h"
#include "quillmark/platform/data/memory_data_set.h"
#include "quillmark/platform/runtime/format_settings.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_database.h"

namespace quillmark {
namespace {

constexpr int kMonths = 12;
constexpr int kNullMonth = 2;
// The length is given because of the zero byte inside, which would otherwise end the string after
// "a". A source that treats the bytes as text would lose the rest.
const std::string kBytes("a\0b", 3);

// The order matters: the tests reach month and name as fields 0 and 1, and the four that can be
// Null from index 2 on.
const std::vector<TFieldDef> kFields = {{u"month", ftInteger}, {u"name", ftString},
                                        {u"share", ftFloat},   {u"odd", ftBoolean},
                                        {u"first", ftDate},    {u"logo", ftBlob}};

TKXUnicodeString NameOf(int month) { return FormatSettings().LongMonthNames[month - 1]; }

// The short record for February leaves the remaining fields Null.
TFieldValue::List RecordOf(int month) {
  if (month == kNullMonth) return {month, NameOf(month)};
  return {month,        NameOf(month), month / 4.0, month % 2 == 1, EncodeDate(2024, month, 1),
          TBlob{kBytes}};
}

// Builds the same records as RecordOf. The rows get only month and name at first, and the update
// then fills the rest for all months but February. Dividing by 4.0 keeps the share a fraction, and
// x'610062' spells the bytes of kBytes. One transaction spares SQLite a commit for each row.
std::u16string MonthsScript() {
  std::u16string script =
      u"CREATE TABLE months (month INT, name TEXT, share REAL, odd BOOLEAN, first DATE, logo BLOB);"
      u"BEGIN;";
  for (int month = 1; month <= kMonths; ++month) {
    script += u"INSERT INTO months (month, name) VALUES (" + IntToStr(month) + u", '" +
              NameOf(month) + u"');";
  }
  return script +
         u"UPDATE months SET share = month / 4.0, odd = month % 2, logo = x'610062',"
         u" first = printf('2024-%02d-01', month) WHERE month <> 2; COMMIT";
}

// Says that every data set supports conditions, so that a query such as "months, any=true" is
// accepted for the in-memory table.
class TFilteringProvider : public TKXReportDBMemDataProvider {
  bool DoesDataSetSupportConditions(const TDataSet&) const override { return true; }
};

enum Source { kMemory, kNested, kConditions, kSQLite, kStructs, kItemModel, kCalendar };

// Runs each test for a pair of source and record count mode. Open fills the source chosen by the
// parameter and returns a processor over it. The fixture owns what the processors read, so a
// processor must not outlive its test.
class ProcessorContract
    : public testing::TestWithParam<std::tuple<Source, TKXReportRecordCountMode>> {
 protected:
  static Source GetSource() { return std::get<0>(GetParam()); }
  static TKXReportRecordCountMode Mode() { return std::get<1>(GetParam()); }

  /// An executed processor over the first `count` months.
  std::unique_ptr<TKXReportQueryProcessor> Open(int count = kMonths) {
    auto processor = Create(count);
    // Throws because ASSERT macros cannot be used in a function that returns a value; GoogleTest
    // reports the exception as a failure.
    if (!processor || !processor->Execute()) throw std::runtime_error("The query failed");
    return processor;
  }

  static Variant Value(const TKXReportQueryProcessor& processor, std::u16string_view name) {
    return processor.GetAsVariant(processor.GetField(name), true);
  }

  static std::int64_t Month(const TKXReportQueryProcessor& processor) {
    // Fields are found whatever the case of their names; the sources call this one "month".
    return processor.GetAsInteger(processor.GetField(u"Month"));
  }

 private:
  std::unique_ptr<TKXReportQueryProcessor> Create(int count) {
    switch (GetSource()) {
      case kMemory:
        return FromMemory(count, u"months");
      case kConditions:
        return FromMemory(count, u"months, any=true");
      case kNested:
        return FromNested(count);
      case kSQLite:
        return FromSQLite(count);
      case kStructs:
        return FromStructs(count);
      case kItemModel:
        return FromItemModel(count);
      default:
        // Ignores the count: the calendar has twelve months whatever is asked for.
        return std::make_unique<TKXReportCalendarQueryProcessor>(u"months");
    }
  }

  std::unique_ptr<TKXReportQueryProcessor> FromMemory(int count, std::u16string_view query) {
    for (int month = 1; month <= count; ++month) table_.Append(RecordOf(month));
    data_sets_.UseRecordCount = Mode();
    data_sets_.DataSets.Add(u"Months", table_);
    return data_sets_.CreateQueryProcessor(query);
  }

  // Puts the months into the only field of a single parent record and opens that field as a query.
  // The parent processor ends with this function, so the processor it returns must work without
  // it.
  std::unique_ptr<TKXReportQueryProcessor> FromNested(int count) {
    TFieldValue::List records;
    for (int month = 1; month <= count; ++month) records.emplace_back(RecordOf(month));
    parent_.Append({records});
    TKXReportDBQueryProcessor parent(parent_, Mode());
    return parent.Execute() ? parent.GetAsQueryProcessor(parent.GetField(0)) : nullptr;
  }

  std::unique_ptr<TKXReportQueryProcessor> FromSQLite(int count) {
    // The inner emplace runs first and creates the database whose file the provider then opens.
    sql_.emplace(database_.emplace(MonthsScript()).File()).UseRecordCount = Mode();
    return sql_->CreateQueryProcessor(u"SELECT * FROM months WHERE month <= " + IntToStr(count));
  }

  std::unique_ptr<TKXReportQueryProcessor> FromStructs(int count) {
    for (int month = 1; month <= count; ++month) months_.push_back(month);
    // Wraps a reader so that it gives an empty optional for February and otherwise the value.
    // Share is 0.25 for month 1, but nothing instead of 0.5 for month 2.
    const auto nullable = [](auto read) {
      return [read](int month) {
        return month == kNullMonth ? std::nullopt : std::optional(read(month));
      };
    };
    // Month and name are bound without the wrapper because they have a value in February too.
    list_.Bind(u"month", std::identity()).Bind(u"name", NameOf);
    list_.Bind(u"share", nullable([](int month) { return month / 4.0; }));
    list_.Bind(u"odd", nullable([](int month) { return month % 2 == 1; }));
    list_.Bind(u"first", nullable([](int month) { return TDate{EncodeDate(2024, month, 1)}; }));
    list_.Bind(u"logo", nullable([](int) { return TBlob{kBytes}; }));
    bind_sources_.BindSources.Add(u"Months", list_);
    return bind_sources_.CreateQueryProcessor(u"months");
  }

  std::unique_ptr<TKXReportQueryProcessor> FromItemModel(int count) {
    model_.setHorizontalHeaderLabels({"month", "name", "share", "odd", "first", "logo"});
    // The rows have to exist before they are filled, since index() gives an invalid index for a
    // missing row and setData would then do nothing.
    model_.setRowCount(count);
    for (int month = 1; month <= count; ++month) {
      const QVariant row[] = {month,
                              QString::fromStdU16String(NameOf(month)),
                              month / 4.0,
                              month % 2 == 1,
                              QDate(2024, month, 1),
                              QByteArray::fromStdString(kBytes)};
      // February gets just its first two cells. The others stay unset, which the processor has to
      // show as Null.
      for (int column = 0; column < (month == kNullMonth ? 2 : 6); ++column) {
        model_.setData(model_.index(month - 1, column), row[column]);
      }
    }
    bind_sources_.BindSources.Add(u"Months", model_adapter_);
    return bind_sources_.CreateQueryProcessor(u"months");
  }

  // The order of these members is deliberate in effect: each source comes before the adapter or
  // provider that uses it, and so is destroyed after it.
  TMemoryDataSet table_{kFields};
  TMemoryDataSet parent_{{u"months", ftDataSet, kFields}};
  TFilteringProvider data_sets_;
  std::optional<TScratchDatabase> database_;
  std::optional<TKXReportSQLiteDataProvider> sql_;
  std::vector<int> months_;
  // Refers to months_ and does not copy it, so the numbers pushed later are seen.
  TListBindSourceAdapter<std::vector<int>> list_{months_};
  QStandardItemModel model_;
  TItemModelBindSourceAdapter model_adapter_{model_};
  TKXReportBindSourceDataProvider bind_sources_;
};

TEST_P(ProcessorContract, CountsItsRecords) {
  const auto processor = Open();
  // When the source's count may not be used, the number stays unknown until ForceRecordCount finds
  // it.
  EXPECT_EQ(processor->GetRecordCount(), Mode() == kxrrcmDoNotUse ? kUnknownRecordCount : kMonths);
  EXPECT_TRUE(processor->ForceRecordCount());
  EXPECT_EQ(processor->GetRecordCount(), kMonths);
  // Counting may have to walk through the records, but it must end on the first one again.
  EXPECT_EQ(Month(*processor), 1);
}

TEST_P(ProcessorContract, WalksItsRecordsAgainAndAgain) {
  const auto processor = Open();
  // Fetched once and used in each pass, so a handle has to survive both a return to the first
  // record and a new Execute.
  const TKXFieldHandle name = processor->GetField(u"NAME");
  for (int pass = 0; pass < 3; ++pass) {
    for (int month = 1; month <= kMonths; ++month) {
      EXPECT_EQ(Month(*processor), month);
      EXPECT_EQ(processor->GetAsString(name), NameOf(month));
      // The move from the last record fails, and so does a further one after the loop; neither may
      // throw.
      EXPECT_EQ(processor->MoveToNextRecord(), month < kMonths);
    }
    EXPECT_FALSE(processor->MoveToNextRecord());
    // The first pass is followed by a rewind, the later ones by a new Execute. Both must lead back
    // to January.
    ASSERT_TRUE(pass == 0 ? processor->MoveToFirstRecord() : processor->Execute());
  }
}

TEST_P(ProcessorContract, MovesByADistance) {
  const auto processor = Open();
  // Distances count from the current record: 1 + 4 is May, and 7 more reach December.
  EXPECT_TRUE(processor->MoveBy(4));
  EXPECT_EQ(Month(*processor), 5);
  EXPECT_TRUE(processor->MoveBy(7));
  EXPECT_EQ(Month(*processor), kMonths);
  // Added to the position in 32 bits, this distance would wrap round to an earlier record and seem
  // to succeed.
  EXPECT_FALSE(processor->MoveBy(std::numeric_limits<unsigned>::max()));
  EXPECT_FALSE(processor->MoveBy(1));
}

TEST_P(ProcessorContract, FindsItsFields) {
  const auto processor = Open();
  // The calendar has month, name and short_name; the others have the six of kFields.
  EXPECT_EQ(processor->GetFieldCount(), GetSource() == kCalendar ? 3 : 6);
  EXPECT_EQ(processor->GetField(u"nAmE"), processor->GetField(1));
  EXPECT_EQ(processor->GetFieldName(processor->GetField(1)), u"name");
  EXPECT_EQ(processor->GetFieldType(processor->GetField(0)), kxrftInteger);
  EXPECT_EQ(processor->GetFieldType(processor->GetField(1)), kxrftText);
  EXPECT_FALSE(processor->IsFieldEmpty(processor->GetField(1)));
  // Part of a name is not enough, and an unknown name gives a null handle instead of an exception.
  EXPECT_FALSE(processor->GetField(u"nam"));
}

/// What only the sources that hold the application's data can show.
class DataContract : public ProcessorContract {};

TEST_P(DataContract, GivesTypedValuesStreamsAndNulls) {
  const auto processor = Open();
  // The processor stands on January, so the share is 1 / 4 and the month is odd.
  EXPECT_EQ(Value(*processor, u"share"), Variant(0.25));
  EXPECT_EQ(Value(*processor, u"odd"), Variant(true));
  EXPECT_EQ(Value(*processor, u"first"), Variant(EncodeDate(2024, 1, 1)));
  // A boolean can be read as a number, but a number offers no stream.
  EXPECT_EQ(processor->GetAsInteger(processor->GetField(u"odd")), 1);
  EXPECT_EQ(processor->GetAsStream(processor->GetField(u"month")), nullptr);
  const auto stream = processor->GetAsStream(processor->GetField(u"logo"));

  // The stream was taken in January. It must keep its bytes and its position although the
  // processor has moved on to February.
  processor->MoveToNextRecord();
  EXPECT_EQ(stream->Position(), 0);
  EXPECT_EQ(stream->ReadAll(), kBytes);
  // A Null field keeps its type, is empty and reads as an empty text.
  for (int index = 2; const auto type : {kxrftFloat, kxrftBoolean, kxrftDate, kxrftBlob}) {
    const TKXFieldHandle field = processor->GetField(index++);
    EXPECT_EQ(processor->GetFieldType(field), type);
    EXPECT_TRUE(processor->IsFieldEmpty(field));
    EXPECT_EQ(processor->GetAsString(field), u"");
  }
}

// An empty source still executes, as Open would throw otherwise. Its count is 0 in every mode,
// even where a filled source reports it as unknown, and a field can be asked about although there
// is no record.
TEST_P(DataContract, WithoutRecordsTheCountIsZero) {
  const auto processor = Open(0);
  EXPECT_EQ(processor->GetRecordCount(), 0);
  EXPECT_FALSE(processor->MoveToNextRecord());
  EXPECT_TRUE(processor->IsFieldEmpty(processor->GetField(u"month")));
}

using testing::Combine;
using testing::Values;

// Four sources with three modes make twelve runs of each test.
const auto kDataSets = Combine(Values(kMemory, kNested, kConditions, kSQLite),
                               Values(kxrrcmDoNotUse, kxrrcmUseIfAvailable, kxrrcmUseAlways));
// Bind sources are not given the mode, but CountsItsRecords reads it. It must therefore not be
// kxrrcmDoNotUse here, or an unknown count would be expected.
const auto kBindSources = Combine(Values(kStructs, kItemModel), Values(kxrrcmUseIfAvailable));

INSTANTIATE_TEST_SUITE_P(DataSets, ProcessorContract, kDataSets);
// DataContract does not inherit the tests of ProcessorContract, only its helpers, so each suite is
// instantiated by itself.
INSTANTIATE_TEST_SUITE_P(DataSets, DataContract, kDataSets);
INSTANTIATE_TEST_SUITE_P(BindSources, ProcessorContract, kBindSources);
INSTANTIATE_TEST_SUITE_P(BindSources, DataContract, kBindSources);
// Left out of DataContract because the calendar lacks the typed fields and cannot be opened
// without records.
INSTANTIATE_TEST_SUITE_P(Calendar, ProcessorContract,
                         Values(std::tuple(kCalendar, kxrrcmUseIfAvailable)));

}  // namespace
}  // namespace quillmark
