/*
 * Evaluates expression fields that call back into the running report for variables, fields, record
 * numbers and nested queries. Each test runs a new sample report, whose root query has one record,
 * and compares the text and the errors. Failures inside an expression arrive as one general error
 * whose calculator object holds the cause, while endless nesting and oversized results end the
 * whole run.
 */
#include "quillmark/engine/expression/calculator.h"
#include "quillmark/platform/runtime/limits.h"
#include "tests/engine/generator/field_cases.h"

namespace quillmark {
namespace {

TEST(RunFunctions, GiveTheirValues) {
  // In the case with recno, level 0 is the letter's record and level 1 the root's, so the first
  // letter gives 1, 1 and twice the root's N of 90: "119090". A null field counts as undefined, an
  // empty text as defined.
  const TFieldCase kCases[] = {
      {u"{=defined(Nothing)} {=Defined(Blank)}", "false true"},
      {u"{=%City+Name}", "OsloAnn"},
      {u"{=spellnumber(21,\"en\",\"$\")}", "twenty-one"},
      {u"{=spellcurrency(2,\"en\",\"usd\",\"0\")}", "two dollars"},
      {u"{=char(65)}", "A"},
      {u"{'=query(\"letters\", \"{L}}\", \", \")'}", "A, B, C"},
      {u"{=query(\"letters\",\"{=recno(0)}}{=recno(1)}}{^:N}}{:N}}\",\"/\")}",
       "119090/219090/319090"},
      {u"[{=query(\"none\",\"{L}}\",\",\")}{=query(\"\",\"x\",\",\")}]", "[]"},
  };
  ExpectReports(kCases);
}

TEST(RunFunctions, TellWhyTheyFail) {
  const std::pair<std::u16string_view, TKXReportGeneratorError> kCases[] = {
      {u"{=%x}", kxrgeVariableUnknown},
      {u"{=[#]}", kxrgeCrossTabWrongContext},
      {u"{=X}", kxrgeFieldUnknown},
      {u"{=[Orders:N]}", kxrgeFieldUnknownRule},
      {u"{=recno(1)}", kxrgeFuncBadParam},
      {u"{=recno(-1)}", kxrgeFuncBadParam},
      {u"{=recno(0.5)}", kxrgeFuncBadParam},
      {u"{=spellnumber(Name,\"\",\"\")}", kxrgeFuncBadParam},
      {u"{=spellnumber(1e30,\"\",\"\")}", kxrgeFuncBadParam},
      {u"{=sum(\"N\")}", kxrgeFuncBadParam},
      {u"{=query(\"unknown\",\"\",\"\")}", kxrgeNoQueryProcessor},
      {u"{=query(\"failing\",\"\",\"\")}", kxrgeQueryExecution},
  };
  for (const auto& [text, cause] : kCases) {
    TSampleReport report;
    TErrorCodes causes;
    report.Generator.OnError = [&](auto&, auto code, auto, const TObject* object, bool&) {
      EXPECT_EQ(code, kxrExpressionEvaluationError);
      // The code passed to the handler is the same for each case; only the calculator tells which
      // identifier or call went wrong.
      causes.push_back(dynamic_cast<const TKXExpressionCalculator&>(*object).IdentifierErrorCode());
    };
    report.AddText(text);
    EXPECT_TRUE(report.Generate());
    EXPECT_EQ(causes, TErrorCodes{cause}) << ToUtf8(text);
  }
}

TEST(QueryFunction, ThatReachesItselfEndsTheRun) {
  TSampleReport report;
  // The variable holds a template that runs a query with the same variable as its template, so the
  // nesting has no end of its own.
  report.Generator.Variables = {u"t={=query(\"letters\",%t,\"\")}"};
  report.AddText(u"a{=query(\"letters\",%t,\"\")}b");
  EXPECT_FALSE(report.Generate());
  EXPECT_EQ(report.ErrorCodes(), TErrorCodes{kxrgeInternalError});
  EXPECT_EQ(report.Text(), "ab");
}

TEST(QueryFunction, WithTooLongAResultEndsTheRun) {
  TSampleReport report;
  // The nested template is empty, so the result consists of separators only. Each is a third of
  // the limit: three still fit, a fourth goes beyond it.
  report.Generator.Variables = {u"s=" + TKXUnicodeString(kMaxExpressionCharacters / 3, u'-')};
  report.AddText(u"{=query(\"calendar:week\",\"\",%s)}");
  EXPECT_FALSE(report.Generate());
  EXPECT_EQ(report.ErrorCodes(), TErrorCodes{kxrgeInternalError});
}

TEST(QueryFunction, ReportsMissingRecords) {
  TSampleReport report;
  report.Queries[u"letters"].MissingRecords = 1;
  report.AddText(u"{=query(\"letters\",\"{L}}\",\"\")}");
  EXPECT_TRUE(report.Generate());
  // The letters that were read still make up the value; the shortage appears only among the
  // errors.
  EXPECT_EQ(report.Text(), "ABC");
  EXPECT_EQ(report.Errors, (TReportedErrors{{kxrgeQueryExecution, u"letters"}}));
}

TEST(QueryFunction, PassesAStopOn) {
  TSampleReport report;
  report.Generator.OnDataQueryProgress = [](auto&, auto*, auto*, auto, int level, int,
                                            bool& proceed) { proceed = level < 2; };
  report.AddText(u"{=query(\"letters\",\"{L}}\",\"\")}{N}");
  EXPECT_FALSE(report.Generate());
  EXPECT_EQ(report.Text(), "{Error in expression}{N}");
}

}  // namespace
}  // namespace quillmark
