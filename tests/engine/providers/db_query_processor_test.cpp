/*
 * Runs the query processor directly on a data set, mostly on one that can misreport its count,
 * fail to fetch, refuse to go back or refuse to open. Execute opens the data set, settles whether
 * a record count can be used and leaves the cursor on the first record. The calls after it must
 * keep a failure distinct from the end of the records. The processor borrows the data set, so the
 * tests also cover a second processor on the same one and a data set destroyed too early.
 */
#include "quillmark/engine/providers/db_query_processor.h"

#include <gmock/gmock.h>

#include "quillmark/platform/data/memory_data_set.h"

namespace quillmark {
namespace {

/// Four numbered records, from a source with the weaknesses that a test gives it.
class TUnreliableDataSet : public TDataSet {
 public:
  int ReportedCount = kUnknownCount;
  // The first index that cannot be fetched, later ones failing too; a negative value means that no
  // fetch fails.
  int FailsAtRecord = -1;
  bool ForwardOnly = false;
  int Opens = 0;
  int OpensAllowed = 100;

  int RecordCount() const override { return ReportedCount; }

 private:
  void DoOpen() override {
    // Refused attempts are counted as well, so setting OpensAllowed to 0 blocks the next open
    // however many came before.
    if (++Opens > OpensAllowed) throw EDatabaseError("cannot open");
    DefineFields(std::vector<TFieldDef>{{u"No", ftInteger}, {u"Photo", ftBlob}});
  }
  // Returns the index actually reached: a request for 4 stops at 3, the last record, which tells
  // the caller that it fell short. Both failures throw before anything moves.
  int Seek(int index) override {
    if (FailsAtRecord >= 0 && index >= FailsAtRecord) throw EDatabaseError("cannot fetch");
    if (ForwardOnly && index < RecordIndex()) throw EDatabaseError("cannot go back");
    return std::min(index, 3);
  }
  TFieldData ReadField(const TField& field) const override {
    if (field.IsBlob()) throw EDatabaseError("cannot read the blob");
    // The value of No equals the record's index, so reading it shows where the cursor stands.
    return std::int64_t{RecordIndex()};
  }
};

TEST(DBQueryProcessor, BelievesOnlyACountThatCanBeTrue) {
  // Execute has found a first record, so a reported 0 is as useless as -1. With kxrrcmUseAlways
  // the records are counted instead: even a reported 2 is corrected to 4, at the price of a second
  // open. In each case the cursor must be back on record 0.
  const struct {
    TKXReportRecordCountMode mode;
    int reported, count, opens;
  } cases[] = {
      {kxrrcmUseIfAvailable, 4, 4, 1},
      {kxrrcmUseIfAvailable, -1, kUnknownRecordCount, 1},
      {kxrrcmUseIfAvailable, 0, kUnknownRecordCount, 1},
      {kxrrcmDoNotUse, 4, kUnknownRecordCount, 1},
      {kxrrcmUseAlways, -1, 4, 2},
      {kxrrcmUseAlways, 0, 4, 2},
      {kxrrcmUseAlways, 2, 4, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    TUnreliableDataSet data;
    data.ReportedCount = c.reported;
    TKXReportDBQueryProcessor processor(data, c.mode);
    ASSERT_TRUE(processor.Execute());
    EXPECT_EQ(processor.GetRecordCount(), c.count);
    EXPECT_EQ(data.Opens, c.opens);
    EXPECT_EQ(data.RecordIndex(), 0);
  }
}

TEST(DBQueryProcessor, AFailedFetchIsNotTheEndOfTheRecords) {
  for (const auto mode : {kxrrcmDoNotUse, kxrrcmUseIfAvailable, kxrrcmUseAlways}) {
    TUnreliableDataSet data;
    data.ReportedCount = 4;
    data.FailsAtRecord = 2;
    TKXReportDBQueryProcessor processor(data, mode);
    ASSERT_TRUE(processor.Execute());
    // A reported count of 4 looks plausible, but record 2 cannot be fetched. Execute still
    // succeeds and gives up counting, whatever mode was asked for.
    EXPECT_EQ(processor.UseRecordCount(), kxrrcmDoNotUse);
    EXPECT_EQ(processor.GetRecordCount(), kUnknownRecordCount);
    EXPECT_EQ(data.RecordIndex(), 0);

    EXPECT_TRUE(processor.MoveToNextRecord());
    // Returning false would mean that the records have ended and would silently cut a report
    // short, so the error is passed on. MoveBy and ForceRecordCount answer false instead.
    EXPECT_THROW(processor.MoveToNextRecord(), EDatabaseError);
    EXPECT_FALSE(processor.MoveBy(2));
    EXPECT_THROW(processor.GetAsStream(processor.GetField(u"Photo")), EDatabaseError);
    EXPECT_FALSE(processor.ForceRecordCount());
    data.Close();
    // A data set closed behind the processor's back is an error too, not an end of records.
    EXPECT_THROW(processor.MoveToNextRecord(), EDatabaseError);
  }
}

TEST(DBQueryProcessor, ExecuteFailsWhenItCannotReachTheFirstRecord) {
  // With 0 the first open fails. With 1 it succeeds, but the second one, which counting needs, is
  // refused.
  for (const int opens_allowed : {0, 1}) {
    TUnreliableDataSet data;
    data.OpensAllowed = opens_allowed;
    EXPECT_FALSE(TKXReportDBQueryProcessor(data, kxrrcmUseAlways).Execute());
  }
  TUnreliableDataSet data;
  data.FailsAtRecord = 0;
  EXPECT_FALSE(TKXReportDBQueryProcessor(data).Execute());
  // A failed Execute must not leave the data set open.
  EXPECT_FALSE(data.Active());
}

TEST(DBQueryProcessor, ReadsAForwardOnlyDataSetAgainByReopeningIt) {
  TUnreliableDataSet data;
  data.ForwardOnly = true;
  TKXReportDBQueryProcessor processor(data, kxrrcmDoNotUse);
  ASSERT_TRUE(processor.Execute());
  EXPECT_TRUE(processor.MoveToNextRecord());
  // From record 1 the target would be 4. The move reports failure but leaves the cursor on record
  // 3, as the next line reads.
  EXPECT_FALSE(processor.MoveBy(3));
  EXPECT_EQ(processor.GetAsInteger(processor.GetField(0)), 3);
  // Going back from 3 to 0 is impossible for this data set, so the processor opens it again; when
  // that is refused, the method returns false.
  EXPECT_TRUE(processor.MoveToFirstRecord());
  EXPECT_EQ(data.RecordIndex(), 0);
  data.OpensAllowed = 0;
  EXPECT_FALSE(processor.MoveToFirstRecord());
}

TEST(DBQueryProcessor, ASecondQueryReadsAForwardOnlyDataSetFromItsStart) {
  for (const auto mode : {kxrrcmDoNotUse, kxrrcmUseIfAvailable, kxrrcmUseAlways}) {
    TUnreliableDataSet data;
    data.ForwardOnly = true;
    // The first run leaves the data set on its last record. The second processor can start at
    // record 0 only through a fresh open, since seeking back throws.
    for (int run = 0; run < 2; ++run) {
      TKXReportDBQueryProcessor processor(data, mode);
      ASSERT_TRUE(processor.Execute());
      EXPECT_TRUE(processor.MoveBy(3));
      EXPECT_TRUE(processor.MoveToFirstRecord());
      EXPECT_TRUE(processor.MoveBy(3));
    }
  }
}

TEST(DBQueryProcessor, MapsFieldTypes) {
  // Types without a counterpart map to kxrftUnknown instead of raising an error.
  const std::pair<TFieldType, TKXReportFieldType> cases[] = {
      {ftFixedWideChar, kxrftText}, {ftADT, kxrftText},        {ftArray, kxrftText},
      {ftByte, kxrftInteger},       {ftCurrency, kxrftFloat},  {ftTime, kxrftTime},
      {ftTimeStamp, kxrftDateTime}, {ftVarBytes, kxrftBlob},   {ftGraphic, kxrftBlob},
      {ftMemo, kxrftAnsiMemo},      {ftFmtMemo, kxrftRTF},     {ftWideMemo, kxrftUnicodeMemo},
      {ftReference, kxrftUnknown},  {ftDataSet, kxrftUnknown}, {ftOraClob, kxrftUnknown},
      {ftGuid, kxrftUnknown},
  };
  for (const auto& [type, expected] : cases) {
    TMemoryDataSet data({{u"Field", type}});
    // The processor is not executed: field types are available before that.
    const TKXReportDBQueryProcessor processor(data);
    EXPECT_EQ(processor.GetFieldType(processor.GetField(0)), expected) << int{type};
  }
}

TEST(DBQueryProcessor, ReadsSubFieldsWideIntegersAndBytes) {
  TMemoryDataSet data({{u"Place", ftADT, {{u"City"}}},
                       {u"Size", ftLongWord},
                       {u"Key", ftBytes},
                       {u"Note", ftFmtMemo}});
  // 4,000,000,000 is above the signed 32-bit maximum of 2,147,483,647, so a read through a 32-bit
  // integer would come out wrong.
  data.Append({{u"Oslo"}, 4'000'000'000U, TBlob{"key"}, u"{\\rtf1 Søn}"});
  TKXReportDBQueryProcessor processor(data);
  ASSERT_TRUE(processor.Execute());
  EXPECT_EQ(processor.GetAsString(processor.GetField(u"Place.City")), u"Oslo");
  EXPECT_EQ(processor.GetAsInteger(processor.GetField(1)), 4'000'000'000);
  EXPECT_EQ(processor.GetAsStream(processor.GetField(2))->ReadAll(), "key");
  const auto note = processor.GetAsStream(processor.GetField(u"Note"));
  // The stream has to be handed over at its start, or ReadAll would miss the text before the
  // position.
  EXPECT_EQ(note->Position(), 0);
  EXPECT_EQ(note->ReadAll(), "{\\rtf1 Søn}");
  // A field without nested records gives null, not an exception.
  EXPECT_EQ(processor.GetAsQueryProcessor(processor.GetField(0)), nullptr);
  EXPECT_THROW(processor.GetAsFloat(processor.GetField(u"Place.City")), EConvertError);
  // The four top-level fields have the indexes 0 to 3. A null handle raises the same error class.
  EXPECT_THROW(processor.GetField(4), EListError);
  EXPECT_THROW(processor.GetAsString(nullptr), EListError);
}

TEST(DBQueryProcessor, OutlivesALentDataSet) {
  auto data = std::make_unique<TUnreliableDataSet>();
  TKXReportDBQueryProcessor processor(*data);
  ASSERT_TRUE(processor.Execute());
  // Taken while the data set lives, so that the test can use a handle whose field is gone. The
  // processor must detect this before following it.
  const TKXFieldHandle field = processor.GetField(0);
  data.reset();
  EXPECT_FALSE(processor.GetField(u"No"));
  EXPECT_THROW(processor.GetAsInteger(field), EKanthexError);
  EXPECT_THROW(processor.MoveToNextRecord(), EKanthexError);
  EXPECT_FALSE(processor.Execute());
}

}  // namespace
}  // namespace quillmark
