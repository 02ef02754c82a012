/*
 * Runs small scripts as a report's start script and reads what they leave in the variable r.
 * RunScript splits the script into lines, gives r an empty value, adds a field that shows r, and
 * generates, so the report's text is the script's result. StopOnError has to be set before that
 * call, which also expects the run to fail if it is on.
 */
#include "tests/engine/generator/field_cases.h"

namespace quillmark {
namespace {

/// Runs the lines between the semicolons; "+a" stands for a line that appends "a" to the result.
std::string RunScript(TTestReport& report, std::u16string_view script) {
  TStringList lines;
  lines.SetText(ReplaceAll(script, u";", u"\n"));
  for (int i = 0; i < lines.Count(); ++i) {
    if (lines[i].starts_with(u'+')) lines.Put(i, u"set %r to %r + \"" + lines[i].substr(1) + u'"');
  }
  KXReportSetScript(report.Document, kxrsOnStart, &lines);
  // The '+' lines use 'to', which fails for a variable that does not exist, so r has to be there
  // from the start.
  report.Generator.Variables = {u"r="};
  report.AddText(u"{%r}");
  EXPECT_EQ(report.Generate(), !report.StopOnError);
  return report.Text();
}

TEST(Scripts, RunUntilALineFails) {
  // A failing line ends the script but keeps what ran before it: '+a;endif;+b' gives 'a'. An 'if'
  // that is not closed fails before its branch runs, so ' if 1 ;+a;if 1;endif' gives nothing.
  const TFieldCase kCases[] = {
      {u"+a;;// set %r = 1;listreset;anything;+b", "ab"},
      {u"SET %x = 1;$set %r = %x", "1"},
      {u"if 1;+a;endif;if 0;+b;endif;+c", "ac"},
      {u"IF 1;$if 0;+a;else;+b;$endif;+c;Else;if 1;+d;endif;EndIf;+e", "bce"},
      {u"if 0;if 1;+a;else;+b;endif;$else;+c;endif", "c"},
      {u"if 1;+a;else;+b;else;+c;endif", "a"},
      {u"if 0;+a;else;+b;else x;+c;endif", "b", {{kxrgeCommandUnmatched, u"x"}}},
      {u"+a;endif;+b", "a", {{kxrgeCommandUnmatched, u""}}},
      {u" if 1 ;+a;if 1;endif", "", {{kxrgeCommandUnmatched, u"if 1"}}},
      {u"if 1/0;+a;endif", "", {{kxrExpressionEvaluationError, u"if 1/0"}}},
      {u"if \"maybe\";+a;endif", "", {{kxrgeCommandWrongParamValue, u"\"maybe\""}}},
      {u"+a;set %x to 1;+b", "a", {{kxrgeVariableUnknown, u"x"}}},
  };
  for (const auto& [script, result, errors] : kCases) {
    SCOPED_TRACE(ToUtf8(script));
    TTestReport report;
    EXPECT_EQ(RunScript(report, script), result);
    EXPECT_EQ(report.Errors, errors);
  }
}

TEST(Scripts, AStopEndsTheRun) {
  TTestReport report;
  report.StopOnError = true;
  // The field is still unfilled, because the start script fails before the text is processed.
  EXPECT_EQ(RunScript(report, u"endif"), "{%r}");
}

TEST(Scripts, NestWithoutLimit) {
  TKXUnicodeString script;
  for (int i = 0; i < 50'000; ++i) script += u"if 1;";
  script += u"+a;";
  for (int i = 0; i < 50'000; ++i) script += u"endif;";
  TTestReport report;
  EXPECT_EQ(RunScript(report, script), "a");
}

}  // namespace
}  // namespace quillmark
