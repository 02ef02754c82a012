// Whatever the data says, it is never read as template, and never changes a quoted part of a query.

#include <random>

#include "quillmark/engine/model/report_table.h"
#include "tests/engine/generator/field_cases.h"

namespace quillmark {
namespace {

// Scanning this text as template would show in two ways: the query "secret" would be asked, or the
// doubled brace at the end would shrink to one.
const TKXUnicodeString kAttack = u"{=query(\"secret\",\"x\",\"\")}{{";

class THostileReport : public TOneRecordReport {
 public:
  THostileReport() {
    AddField(u"Evil", kxrftText, kAttack);
    AddField(u"Lines", kxrftText, kAttack + u'\t' + kAttack + u"\r\n" + kAttack + u"\r\n");
    AddField(u"Memo", kxrftAnsiMemo, kAttack + u'\n' + kAttack);
    AddField(u"Photo", kxrftPng, FakeBytes(PngBytes(1, 1)));
    Generator.Variables.SetValue(u"v", kAttack);
  }

  // Does the run itself, so the tests call it before they look at the document. Reported errors do
  // not fail it, as long as Generate returns true.
  void ExpectHarmlessRun() {
    EXPECT_TRUE(Generate());
    EXPECT_EQ(std::ranges::count(AskedQueries, u"secret"), 0);
  }

  /// The report's text, with "!" for each attack that has come through unchanged.
  std::string Attacks() { return ToUtf8(ReplaceAll(Document.GetAllText(), kAttack, u"!")); }
};

// The report is a base class of its own because the random test builds a new one in each round,
// without a fixture.
class HostileData : public testing::Test, public THostileReport {};

TEST_F(HostileData, ValuesAreNotScanned) {
  AddField(u"Open", kxrftText, u"{");
  AddField(u"End", kxrftText, u"{$endif}");
  Queries[u"one"] = {.Columns = {{u"E"}}, .Rows = {{kAttack}}};
  // The four exclamation marks expected first stand for a field, a variable, an expression and a
  // query function. Further down, {Open} yields a brace that completes {Evil} with the text behind
  // it, and {End} yields {$endif} inside an open block; neither may take effect.
  AddText(u"{Evil}{%v}{=Evil}{=query(\"one\",\"{E}}\",\"\")}\n{Lines}{Memo}.\n{Evil int}");
  AddText(u"{Open}Evil}\n{$if 1}{End}{$else}x{$endif}");
  Generator.Texts.TrueText = kAttack;
  AddText(u"a{=1>0 \"[red]\"}b");
  ExpectHarmlessRun();
  EXPECT_EQ(Attacks(), "!!!!\n!\t!\n!\n!\n!.\n!\n{Evil}\n{$endif}\na!b");
}

TEST_F(HostileData, MessagesAndPutBackCommandsAreNotScanned) {
  Generator.Texts.ErrorInExpression = kAttack;
  // The doubled brace in the unknown command is written back as one, which leaves a well-formed
  // {Evil} in the document. It must not be filled on a second look.
  AddText(u"{=+}\n{$bad {Evil}}}\n{$if 1}");
  ExpectHarmlessRun();
  EXPECT_EQ(Attacks(), "{!}\n{$bad {Evil}}\n{$if 1}");
  EXPECT_EQ(ErrorCodes(),
            (TErrorCodes{kxrExpressionParserError, kxrgeCommandUnknown, kxrgeCommandUnmatched}));
}

TEST_F(HostileData, InsertedDocumentsAreNotScanned) {
  TTestReport value;
  value.AddTable({{kAttack}}).Cell(0, 0).Format.Edit().Hint = kAttack;
  value.Data().AddNL(kAttack).Strings.Edit().LinkTarget = kAttack;
  auto& table = value.AddTable<TKXReportTableItemInfo>({{kAttack}});
  // An inserted table brings its generation rules along, and this one would ask "secret" if the
  // run went on to carry it out.
  table.RowGenerationRules.Add().DataQuery = u"secret";
  AddField(u"Doc", kxrftKXF, FakeBytes(NativeBytes(value.Document)));
  AddText(u"{Doc}\na{Doc \"color\"}b{=1}");
  AddTable({{u"{Doc}"}});
  ExpectHarmlessRun();
  EXPECT_EQ(Attacks(), "!\n!\n!\na\n!\n!\n!\nb1\n!\n!\n!");
}

TEST_F(HostileData, StringsAreFilledOnceWhenTheirItemIsSplit) {
  TCustomKanthex list;
  list.KXData().AddItem(std::make_unique<TKXMarkerItemInfo>(list.Style().ListStyles.Add({})));
  AddField(u"List", kxrftKXF, FakeBytes(NativeBytes(list)));
  // The values split this item into many, and each part must carry the filled strings. Filling a
  // part again would ask the query or shorten the doubled brace.
  Data().AddNL(u"a{Lines}b{Photo}c{=1 \"[red]\"}d{X}e{List}").Strings.Edit() = {
      .Hint = u"{Evil}", .LinkTarget = u"{Evil}"};
  ExpectHarmlessRun();
  for (int i = 0; i < Data().GetItemCount(); ++i) {
    EXPECT_EQ(*Data().GetItem(i).Strings, (TKXItemStrings{kAttack, kAttack})) << i;
  }
}

TEST_F(HostileData, StringsAreFilledOnceWhenAnItemIsRemoved) {
  TKXTableCellData& cell = AddTable({{u"{$if 0}x{$endif}"}}).Cell(0, 0);
  cell.Format.Edit().Hint = u"{Evil}";
  // The first paragraph disappears with its block, yet its bookmark must turn up, filled once, on
  // the item that then comes first.
  cell.GetItem(0).Strings.Edit().Bookmark = u"{Evil}";
  cell.AddNL(u"{Evil}");
  ExpectHarmlessRun();
  EXPECT_EQ(Attacks(), "!");
  EXPECT_EQ(cell.Format->Hint, kAttack);
  EXPECT_EQ(cell.GetItem(0).Strings->Bookmark, kAttack);
}

TEST_F(HostileData, HeaderAndFooterDoNotReachIntoTheCopies) {
  AddField(u"End", kxrftText, u"{$endif}");
  AddField(u"Marker", kxrftText, u"{$footer}");
  // The {$if 0} before the header finds no partner and is put back. The value {$endif} in the
  // copied part must not close it, nor may the value {$footer} end the copied part early.
  AddText(u"{Evil}{$if 0}\n{$header}\n{End}\n{Marker}\n{$footer}\n{Evil}");
  ExpectHarmlessRun();
  EXPECT_EQ(Attacks(), "!{$if 0}\n{$endif}\n{$footer}\n!");
}

void AddRandomItem(TTestReport& report, std::mt19937& random) {
  constexpr std::u16string_view kPieces[] = {
      u"{Evil}",  u"{Lines}", u"{Memo}",  u"{Photo}",  u"{Doc}",    u"{X}", u"{=1 \"[red]\"}",
      u"{$if 0}", u"{$if 1}", u"{$else}", u"{$endif}", u"{$endif}", u"a",   u"{$listreset}",
  };
  TKXUnicodeString text;
  for (int count = static_cast<int>(random() % 4); count > 0; --count) {
    text += kPieces[random() % std::size(kPieces)];
  }
  const unsigned kind = random() % 10;
  if (kind == 0) {
    report.AddTable({{text}}).Cell(0, 0).Format.Edit().Hint = u"{Evil}";
  } else if (kind == 1) {
    report.Data().AddItem(
        std::make_unique<TKXMarkerItemInfo>(report.Document.Style().ListStyles.FindOrAdd({})));
  } else {
    report.Data().AddNL(text, 0, kind < 5 ? 0 : kSame).Strings.Edit() = {u"{Evil}", u"", u"{Evil}"};
  }
}

TEST(HostileDataAtRandom, IsNeverScanned) {
  // The standard fixes the output of mt19937, and the items are chosen with plain remainders, so
  // seed 5 gives the same documents on every platform.
  std::mt19937 random(5);
  for (int round = 0; round < 500; ++round) {
    SCOPED_TRACE(round);
    TTestReport value;
    for (int i = 0; i < round % 4; ++i) AddRandomItem(value, random);
    // The document to insert contains fields and commands of its own, which have to stay unfilled,
    // and the text added here exposes any scan of them.
    ForEachItem(value.Data(), [](TCustomKXItemInfo& item) {
      if (auto* text = item.As<TKXTextItemInfo>()) text->Text += kAttack;
    });
    THostileReport report;
    report.AddField(u"Doc", kxrftKXF, FakeBytes(NativeBytes(value.Document)));
    for (int i = 0; i < 12; ++i) AddRandomItem(report, random);
    report.ExpectHarmlessRun();
    EXPECT_NO_THROW(TCustomKanthex().LoadFromBytes(NativeBytes(report.Document), kxdfKXF));
  }
}

TEST(DataQueries, QuotesAreDoubledInValuesThatStandInThem) {
  // Only the quote that encloses a field is doubled: in '...' the value O'N"l becomes O''N"l, in
  // "..." it becomes O'N""l, and outside it is unchanged. Apostrophes in brackets, backticks and
  // comments open no string, and neither do those inside a field's own braces. Messages for failed
  // fields are doubled like values.
  const std::pair<std::u16string_view, std::string_view> kCases[] = {
      {u"a = '{%v}'", R"(a = 'O''N"l')"},
      {u"a = \"{%v}\"", R"(a = "O'N""l")"},
      {u"like '%{%v}%' or '{=%v}'", R"(like '%O''N"l%' or 'O''N"l')"},
      {u"{%v} {%v} '{%v}'", R"(O'N"l O'N"l 'O''N"l')"},
      {u"'it''s {%v}' {%v}", R"('it''s O''N"l' O'N"l)"},
      {u"'\"--/*[`{%v}'", R"('"--/*[`O''N"l')"},
      {u"[it's] `it's` /* it's */ '{%v}'", R"([it's] `it's` /* it's */ 'O''N"l')"},
      {u"-- it's\n'{%v}'", "-- it's\n'O''N\"l'"},
      {u"{'=1 + 1' \"0\"} {{ '{%v}'", R"(2 { 'O''N"l')"},
      {u"'{%a'b}'", R"('{Unknown variable "a''b"}')"},
  };
  for (const auto& [query, expected] : kCases) {
    TTestReport report;
    report.Generator.Variables = {u"v=O'N\"l"};
    KXReportSetRootDataQuery(report.Document, query);
    report.Generate();
    EXPECT_EQ(ToUtf8(report.AskedQueries.at(0)), expected);
  }
}

TEST(DataQueries, TheQueryFunctionQuotesFieldsButNotWhatTheExpressionJoins) {
  TTestReport report;
  report.Generator.Variables = {u"v=O'N"};
  // EscapeDataQuery is applied to {} alone, which keeps it as text while {%v} remains a field. The
  // outer call then prepares the whole for a string in an expression. The +%v joined on later
  // stands outside, so its apostrophe stays single.
  const TKXUnicodeString query = TKXReportGenerator::EscapeDataQueryForQueryFunction(
      u"\"a\"='{%v}'" + TKXReportGenerator::EscapeDataQuery(u"{}"));
  report.AddText(u"{=query(\"" + query + u"\"+%v,\"\",\"\")}");
  report.Generate();
  EXPECT_EQ(ToUtf8(report.AskedQueries.at(0)), "\"a\"='O''N'{}O'N");
}

}  // namespace
}  // namespace quillmark
