/*
 * Fills small templates and compares the text and the reported errors with the expected ones.
 * ExpectReports works through the tables, whose rows hold a template, its result and any errors
 * with their text. Where a result shows items, a bar separates neighbours and angle brackets
 * enclose colored text, so it also tells where a value has split the text. Other tests set up a
 * TSampleReport themselves, for templates in strings, loaded links, events or a text built in a
 * loop.
 */
#include "quillmark/engine/core/field_object.h"
#include "quillmark/engine/core/plugin_manager.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/scope_exit.h"
#include "tests/engine/generator/field_cases.h"

namespace quillmark {
namespace {

// A doubled opening brace gives one brace, and pairs are taken from the left: in {{{Name} the
// first two are text and the third opens the field, hence {Ann. Inside a field the closing brace
// is the one to double, so {x}}y} asks for x}y. Outside a field a closing brace is plain text, and
// an opening brace without a partner stays.
TEST(Fields, BracesAndHeadWords) {
  const TFieldCase kCases[] = {
      {u"Dear {Name}, {name}{NAME}!", "Dear Ann, AnnAnn!"},
      {u"a {{b}} c", "a {b}} c"},
      {u"{{{Name}", "{Ann"},
      {u"{x}}y}", "brace"},
      {u"{Name} Total: {sum", "Ann Total: {sum"},
      {u"abc{", "abc{"},
      {u"{'it''s a name' text}", "quoted"},
      {u"{  Name}", "Ann"},
      {u"{:Name}", "Ann"},
      {u"[{Nothing}{Blank}]", "[]"},
      {u"{'%City' int}", "Oslo"},
      {u"{=N+1} {'=N * 2' float \"0.0\"}", "91 180.0"},
      {u"[{=Nothing}]", "[]"},
  };
  ExpectReports(kCases);
}

// N is 90 and Price 1234.5. The int type rounds halves to the even number (2.5 gives 2, 3.5 gives
// 4), while a format rounds them away from zero, so Price with #,##0 shows 1235 in digits. The
// date type clears the time to 00:00; the time type clears the milliseconds and the date, which
// then reads 1899. A negative number that rounds to zero takes the format's first section, without
// color or minus sign.
TEST(Fields, ValuesAreShownAsTheTypeAskedFor) {
  const TFieldCase kCases[] = {
      {u"{Price} {Price \"#,##0.00\"} {Price \"[fmt,.]#,##0.00\"}", "1234.5 1,234.50 1.234,50"},
      {u"{=1234.5 float \"[fmt😀]0.00\"} {Price \"[fmt·😀]#,##0\"}", "1234😀50 1😀235"},
      {u"{=2.5 int} {=3.5 INT} {Price text}", "2 4 1234.5"},
      {u"{=0.0000001 bool} {=0.000000001 bool}", "true false"},
      {u"{N \"ROMAN\"} {N float \"0.00\"} {N bool}", "XC 90.00 true"},
      {u"{N minutes \"h:nn\"} {N seconds \"n:ss\"} {=1439 minutes}", "1:30 1:30 23:59:00"},
      {u"{Paid} {Paid \"yes;no\"} {Paid int} {Paid float \"0.0\"}", "true yes 1 1.0"},
      {u"{Digits int \"decimal4\"} {Digits float \"0.0\"} {=\"YES\" bool}", "0012 12.0 true"},
      {u"{Digits \"0-0;0;_\"} {N text \"(00);0;_\"}", "1-2 (90)"},
      {u"{When} {When date} {When time}", "1925-03-04 05:06:07 1925-03-04 05:06:07"},
      {u"{When date \"yyyy hh:nn\"}", "1925 00:00"},
      {u"{When time \"yyyy hh:nn:ss.zzz\"}", "1899 05:06:07.000"},
      {u"{When \"ss.zzz\"}", "07.890"},
      {u"a{Memo}b", "aone\ntwob"},
      {u"{Memo}", "one\ntwo"},
      {u"{When \"yyyy-mm-dd\"}", "1925-03-04"},
      {u"[{Photo text}{PhotoBlob text}]", "[]"},
      {u"a{Photo}b{PhotoBlob}", "a|(picture)|b|(picture)"},
      {u"{Odd text}", "odd"},
      {u"a{=-0.5 \"0.0;[red]-0.0\"}b{=0.5 \"0.0;[red]-0.0\"}", "a|<-0.5>|b0.5"},
      {u"{=-0.000000001 \"0.0;[red]-0.0\"}", "0.0"},
      {u"{N \"[red]\"}{Paid \"[red]y;n\"}.", "<90>|<y>|."},
      {u"{Name uppercase} {=Name length}", "ANN 3"},
      {u"{=3 star}", "(picture)"},
  };
  ExpectReports(kCases);
}

// An error costs only its own field when the run goes on. A head that cannot be resolved leaves a
// colored message, but an unknown type or a bad format falls back to the plain value, so {N what}
// still shows 90. A number beyond the range of its type shows nothing: minutes end at 1439, and
// 1440 gives [].
TEST(Fields, ProblemsShowAtTheFieldAndTheRestIsFilled) {
  const TFieldCase kCases[] = {
      {u"a{Total}{N}", "a|<{Unknown field \"Total\"}>|90", {{kxrgeFieldUnknown, u"Total"}}},
      {u"{}", "<{Unknown field \"\"}>", {{kxrgeFieldUnknown, u""}}},
      {u"{Orders:N}", "<{Unknown rule \"Orders\"}>", {{kxrgeFieldUnknownRule, u"Orders:N"}}},
      {u"{^:N}", "<{Unknown rule \"^\"}>", {{kxrgeFieldUnknownRule, u"^:N"}}},
      {u"{%}", "<{Unknown variable \"\"}>", {{kxrgeVariableInvalidName, u""}}},
      {u"{%x}", "<{Unknown variable \"x\"}>", {{kxrgeVariableUnknown, u"x"}}},
      {u"{%City object}",
       "<{Invalid value in variable \"City\"}>",
       {{kxrgeVariableUnsupportedObject, u"City"}}},
      {u"{#}", "<{Unknown field \"#\"}>", {{kxrgeCrossTabWrongContext, u"#"}}},
      {u"{=1/0}", "<{Error in expression}>", {{kxrExpressionEvaluationError, u"1/0"}}},
      {u"{=1+}", "<{Error in expression}>", {{kxrExpressionParserError, u"1+"}}},
      {u"{N)}", "–", {{kxrgeFuncParenthesisExpected, u"N)"}}},
      {u"{foo(N)}", "–", {{kxrgeFuncUnknown, u"foo(N)"}}},
      {u"{sum(N)}", "–", {{kxrgeFuncBadParam, u"sum(N)"}}},
      {u"{Odd}",
       "<{Type of field \"Odd\" is not supported}>",
       {{kxrgeFieldUnsupportedType, u"Odd"}}},
      {u"{Broken}.",
       "<{Invalid or unsupported value in field \"Broken\"}>|.",
       {{kxrgeFieldInvalidValue, u"Broken"}}},
      {u"a{Photo jpeg}b{N}",
       "a|<{Invalid or unsupported value in field \"Photo\"}>|b90",
       {{kxrgeFieldInvalidValue, u"Photo"}}},
      {u"a{Memo kxf}b{N}",
       "a|<{Invalid or unsupported value in field \"Memo\"}>|b90",
       {{kxrgeFieldInvalidValue, u"Memo"}}},
      {u"{Photo \"width\"}", "(picture)", {{kxrgeInvalidFormatString, u"Photo \"width\""}}},
      {u"{Price float 0.00}", "1234.5", {{kxrgeInvalidFormatString, u"Price float 0.00"}}},
      {u"{N \"}", "90", {{kxrgeInvalidFormatString, u"N \""}}},
      {u"{N \"[red]bad\"}", "90", {{kxrgeInvalidFormatString, u"N \"[red]bad\""}}},
      {u"{Price \"[nocolor]0\"}", "1234.5", {{kxrgeInvalidFormatString, u"Price \"[nocolor]0\""}}},
      {u"{N what}", "90", {{kxrgeFieldUnknownType, u"N what"}}},
      {u"{N date}", "90", {{kxrgeInvalidTypeCast, u"N date"}}},
      {u"[{Name date}]", "[]", {{kxrgeInvalidTypeCast, u"Name date"}}},
      {u"{Name int \"ROMAN\"}", "Ann", {{kxrgeFieldInvalidValue, u"{Name int \"ROMAN\"}:Ann"}}},
      {u"[{=1440 minutes}]", "[]", {{kxrgeFieldInvalidValue, u"=1440 minutes"}}},
      {u"[{=-1 seconds}]", "[]", {{kxrgeFieldInvalidValue, u"=-1 seconds"}}},
      {u"[{=1e30 int}]", "[]", {{kxrgeFieldInvalidValue, u"=1e30 int"}}},
  };
  ExpectReports(kCases);
}

// With true, the first error ends the run. The field concerned is still replaced, but what follows
// stays template, as {N}\n{N} in the first case. A wrong type, which falls back to 90 in a run
// that goes on, leaves a message here.
TEST(Fields, AStopLeavesTheRestOfTheTemplate) {
  const TFieldCase kCases[] = {
      {u"{N}{X}{N}\n{N}", "90|<{Unknown field \"X\"}>|{N}\n{N}", {{kxrgeFieldUnknown, u"X"}}},
      {u"{N what}", "<{Wrong type or format in what}>", {{kxrgeFieldUnknownType, u"N what"}}},
      {u"{N date}", "<{Wrong type or format in N}>", {{kxrgeInvalidTypeCast, u"N date"}}},
      {u"{N int 0}",
       "<{Wrong type or format in N int 0}>",
       {{kxrgeInvalidFormatString, u"N int 0"}}},
      {u"[{N \"bad\"}]", "[]", {{kxrgeInvalidFormatString, u"N \"bad\""}}},
  };
  ExpectReports(kCases, true);
}

TEST(Fields, WorkInTheLinksOfReadDocuments) {
  const std::pair<std::string_view, TKXDocFormat> kTemplates[] = {
      {"<a href='http://x/{=1+1}'>a</a>", kxdfHTML},
      {"[a](http://x/{=1+1})", kxdfMarkdown},
  };
  // The reader must hand over the link with its braces intact; percent-encoded ones would no
  // longer open a field.
  for (const auto& [bytes, format] : kTemplates) {
    SCOPED_TRACE(bytes);
    TSampleReport report;
    report.Document.LoadFromBytes(bytes, format);
    EXPECT_TRUE(report.Generate());
    EXPECT_EQ(report.Data().GetItem(0).Strings->LinkTarget, u"http://x/2");
  }
}

TEST(Fields, StringsTakeTextOnly) {
  TSampleReport report;
  // Strings hold no pictures or colors: {Photo} drops out without an error and [red] leaves a bare
  // 90. Commands are not run in them either, so {$set} stays as text and is reported.
  report.Data().AddNL(u"x").Strings.Edit() = {.Hint = u"{Photo}{Memo} {N \"[red]\"} {X}",
                                              .LinkTarget = u"#{Name}{$set %a = 1}",
                                              .Bookmark = u"{%City}"};
  // This reference and the one to the cell are read after the run, so the generator has to fill
  // these objects in place.
  auto& picture = report.Data().AddItem(std::make_unique<TKXGraphicItemInfo>());
  picture.Alt = u"{Name}";
  TKXTableCellData& cell = report.AddTable({{u"{Name}"}}).Cell(0, 0);
  cell.Format.Edit().Hint = u"{N}";
  EXPECT_TRUE(report.Generate());

  const TKXItemStrings& strings = *report.Data().GetItem(0).Strings;
  EXPECT_EQ(ToUtf8(strings.Hint), "one\ntwo 90 {Unknown field \"X\"}");
  EXPECT_EQ(strings.LinkTarget, u"#Ann{$set %a = 1}");
  EXPECT_EQ(strings.Bookmark, u"Oslo");
  EXPECT_EQ(picture.Alt, u"Ann");
  EXPECT_EQ(cell.Format->Hint, u"90");
  EXPECT_EQ(report.Grid(), TTextGrid{"Ann"});
  EXPECT_EQ(report.ErrorCodes(), (TErrorCodes{kxrgeFieldUnknown, kxrgeCommandWrongContext}));
}

TEST(Fields, OnGetFieldFiresForFieldsThatExist) {
  TSampleReport report;
  std::vector<std::string> asked;
  report.Generator.OnGetField = [&](auto&, auto query, auto field, auto&) {
    asked.push_back(ToUtf8(query) + ':' + ToUtf8(field));
  };
  report.AddText(u"{name}{X}{=N+1}{=query(\"letters\",\"{^:Paid}}\",\"\")}");
  report.Generate();
  // X does not exist and is not asked for. The name arrives as the template spells it, and the
  // query part is empty for a plain field. The three ^:Paid entries show that the query function's
  // text fetches its field again.
  EXPECT_EQ(asked, (std::vector<std::string>{":name", ":N", "^:Paid", "^:Paid", "^:Paid"}));
}

/// Registers a field object under `name` until the result goes out of scope.
auto RegisterFor(std::u16string_view name, TKXReportCustomFieldObject& object) {
  KXReportPluginManager().RegisterFieldObject(name, object);
  // The guard refers to the object and to the characters of the name, so both must outlive it.
  // Callers declare the object first, as locals are destroyed in reverse order.
  return TScopeExit(
      [name, &object] { KXReportPluginManager().UnRegisterFieldObject(name, object); });
}

/// Halves numbers and picks their format; fails on a negative one.
class THalf final : public TKXReportCustomFieldObject {
  TKXReportFieldType GetFieldType(std::u16string_view, TKXReportFieldType type,
                                  bool) const override {
    return IsNumberType(type) ? kxrftFloat : kxrftUnknown;
  }
  bool GetValue(std::u16string_view, TKXFieldObjectValue& value, bool) override {
    // Value and format both change: 90 with 0.0 becomes 45 with 0.00. The sign is tested after the
    // halving, and false puts a message in place of the value.
    value.Value = value.Value.ToDouble() / 2;
    value.Format += u"0";
    return value.Value.ToDouble() >= 0;
  }
};

TEST(Fields, FieldObjectsConvertValuesAndFormats) {
  THalf half;
  const auto unregister = RegisterFor(u"half", half);
  // The first and third fields are the same text. If the zero that GetValue appends stayed with
  // the parsed field, the third would read 45.000.
  const TFieldCase kCases[] = {
      {u"{N half \"0.0\"} {N HALF \"0.0\"} {N half \"0.0\"}", "45.00 45.00 45.00"},
      {u"{Name half}", "Ann", {{kxrgeInvalidTypeCast, u"Name half"}}},
      {u"{=-1 half}",
       "<{Wrong type or format in half}>",
       {{kxrgeCustomFieldTypeError, u"=-1 half"}}},
  };
  ExpectReports(kCases);
}

/// Makes every value a picture, without ever having one to give.
class TNoPicture final : public TKXReportCustomFieldObject {
  TKXReportFieldType GetFieldType(std::u16string_view, TKXReportFieldType, bool) const override {
    return kxrftBitmap;
  }
  bool GetValue(std::u16string_view, TKXFieldObjectValue&, bool) override { return true; }
};

TEST(Fields, InAStringOnlyADataFieldLeavesOutAFieldObjectsPicture) {
  TNoPicture no_picture;
  const auto unregister = RegisterFor(u"nopicture", no_picture);
  TSampleReport report;
  report.Data().AddNL(u"x").Strings.Edit().Hint = u"[{N nopicture}][{=1 nopicture}]";
  report.Generate();
  EXPECT_EQ(report.Data().GetItem(0).Strings->Hint, u"[][{Wrong type or format in nopicture}]");
  EXPECT_EQ(report.Errors, (TReportedErrors{{kxrgeCustomFieldTypeError, u"=1 nopicture"}}));
}

TEST(Fields, MoreDistinctFieldsThanARunKeepsParsed) {
  TSampleReport report;
  TKXUnicodeString text;
  std::string expected;
  // The counter is a quoted literal in the format, so each field text is different: for 7 it is {N
  // float "'7='0"}, which gives 7=90.
  for (std::size_t i = 0; i < kMaxCachedFields + 10; ++i) {
    text += u"{N float \"'" + IntToStr(static_cast<int>(i)) + u"='0\"}";
    expected += std::to_string(i) + "=90";
  }
  report.AddText(text);
  EXPECT_TRUE(report.Generate());
  EXPECT_TRUE(report.Text() == expected);
}

}  // namespace
}  // namespace quillmark
