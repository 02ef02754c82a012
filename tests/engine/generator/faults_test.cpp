// A report with every kind of query, in which each call and each event in turn goes wrong.

#include "tests/engine/generator/field_cases.h"
#include "tests/support/table_report.h"

namespace quillmark {
namespace {

// The two call faults strike in the query processor, the two event faults in the report's
// handlers. A plan has one kind, and the others then pass without being counted.
enum class TFault : std::uint8_t { kCallThrows, kCallFails, kEventThrows, kEventStops };

/// Counts the occasions for one kind of fault, and says when it is the turn of the one to strike.
struct TFaultPlan {
  TFault Kind;
  int Countdown = 0;  ///< 0 for never.
  // Tells a run whose fault took place from one that ended before its turn came.
  bool Struck = false;
  /// The fault was one that a run may take for nothing but an answer.
  bool Excused = false;
  // Raised and lowered by the processors themselves; anything but 0 after a run means that one
  // outlived it.
  int OpenProcessors = 0;

  bool Strikes(TFault kind, bool excused = false) {
    // The order of the conditions matters: only occasions of the planned kind may move the
    // countdown. From 3 it strikes on the third and then runs on below zero without striking
    // again. From 0 it never strikes, and after 57 occasions stands at -57, which is how
    // ForEachFault counts them.
    if (kind != Kind || --Countdown != 0) return false;
    Struck = true;
    Excused = excused;
    return true;
  }
  void MayThrow(TFault kind) {
    if (Strikes(kind)) throw std::runtime_error("Fault");
  }
};

// Serves the fake records, but gives the plan a chance to strike at each overridden call. Calls
// that can report failure go through Succeeds, plain getters through OrThrow.
class TFaultyProcessor final : public TFakeQueryProcessor {
 public:
  using Base = TFakeQueryProcessor;
  using Field = TKXFieldHandle;

  TFaultyProcessor(const TFakeQuery& query, TFaultPlan& plan)
      : Base(query), query_(query), plan_(plan) {
    ++plan_.OpenProcessors;
  }
  ~TFaultyProcessor() override { --plan_.OpenProcessors; }

  // Here and below the base is not called once the fault strikes, so a failed move also leaves the
  // position where it was.
  bool Execute() override { return Succeeds() && Base::Execute(); }
  bool ForceRecordCount() override { return Succeeds() && Base::ForceRecordCount(); }
  bool MoveToFirstRecord() override { return Succeeds() && Base::MoveToFirstRecord(); }
  bool MoveBy(unsigned distance) override { return Succeeds() && Base::MoveBy(distance); }
  bool MoveToNextRecord() override {
    // With an unknown count, a false answer is the ordinary sign that the records have ended, so a
    // run cannot tell this fault from the end and is excused. The calls name Base explicitly, as
    // the overrides would count further occasions.
    return Succeeds(Base::GetRecordCount() == kUnknownRecordCount) && Base::MoveBy(1);
  }
  Field GetField(std::u16string_view name) const override {
    return Succeeds() ? Base::GetField(name) : nullptr;
  }
  std::unique_ptr<TKXReportQueryProcessor> GetAsQueryProcessor(Field) const override {
    // The nested processor reads the same records under the same plan, so faults strike at each
    // depth and the nested one is counted as open too.
    return Succeeds() ? std::make_unique<TFaultyProcessor>(query_, plan_) : nullptr;
  }

  int GetRecordCount() const override { return OrThrow(Base::GetRecordCount()); }
  Field GetField(int index) const override { return OrThrow(Base::GetField(index)); }
  TKXReportFieldType GetFieldType(Field f) const override { return OrThrow(Base::GetFieldType(f)); }
  TKXUnicodeString GetAsString(Field f) const override { return OrThrow(Base::GetAsString(f)); }
  std::int64_t GetAsInteger(Field f) const override { return OrThrow(Base::GetAsInteger(f)); }

 private:
  bool Succeeds(bool failure_is_the_end = false) const {
    // Each such call is an occasion for both kinds, failing and throwing, but the plan's kind lets
    // only one of them count.
    return OrThrow(!plan_.Strikes(TFault::kCallFails, failure_is_the_end));
  }
  template <typename T>
  T OrThrow(T result) const {
    plan_.MayThrow(TFault::kCallThrows);
    return result;
  }

  const TFakeQuery& query_;
  TFaultPlan& plan_;
};

/// Every kind of place reads the variable "v", so that without it each has a problem to report.
std::string TemplateWithEveryQuery() {
  TTestReport report;
  // The variable stands in the query texts too, so a missing "v" is a problem before a query even
  // starts.
  KXReportSetRootDataQuery(report.Document, u"root {%v}");
  const auto add_scripts = [](TKXReportScripts& owner) {
    for (const auto script : {kxrsOnStart, kxrsBeforeRecord, kxrsAfterRecord, kxrsOnEnd}) {
      owner.GetScript(script).Add(u"set %s = %v");
    }
  };
  add_scripts(*GetKXReportDocObject(report.Document, false));
  const auto add_table = [&](const TTextGrid& rows) -> TKXReportTableItemInfo& {
    auto& table = report.Data().AddItem(std::make_unique<TKXReportTableItemInfo>());
    FillGrid(table, rows);
    return table;
  };
  // The condition stays open across the tables added below and closes after them, so only the copy
  // for the first record contains them.
  report.AddText(u"{n}{%v}\n{$header}\n{$if n = 1}");

  auto& nested = add_table({"{n}{%v}|{n}", "{n}{%v}|{^:n}{n}{%v}", "{%v}|{n}{%v}"});
  auto& rule = AddRule(nested.RowGenerationRules, u"rule {%v}", 0, 2);
  add_scripts(rule);
  AddRule(rule.SubRules, u"field:n", 1).SkipLeftColCount = 1;
  nested.Cell(2, 1).SetDataQuery(u"cell {%v}");
  auto& scale = nested.BackgroundColorChangers.Add();
  scale.ValueString = u"=n+%v";
  nested.Cell(0, 1).SetColorChangerId(scale.GetId());

  AddRule(add_table({"{n}{%v}|"}).RowGenerationRules, u"copies", 0).CopyColCount = 1;

  // The same table is built once for each way of generating columns, which makes them the third
  // and fourth table of the report.
  for (const auto type : {kxcgtAutoGroup, kxcgtDataQueryCascade}) {
    auto& table = add_table({"|{#}{%v}|<", "|{#}|", "{n}{%v}|{x}{%v}|{sum(x)}", "|{sum(x)}{%v}|"});
    table.CrossTabulation.ColumnGenerationType = type;
    table.CrossTabulation.Column = 1;
    for (const auto* field : {u"a", u"b"}) {
      TKXCrossTabLevel& level = table.CrossTabulation.Levels.Add();
      level.FieldName = field;
      level.DataQuery = u"level {%v}";
    }
    AddRule(table.RowGenerationRules, u"cross", 2).KeyFieldNames = u"n";
  }

  report.AddText(u"{$endif}{'=query(\"function {%v}}\", \"{n}}{%v}}\", \",\")'}");
  // This item has a hint with a field of its own, so hints are among the places that can report a
  // problem.
  report.Data().AddNL(u"{$ifdef a}{a}{$endif}").Strings.Edit().Hint = u"{%v}";
  report.AddText(u"{$footer}\n{n}{%v}");
  // As bytes the template can be loaded afresh before each run.
  return NativeBytes(report.Document);
}

class TFaultyReport : public TTestReport {
 public:
  explicit TFaultyReport(bool count_is_unknown) {
    records_.CountIsUnknown = count_is_unknown;
    Generator.OnCreateQueryProcessor = [this](auto&, std::u16string_view query) {
      Plan.MayThrow(TFault::kEventThrows);
      // Null for "field:" is no fault: it leaves the query to the generator, which gets it from
      // GetAsQueryProcessor. Each other query text receives the same two records.
      return query.starts_with(u"field:") || Plan.Strikes(TFault::kCallFails)
                 ? nullptr
                 : std::make_unique<TFaultyProcessor>(records_, Plan);
    };
    const auto may_throw = [this](auto&&...) { Plan.MayThrow(TFault::kEventThrows); };
    Generator.OnProcessRecord = may_throw;
    Generator.OnRuleFinished = may_throw;
    Generator.OnGetField = may_throw;
    Generator.OnDataQueryProgress = [this](auto&, auto* rule, auto*, auto step, int, int,
                                           bool& proceed) {
      Plan.MayThrow(TFault::kEventThrows);
      // A rule's announcement of its query is not a question.
      proceed = !Plan.Strikes(TFault::kEventStops, rule && step == kxrpsExecutingQuery);
    };
    Generator.OnError = [this](auto&, auto code, auto text, auto*, bool& proceed) {
      Errors.push_back({code, TKXUnicodeString(text)});
      // The error is recorded before the answer is given. With StopOnError set, the plan is not
      // asked, so these errors are no occasions for kEventStops.
      proceed = !StopOnError && !Plan.Strikes(TFault::kEventStops);
    };
    // With v at 0, "{n}{%v}" prints 10 for the record whose n is 1.
    Generator.Variables = {u"v=0"};
  }

  TFaultPlan Plan = {};

  bool GenerateAnew(TFaultPlan plan) {
    Plan = plan;
    Errors.clear();
    // A run turns the template into the report, so the next one needs the template back. Variables
    // are not reset here, and a test can therefore clear them once for all its runs.
    Document.LoadFromBytes(template_, kxdfKXF);
    return Generate();
  }

  /// Runs with the fault at each occasion in turn, and calls `check(result, is_complete)`.
  template <typename Check>
  void ForEachFault(TFault kind, const Check& check) {
    // This run has no fault and only counts: each occasion takes the countdown one below zero.
    ASSERT_TRUE(GenerateAnew({kind}));
    const std::string complete = Text();
    const int occasions = -Plan.Countdown;
    // Guards against a template or hook that no longer gives the faults enough places to strike.
    ASSERT_GT(occasions, 40);
    // The first failing occasion ends the loop, so one defect does not repeat itself for all the
    // later ones.
    for (int n = 1; n <= occasions && !testing::Test::HasFailure(); ++n) {
      SCOPED_TRACE(n);
      const bool result = GenerateAnew({kind, n});
      EXPECT_TRUE(Plan.Struck);
      check(result, Text() == complete);
      ExpectSoundRemains();
    }
    // The same generator must give the full report again after all the broken runs, so no fault
    // may leave a trace in it.
    EXPECT_TRUE(GenerateAnew({kind}));
    EXPECT_EQ(Text(), complete);
  }

 private:
  // Whatever the fault, no processor stays open, the generator is idle, each table keeps a
  // consistent grid, and the half-filled document can be saved and loaded without a change to its
  // text.
  void ExpectSoundRemains() {
    EXPECT_EQ(Plan.OpenProcessors, 0);
    EXPECT_FALSE(Generator.Generating());
    for (int i = 0; i < Data().GetItemCount(); ++i) {
      const auto* table = Data().GetItem(i).As<TKXTableItemInfo>();
      EXPECT_TRUE(!table || IsConsistent(*table));
    }
    TCustomKanthex loaded;
    loaded.LoadFromBytes(NativeBytes(Document), kxdfKXF);
    EXPECT_EQ(ToUtf8(loaded.GetAllText()), Text());
  }

  std::string template_ = TemplateWithEveryQuery();
  TFakeQuery records_ = Records({u"n", u"a", u"b", u"x"}, {{1, u"A", 1, 10}, {2, u"B", 2, 20}});
};

/// The parameter: whether the queries leave their records uncounted.
class Faults : public testing::TestWithParam<bool>, public TFaultyReport {
 protected:
  Faults() : TFaultyReport(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(CountIsUnknown, Faults, testing::Bool());

TEST_P(Faults, WithoutOneEveryQueryGivesItsRecords) {
  EXPECT_TRUE(GenerateAnew({}));
  EXPECT_EQ(Errors, TReportedErrors());
  // In "110" the outer n is 1, the inner n is 1 and v is 0; "120" belongs to the second inner
  // record. The last row holds both records of the cell's own query.
  EXPECT_EQ(Grid(0), (TTextGrid{"10|1", "10|110", "^|120", "20|2", "20|210", "^|220", "0|10\n20"}));
  EXPECT_EQ(Grid(1), TTextGrid{"10|20"});
  // Here 100 and 200 are the sums 10 and 20, each followed by v.
  EXPECT_EQ(Grid(2).back(), "|100||200|");
  EXPECT_EQ(Grid(3).at(3), "20|||0||200|20");
  EXPECT_TRUE(Text().ends_with("10,20\nA\n10,20\nB\n20")) << Text();
}

TEST_P(Faults, ACallThatThrowsSpoilsItsFieldOrEndsTheRun) {
  ForEachFault(TFault::kCallThrows, [&](bool result, bool) {
    // A run may survive a throwing call only by giving up a single field value. Either way there
    // is exactly one error.
    EXPECT_EQ(ErrorCodes(), TErrorCodes{result ? kxrgeFieldInvalidValue : kxrgeInternalError});
  });
}

TEST_P(Faults, ACallThatFailsIsReportedIfAnythingIsMissing) {
  for (const bool stop : {false, true}) {
    StopOnError = stop;
    ForEachFault(TFault::kCallFails, [&](bool result, bool is_complete) {
      // An incomplete report must not pass in silence, unless the fault looked like the end of the
      // records.
      EXPECT_TRUE(is_complete || Plan.Excused || !Errors.empty()) << Text();
      EXPECT_EQ(result, !stop || Errors.empty()) << testing::PrintToString(Errors);
    });
  }
}

TEST_P(Faults, AnEventThatThrowsEndsTheRun) {
  ForEachFault(TFault::kEventThrows, [&](bool result, bool) {
    EXPECT_FALSE(result);
    EXPECT_EQ(Errors, (TReportedErrors{{kxrgeInternalError, u"Fault"}}));
  });
}

TEST_P(Faults, NoStopIsLost) {
  // Without "v" each place that reads it raises an error, and each error is one more question that
  // the handler can answer with a stop.
  Generator.Variables.Clear();
  ForEachFault(TFault::kEventStops, [&](bool result, bool is_complete) {
    // A run may succeed after a stop only if the stop met a rule's announcement and nothing is
    // missing from the text.
    EXPECT_TRUE(!result || (Plan.Excused && is_complete));
  });
}

}  // namespace
}  // namespace quillmark
