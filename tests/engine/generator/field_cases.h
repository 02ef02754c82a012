#pragma once

#include <span>

#include "quillmark/engine/model/report_doc_object.h"
#include "quillmark/platform/document/items/graphic_item.h"
#include "quillmark/platform/document/items/marker_item.h"
#include "quillmark/platform/graphics/bitmap.h"
#include "tests/support/report_fixture.h"

namespace quillmark {

inline constexpr int kSame = TCustomKXData::kSameParagraph;

inline std::string PngBytes(int width, int height) {
  return std::string(TBitmap(width, height, kBlack).ToPicture().Bytes());
}

inline std::string NativeBytes(const TCustomKanthex& document) {
  TKXMemoryStream stream;
  document.SaveToStream(stream, kxdfKXF);
  return stream.Bytes();
}

/// The items of a document, with "|" between those of a paragraph and "/" before a line break.
/// Colored text is <text>, a page break "=", a tab ">", a list marker "*".
inline std::string Items(const TCustomKXData& data) {
  std::string result;
  for (int i = 0; i < data.GetItemCount(); ++i) {
    const TCustomKXItemInfo& item = data.GetItem(i);
    if (i > 0) result += data.IsParaStart(i) ? '\n' : item.Start == kxisLineBreak ? '/' : '|';
    if (item.PageBreakBefore) result += '=';
    if (const auto* text = item.As<TKXTextItemInfo>()) {
      const bool colored = data.GetStyle().TextStyles[item.StyleNo].Color != kBlack;
      result += colored ? '<' + ToUtf8(text->Text) + '>' : ToUtf8(text->Text);
    } else {
      constexpr const char* kByKind[] = {"", ">", "*", "(picture)", "(table)"};
      result += kByKind[static_cast<int>(item.Kind())];
    }
  }
  return result;
}

/// A report whose root query has one record, with the fields that a test gives it.
class TOneRecordReport : public TTestReport {
 public:
  TOneRecordReport() {
    Queries[u"record"].Rows.resize(1);
    KXReportSetRootDataQuery(Document, u"record");
  }

  void AddField(std::u16string_view name, TKXReportFieldType type, Variant value) {
    TFakeQuery& query = Queries[u"record"];
    query.Columns.push_back({TKXUnicodeString(name), type});
    query.Rows[0].push_back(std::move(value));
  }
};

class TOneRecordFixture : public testing::Test, public TOneRecordReport {};

/// One with a field of each kind, some variables, and the query "letters".
class TSampleReport : public TOneRecordReport {
 public:
  TSampleReport() {
    AddField(u"Name", kxrftText, u"Ann");
    AddField(u"it's a name", kxrftText, u"quoted");
    AddField(u"x}y", kxrftText, u"brace");
    AddField(u"Digits", kxrftText, u"12");
    AddField(u"Blank", kxrftText, u"");
    AddField(u"Nothing", kxrftInteger, Null);
    AddField(u"N", kxrftInteger, 90);
    AddField(u"Price", kxrftFloat, 1234.5);
    AddField(u"Paid", kxrftBoolean, true);
    AddField(u"When", kxrftDateTime,
             ComposeDateTime(EncodeDate(1925, 3, 4), EncodeTime(5, 6, 7, 890)));
    AddField(u"Photo", kxrftGraphic, FakeBytes(PngBytes(2, 2)));
    AddField(u"PhotoBlob", kxrftBlob, FakeBytes(PngBytes(2, 2)));
    AddField(u"Memo", kxrftAnsiMemo, u"one\ntwo");
    AddField(u"Odd", kxrftUnknown, u"odd");
    AddField(u"Broken", kxrftInteger, u"no number");
    Generator.Variables = {u"City=Oslo", u"Empty=", u"Limit=12.5"};
    Queries[u"letters"] = {.Columns = {{u"L"}}, .Rows = {{u"A"}, {u"B"}, {u"C"}}};
    Queries[u"none"] = {.Columns = {{u"L"}}};
    Queries[u"failing"] = {.ExecuteFails = true};
  }
};

struct TFieldCase {
  std::u16string_view Template;
  std::string_view Report;  ///< As `Items` shows it.
  TReportedErrors Errors;
};

/// Runs each template on the sample record.
inline void ExpectReports(std::span<const TFieldCase> cases, bool stop_on_error = false) {
  for (const TFieldCase& one : cases) {
    SCOPED_TRACE(ToUtf8(one.Template));
    TSampleReport report;
    report.StopOnError = stop_on_error;
    report.AddText(one.Template);
    EXPECT_EQ(report.Generate(), !stop_on_error);
    EXPECT_EQ(Items(report.Data()), one.Report);
    EXPECT_EQ(report.Errors, one.Errors);
  }
}

}  // namespace quillmark
