/*
 * Runs reports with a root query and checks what is repeated for each record, in which order
 * scripts, events, footer and header come, and what a stop or a failing query leaves behind. Most
 * tests share one report whose query gives the records A, B and C. A test first alters the query,
 * the handlers or the settings and adds the template text, then calls Generate, which fills the
 * document in place, and at last compares text, errors or logged events.
 */
#include "tests/engine/generator/field_cases.h"

namespace quillmark {
namespace {

class TLettersReport : public TTestReport {
 public:
  TLettersReport() { KXReportSetRootDataQuery(Document, u"letters"); }

  // Refers to the entry in Queries itself, so a test that changes Letters changes what the next
  // run reads.
  TFakeQuery& Letters =
      Queries[u"letters"] = {.Columns = {{u"L"}}, .Rows = {{u"A"}, {u"B"}, {u"C"}}};
};

class RootQuery : public testing::Test, public TLettersReport {
 protected:
  /// The reports so far, as "step level percent" with a letter for the step.
  std::vector<std::string>& WatchProgress() {
    // The handler leaves the bool alone, so watching does not stop a run. The step's number picks
    // its letter: step 1 at level 1 and 33 percent is logged as "A1 33".
    Generator.OnDataQueryProgress = [this](auto&, auto*, auto*, TKXReportProgressStep step,
                                           int level, int percent, bool&) {
      progress_.push_back("EAF"[step] + std::to_string(level) + ' ' + std::to_string(percent));
    };
    // A reference, so that a test can take it before Generate and see the later entries through
    // it.
    return progress_;
  }

 private:
  std::vector<std::string> progress_;
};

TEST(RepeatedPart, LiesBetweenTheMarkers) {
  // Without markers the whole text is repeated. Header and footer are filled with the last record
  // current, hence "hC" and "fC". In the last two cases a condition empties some copies: the page
  // break moves to the copy's next paragraph, and the copy for B keeps its break even when nothing
  // stands before it.
  const TFieldCase kCases[] = {
      {u"{L}\n{=recno(0)}", "A\n1\n=B\n2\n=C\n3"},
      {u"h{L}\n{$HEADER} ignored\n{L}\n{$footer}\nf{L}", "hC\nA\n=B\n=C\nfC"},
      {u"{$header}\n{L}\n{$footer}", "A\n=B\n=C"},
      {u"h\n{$header}\n{$footer}\nf", "h\nf"},
      {u"{$if L<>\"B\"}{L}{$endif}\n.", "A\n.\n=.\n=C\n."},
      {u"{$if L=\"B\"}{L}{$endif}", "=B"},
  };
  for (const auto& [text, expected, errors] : kCases) {
    for (const bool count_is_unknown : {false, true}) {
      TLettersReport report;
      report.Letters.CountIsUnknown = count_is_unknown;
      // The breaks make the start of each later copy visible as "=" in the output of Items.
      KXReportSetPageBreaksBetweenCopies(report.Document, true);
      report.AddText(text);
      EXPECT_TRUE(report.Generate());
      EXPECT_EQ(Items(report.Data()), expected);
      EXPECT_EQ(report.Errors, errors);
    }
  }
}

TEST_F(RootQuery, AMarkerMustBeAloneInItsParagraph) {
  // One record makes one copy, so the unknown command is expected just once.
  Letters.Rows.resize(1);
  AddText(u"{$header}\t");
  EXPECT_TRUE(Generate());
  EXPECT_EQ(ErrorCodes(), TErrorCodes{kxrgeCommandUnknown});
}

TEST_F(RootQuery, WithoutRecordsLeavesHeaderAndFooter) {
  Letters.Rows.clear();
  AddText(u"{=1}\n{$header}\n{L}\n{$footer}\n{=2}");
  EXPECT_TRUE(Generate());
  EXPECT_EQ(Text(), "1\n2");
}

TEST_F(RootQuery, HeaderAndFooterCanReadTheLastDayOfACalendar) {
  // February 2024 has 29 days. The header shows 29 too, not 1, since it is filled after the
  // records have been read.
  KXReportSetRootDataQuery(Document, u"Calendar:days of month 2 of 2024");
  AddText(u"{Day}\n{$header}\n{$footer}\n{Day}");
  EXPECT_TRUE(Generate());
  EXPECT_EQ(Errors, TReportedErrors());
  EXPECT_EQ(Text(), "29\n29");
}

TEST_F(RootQuery, ScriptsAndEventsComeInOrder) {
  KXReportSetScriptAsString(Document, kxrsOnStart, u"set %log = \"(\"");
  KXReportSetScriptAsString(Document, kxrsBeforeRecord, u"set %log to %log + L");
  KXReportSetScriptAsString(Document, kxrsAfterRecord, u"set %log to %log + \",\"");
  KXReportSetScriptAsString(Document, kxrsOnEnd, u"set %log to %log + \")\"");
  Generator.OnProcessRecord = [](TCustomKXReportGenerator& sender, auto query, auto*, auto*,
                                 auto& session, int rec_no, auto&) {
    EXPECT_EQ(query, u"letters");
    // For record A the log grows from "(" to "(A" by the script before the record, and to "(A0"
    // here; the copy then prints it, and the script after the record adds the comma.
    sender.Variables.SetValue(u"log", *session.GetVariableValue(u"log") + IntToStr(rec_no));
  };
  AddText(
      u"{$set %log to %log + \"h\"}\n{$header}\n{%log}\n{$footer}\n{$set %log to %log + \"f\"}");
  EXPECT_TRUE(Generate());
  EXPECT_EQ(Text(), "\n(A0\n(A0,B1\n(A0,B1,C2\n");
  // The footer's "f" precedes the header's "h": both are filled after the last record, from the
  // bottom up, and before the OnEnd script closes the bracket.
  EXPECT_EQ(Generator.Variables.Value(u"log"), u"(A0,B1,C2,fh)");
}

TEST_F(RootQuery, ReportsGrowingPercentages) {
  const auto& progress = WatchProgress();
  EXPECT_TRUE(Generate());
  // The percentages are 0, 1 and 2 of 3 records, rounded down, so even the closing report says 66
  // and not 100.
  EXPECT_EQ(progress, (std::vector<std::string>{"E1 0", "A1 0", "A1 0", "A1 33", "F1 66"}));
}

TEST_F(RootQuery, ReportsNowAndThenWithoutACount) {
  const auto& progress = WatchProgress();
  Letters = {.Rows = std::vector<std::vector<Variant>>(2002), .CountIsUnknown = true};
  EXPECT_TRUE(Generate());
  // Without a count the percentage is -1, and 2002 records bring only two reports of step A, far
  // fewer than one for each record.
  EXPECT_EQ(progress, (std::vector<std::string>{"E1 0", "A1 -1", "A1 -1", "F1 0"}));
}

TEST(RootQueryStops, AreNeverASuccess) {
  // Five progress reports, and a problem in each copy, in the footer and in the header. Only a stop
  // before the first copy or within one loses header, footer and the OnEnd script.
  const char* const kTextByStop[] = {
      "{)}h\n{$header}\n{)}{L}\n{$footer}\n{)}f",
      "{)}{L}",
      "–{L}",
      "–A\n–{L}",
      "–h\n–A\n–B\n–f end",
      "–A\n–B\n–{L}",
      "–h\n–A\n–B\n–C\n–f end",
      "–h\n–A\n–B\n–C\n–f end",
      "–h\n–A\n–B\n–C\n–f end",
      "–h\n–A\n–B\n–C\n–f end",
      "–h\n–A\n–B\n–C\n–f end",
  };
  for (int stop_at = 1; stop_at <= 11; ++stop_at) {
    TLettersReport report;
    KXReportSetScriptAsString(report.Document, kxrsOnEnd, u"set %end = \" end\"");
    // Both handlers share this counter, so it numbers progress reports and errors in the one order
    // in which they occur. Stopping at event 5 falls between copies: A and B stay, and footer,
    // header and OnEnd still follow. Event 6 falls within the third copy, which keeps its unfilled
    // {L} while the rest is lost.
    int events = 0;
    report.Generator.OnDataQueryProgress = [&](auto&, auto*, auto*, auto, int, int, bool& proceed) {
      proceed = ++events != stop_at;
    };
    report.Generator.OnError = [&](auto&, auto, auto, auto*, bool& proceed) {
      proceed = ++events != stop_at;
    };
    report.AddText(u"{)}h\n{$header}\n{)}{L}\n{$footer}\n{)}f");
    // There are ten events, so number 11 never comes and that run alone succeeds. From event 7 on
    // the text is complete, yet the result must still be false.
    EXPECT_EQ(report.Generate(), stop_at == 11) << stop_at;
    EXPECT_EQ(report.Text() + ToUtf8(report.Generator.Variables.Value(u"end")),
              kTextByStop[stop_at - 1]);
  }
}

TEST_F(RootQuery, MissingRecordsAreReported) {
  Letters.MissingRecords = 2;
  AddText(u"{L}");
  // Missing records are an error to report, but they neither fail the run nor take away the
  // records that did arrive.
  EXPECT_TRUE(Generate());
  EXPECT_EQ(Text(), "A\nB\nC");
  EXPECT_EQ(Errors, (TReportedErrors{{kxrgeQueryExecution, u"letters"}}));
}

TEST_F(RootQuery, ThatCannotRunLeavesTheTemplate) {
  AddText(u"{=1}");
  Letters.ExecuteFails = true;
  EXPECT_TRUE(Generate());
  StopOnError = true;
  // Fields in the query's own text are filled first, which is why the error below names q1. Errors
  // gathers the problems of both runs.
  KXReportSetRootDataQuery(Document, u"q{=1}");
  EXPECT_FALSE(Generate());
  EXPECT_EQ(Errors,
            (TReportedErrors{{kxrgeQueryExecution, u"letters"}, {kxrgeNoQueryProcessor, u"q1"}}));
  EXPECT_EQ(Text(), "{=1}");
}

TEST_F(RootQuery, IsIgnoredByARunOnACell) {
  TKXTableItemInfo& table = AddTable({{u"{=1}", u"{=2}"}});
  EXPECT_TRUE(Generator.Execute(table.Cell(0, 1)));
  EXPECT_EQ(Grid(), TTextGrid{"{=1}|2"});
  EXPECT_TRUE(AskedQueries.empty());
}

// Notes each text it is asked for and gives no processor, so each query that reaches it also ends
// in an error.
class TRecordingProvider final : public TKXReportDataProvider {
 public:
  std::vector<std::string> Asked;

  std::unique_ptr<TKXReportQueryProcessor> CreateQueryProcessor(std::u16string_view text) override {
    Asked.push_back(ToUtf8(text));
    return nullptr;
  }
};

TEST_F(RootQuery, GoesToTheProviderUnlessTheEventOrAPrefixClaimsIt) {
  auto provider = std::make_unique<TRecordingProvider>();
  Generator.DataProvider = provider.get();
  // The fixture answers "letters" itself. A space keeps "select a" from counting as a prefix, so
  // that text goes on whole; an empty prefix loses its colon; "my_prefix-" is a prefix of its own
  // and never gets to the provider.
  for (const auto* query : {u"letters", u"select a:b", u":abc", u"my_prefix-:x", u"plain"}) {
    KXReportSetRootDataQuery(Document, query);
    Generate();
  }
  EXPECT_EQ(provider->Asked, (std::vector<std::string>{"select a:b", "abc", "plain"}));
  // The generator still has this provider set when it is destroyed. The next run has to report a
  // missing processor, the fifth such error after the four from the loop.
  provider.reset();
  Generate();
  EXPECT_EQ(ErrorCodes(), TErrorCodes(5, kxrgeNoQueryProcessor));
}

TEST_F(RootQuery, AFieldMayHoldTheRecordsOfAnotherQuery) {
  Letters.Rows.resize(2);
  Letters.Nested = [](const Variant& value) {
    return TFakeQuery{.Columns = {{u"V"}}, .Rows = {{value}, {u"+"}}};
  };
  // Inside the quoted template "}}" stands for one closing brace. For record A the nested records
  // are A and "+", joined without a separator to "A+". The unknown field X in the footer gives two
  // errors, its own and the expression's.
  AddText(u"{=query(\"Field:L\",\"{V}}\",\"\")}\n{$footer}\n{=query(\"field:X\",\"\",\"\")}");
  EXPECT_TRUE(Generate());
  EXPECT_EQ(Text(), "A+\nB+\n{Error in expression}");
  EXPECT_EQ(ErrorCodes(), (TErrorCodes{kxrgeFieldUnknown, kxrExpressionEvaluationError}));
}

}  // namespace
}  // namespace quillmark
