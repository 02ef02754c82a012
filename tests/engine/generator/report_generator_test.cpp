/*
 * Tests the generator as a whole: its settings, its events, how exceptions end a run, and runs in
 * a thread. Execute starts a run, and with true it does so in a thread, whose end reaches the
 * caller through Wait, the destructor or a Qt event loop. OnGenerated is called at that point in
 * the caller's thread, and GeneratorRun collects the results it is given.
 */
#include <QCoreApplication>
#include <QThread>

#include "quillmark/platform/controls/document_editor.h"
#include "tests/engine/generator/field_cases.h"

namespace quillmark {
namespace {

TEST(Generator, ReadsValuesAsTrueOrFalse) {
  TKXReportGenerator generator;
  generator.Texts.TrueText = u"0";
  generator.Texts.FalseText = u"Nein";
  // A text that reads as a number is judged as one before the two texts are compared, so "0" is
  // false although TrueText is "0". The texts match in any case, and what fits neither gives no
  // answer.
  const std::pair<Variant, std::optional<bool>> kCases[] = {
      {Null, false},  {true, true},   {-1, true},         {1e-9, false},
      {1e-7, true},   {u"YES", true}, {u"NEIN", false},   {u"0", false},
      {u"maybe", {}}, {u"", {}},      {TDateTime{1}, {}},
  };
  for (const auto& [value, truth] : kCases) {
    EXPECT_EQ(generator.EvaluateVariant(value), truth) << ToUtf8(value.ToString());
  }
}

TEST(Generator, StoresItsSettings) {
  TKXReportGenerator original;
  original.SetLanguage(u"German");
  // The failed call must leave German in force, as the copy shows below.
  EXPECT_THROW(original.SetLanguage(u"Klingon"), Exception);
  original.Texts.TrueText = u"ja";
  original.Variables = {u"a=1"};
  original.ErrorColor = 0x80112233;
  original.SynchronizedEvents[kxrgeOnError] = false;

  TKXReportGenerator copy;
  LoadProperties(copy, SaveProperties(original));
  EXPECT_EQ(copy.Language(), u"German");
  EXPECT_EQ(copy.Texts.TrueText, u"ja");
  EXPECT_EQ(copy.Variables, original.Variables);
  EXPECT_EQ(copy.ErrorColor, original.ErrorColor);
  EXPECT_EQ(copy.SynchronizedEvents, original.SynchronizedEvents);
}

TEST(Generator, LeavesAnEditorNothingToUndo) {
  TCustomKanthexEdit editor;
  editor.SetUndoLimit(5);
  KXReportSetPageBreaksBetweenCopies(editor, true, true);
  editor.KXData().AddNL(u"{X}");
  TKXReportGenerator generator;
  std::vector<int> limits;
  generator.OnError = [&](auto&, auto code, auto&&...) {
    limits.push_back(editor.UndoLimit());
    if (code != kxrgeInternalError) throw EKanthexError("Enough");
  };
  EXPECT_FALSE(generator.Execute(editor));
  EXPECT_FALSE(editor.Undo());
  // The limit is lifted while the template is filled. The exception from the handler ends the run,
  // and the editor has its limit of 5 back before the internal error is reported.
  EXPECT_EQ(limits, (std::vector{TKXUndoList::kUnlimited, 5}));
}

class GeneratorRun : public testing::Test, public TSampleReport {
 protected:
  GeneratorRun() {
    Generator.OnGenerated = [this](TCustomKXReportGenerator& sender, bool result) {
      EXPECT_EQ(std::this_thread::get_id(), main_thread_);
      EXPECT_FALSE(sender.Execute(Document));
      results_.push_back(result);
    };
  }

  bool InMainThread() const { return std::this_thread::get_id() == main_thread_; }

  void GenerateInThread() {
    EXPECT_TRUE(Generator.Execute(Document, true));
    // Refused however fast the thread is, because a run counts as going on until its end has been
    // handed over in Wait.
    EXPECT_FALSE(Generator.Execute(Document, true));
    Generator.Wait();
    EXPECT_FALSE(Generator.Generating());
  }

  std::thread::id main_thread_ = std::this_thread::get_id();
  std::vector<bool> results_;
};

TEST_F(GeneratorRun, AnExceptionEndsItWithOneReport) {
  Generator.OnGetField = [](auto&&...) { throw EKanthexError("Lost the connection"); };
  AddText(u"{=1}{Name}{=2}");
  EXPECT_FALSE(Generate());
  EXPECT_EQ(Errors, (TReportedErrors{{kxrgeInternalError, u"Lost the connection"}}));
  // The second run starts from what the first left behind. {=1} was filled and {Name} already
  // taken out, so no field is asked for and only {=2} remains.
  EXPECT_TRUE(Generate());
  EXPECT_EQ(Text(), "12");
  EXPECT_EQ(results_, (std::vector{false, true}));
}

TEST_F(GeneratorRun, AnExceptionFromOnErrorIsNotTakenForBadData) {
  TErrorCodes codes;
  Generator.OnError = [&](auto&, auto code, auto, auto*, bool&) {
    codes.push_back(code);
    throw std::runtime_error("Enough");
  };
  AddText(u"{N date}");
  EXPECT_THROW(Generate(), std::runtime_error);
  // The handler is called again for its own exception and throws once more. In a run without a
  // thread, that second exception reaches the caller of Generate.
  EXPECT_EQ(codes, (TErrorCodes{kxrgeInvalidTypeCast, kxrgeInternalError}));
  EXPECT_FALSE(Generator.Generating());
}

TEST_F(GeneratorRun, InAThreadHandsOverOnlyTheSynchronizedEvents) {
  // The capture copies the previous handler before the assignment replaces it, so the new one can
  // pass the call on.
  Generator.OnCreateQueryProcessor = [&, create = Generator.OnCreateQueryProcessor](
                                         auto& sender, std::u16string_view query) {
    EXPECT_FALSE(InMainThread());
    return create(sender, query);
  };
  for (const bool synchronized : {true, false}) {
    Generator.SynchronizedEvents[kxrgeOnError] = synchronized;
    Generator.SynchronizedEvents[kxrgeOnDataQueryProgress] = synchronized;
    Generator.OnDataQueryProgress = [&](auto&&...) { EXPECT_EQ(InMainThread(), synchronized); };
    Generator.OnProcessRecord = [&](auto&&...) { EXPECT_FALSE(InMainThread()); };
    Generator.OnGetField = [&](auto&&...) { EXPECT_FALSE(InMainThread()); };
    Generator.OnError = [&](auto&, auto, auto, auto*, bool& proceed) {
      EXPECT_EQ(InMainThread(), synchronized);
      proceed = false;
    };
    // Each pass needs the template again, since the run before has filled it. The error at {)}
    // stops the run, which leaves the second {Name} as it is.
    Data().SetText(u"{Name}{)}{Name}");
    GenerateInThread();
    EXPECT_EQ(Text(), "Ann–{Name}");
  }
  EXPECT_EQ(results_, (std::vector{false, false}));
}

TEST_F(GeneratorRun, NoExceptionLeavesTheThread) {
  Generator.OnProcessRecord = [](auto&&...) { throw 42; };
  GenerateInThread();
  EXPECT_EQ(ErrorCodes(), TErrorCodes{kxrgeInternalError});
  Generator.OnError = [](auto&&...) { throw std::runtime_error("Again"); };
  GenerateInThread();
  EXPECT_EQ(results_, (std::vector{false, false}));

  Generator.OnGenerated = [](auto&&...) { throw std::runtime_error("And again"); };
  EXPECT_TRUE(Generator.Execute(Document, true));
  // OnGenerated runs inside Wait, so its exception goes to the caller, unlike those thrown in the
  // thread. The run must be over all the same.
  EXPECT_THROW(Generator.Wait(), std::runtime_error);
  EXPECT_FALSE(Generator.Generating());
}

TEST_F(GeneratorRun, InAThreadEndsThroughAQtEventLoop) {
  // QCoreApplication keeps a reference to argc, so the variable is declared first and outlives it.
  int argc = 0;
  std::optional<QCoreApplication> application;
  if (!QCoreApplication::instance()) application.emplace(argc, nullptr);
  if (QCoreApplication::instance()->thread() != QThread::currentThread()) {
    GTEST_SKIP() << "An earlier test has made the application object in a thread of its own";
  }
  Generator.OnGenerated = [](auto&, bool result) { QCoreApplication::exit(result ? 7 : 1); };
  AddText(u"{Name}{)}");
  EXPECT_TRUE(Generator.Execute(Document, true));
  EXPECT_EQ(QCoreApplication::exec(), 7);
  EXPECT_FALSE(Generator.Generating());
  EXPECT_EQ(ErrorCodes(), TErrorCodes{kxrgeFuncParenthesisExpected});
  EXPECT_EQ(Text(), "Ann–");
}

TEST(GeneratorThread, IsWaitedForByTheDestructor) {
  TCustomKanthex document;
  document.KXData().AddNL(u"{=1+1}{X}");
  int errors = 0;
  {
    TKXReportGenerator generator;
    generator.OnError = [&](auto&&...) { ++errors; };
    // The destructor also calls this handler and has to hold the exception back, as one that
    // leaves a destructor ends the program.
    generator.OnGenerated = [](auto&&...) { throw 42; };
    generator.Execute(document, true);
  }
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(document.GetAllText().starts_with(u"2"));
}

TEST(GeneratorThread, IsWaitedForWithoutDelay) {
  // Wait sleeps at most 300 ms, but must wake as soon as the run ends.
  constexpr int kRuns = 20;
  TCustomKanthex document;
  document.KXData().AddNL(u"{=1+1}");
  TKXReportGenerator generator;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRuns; ++i) {
    EXPECT_TRUE(generator.Execute(document, true));
    generator.Wait();
  }
  // Sleeping the full 300 ms in each of the 20 runs would take 6 seconds; the limit is 3.
  EXPECT_LT(std::chrono::steady_clock::now() - start, kRuns * std::chrono::milliseconds(150));
}

TEST(GeneratorThread, MayDestroyItsGeneratorInOnGenerated) {
  TCustomKanthex document;
  auto generator = std::make_unique<TKXReportGenerator>();
  // The generator is gone when the handler returns, so Wait must not touch any of its members
  // after the call.
  generator->OnGenerated = [&](auto&&...) { generator.reset(); };
  generator->Execute(document, true);
  generator->Wait();
  EXPECT_EQ(generator, nullptr);
}

TEST(GeneratorThread, TwoAtOnceGiveWhatOneDoes) {
  TSampleReport reports[3];
  for (TSampleReport& report : reports) {
    auto& rows = report.Queries[u"record"].Rows;
    rows.resize(100, std::vector(rows[0]));
    report.AddText(u"{Name uppercase} {Price \"[red]0.00\"} {When} {Memo} {Photo} {X}");
    report.AddText(u"{$set %n = recno(0)}{$if %n > 50}{=query(\"letters\",\"{L}}\",%n)}{$endif}");
  }
  EXPECT_TRUE(reports[0].Generator.Execute(reports[0].Document, true));
  EXPECT_TRUE(reports[1].Generator.Execute(reports[1].Document, true));
  reports[1].Generator.Wait();
  reports[0].Generator.Wait();
  EXPECT_TRUE(reports[2].Generate());
  for (const TSampleReport& report : reports) {
    EXPECT_EQ(report.Text(), reports[2].Text());
    // {X} fails once in each of the 100 records, so a lost or doubled report would show here even
    // if the texts agree.
    EXPECT_EQ(report.Errors.size(), 100U);
  }
}

}  // namespace
}  // namespace quillmark
