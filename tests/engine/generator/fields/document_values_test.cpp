/*
 * Puts whole documents into a report as the value of one field and checks how they join the text
 * around them. A helper report holds the value in a one-record root query under the name "Doc"; a
 * test adds a paragraph with that field, generates, and looks at items, styles and errors. The
 * same content comes in several formats and field types, so that each reader has to give the same
 * result. Fields inside a value must stay as they are.
 */
#include "quillmark/platform/document/plain_text.h"
#include "tests/engine/generator/field_cases.h"

namespace quillmark {
namespace {

std::string DocXOfHtml(std::string_view html) {
  // A round trip through a document yields DOCX bytes without a fixture, so tests that use them
  // rely on the HTML reader and the DOCX writer as well.
  TCustomKanthex document;
  document.LoadFromBytes(html, kxdfHTML);
  TKXMemoryStream stream;
  document.SaveToStream(stream, kxdfDocX);
  return stream.Bytes();
}

std::string Utf16Bytes(std::u16string_view text) {
  std::string bytes;
  // The low byte comes first, with no byte order mark: U+0416 becomes 16 04 in hexadecimal.
  for (const char16_t c : text) bytes += {static_cast<char>(c), static_cast<char>(c >> 8)};
  return bytes;
}

struct TDocumentValue {
  TKXReportFieldType Type;
  std::string Bytes;
};

/// A report whose field "Doc" holds the value.
class TDocumentReport : public TOneRecordReport {
 public:
  explicit TDocumentReport(const TDocumentValue& value) {
    AddField(u"Doc", value.Type, FakeBytes(value.Bytes));
  }

  const TFontInfo& FontOf(int item_no) {
    return Document.Style().TextStyles[Data().GetItemStyle(item_no)];
  }
};

/// In each format, a plain "one", a bold "{=2}" and a second paragraph "three".
std::vector<TDocumentValue> FormattedValues() {
  const std::string html = "<p>one<b>{=2}</b></p><p>three</p>";
  const std::string rtf = R"({\rtf1 one{\b \{=2\}}\par three\par})";
  const std::string docx = DocXOfHtml(html);
  // Memo, blob and document types appear with more than one format or share one, so the bytes and
  // not only the type have to tell how to read the value.
  return {
      {kxrftHTML, html},
      {kxrftAnsiMemo, html},
      {kxrftUnicodeMemo, Utf16Bytes(FromUtf8(html))},
      {kxrftBlob, html},
      {kxrftRTF, rtf},
      {kxrftAnsiMemo, rtf},
      {kxrftUnicodeMemo, Utf16Bytes(FromUtf8(rtf))},
      {kxrftDocument, rtf},
      {kxrftDocX, docx},
      {kxrftBlob, docx},
      {kxrftMarkdown, "one<b>{=2}</b>\n\nthree\n"},
  };
}

TEST(DocumentValues, MergeIntoTheParagraphAndKeepTheirFieldsUnfilled) {
  for (const TDocumentValue& value : FormattedValues()) {
    SCOPED_TRACE(testing::PrintToString(value.Bytes.substr(0, 20)));
    TDocumentReport report(value);
    const int centered = report.Document.Style().ParaStyles.Add({.Alignment = kxaCenter});
    report.Data().AddNL(u"a {Doc} {=1+3}", 0, centered);
    EXPECT_TRUE(report.Generate());
    EXPECT_EQ(report.Errors, TReportedErrors());
    // The value's {=2} remains, while {=1+3} beside it became 4. An assertion, because the checks
    // below address items by their position in exactly this text.
    ASSERT_EQ(report.Text(), "a one{=2}\nthree 4");
    EXPECT_TRUE(report.FontOf(2).Bold);
    // The first paragraph of the value takes the alignment of the paragraph it merges into.
    EXPECT_EQ(report.Data().GetItem(2).ParaNo, centered);
    // The text after the field returns to the template's own style, although the value ended in
    // between.
    EXPECT_EQ(report.Data().GetItemStyle(report.Data().GetItemCount() - 1), 0);
  }
}

TEST(DocumentValues, TakeFromTheFieldWhatItsFormatNames) {
  // Unusual values, so that an item has them only if it took them from the field's style.
  const TFontInfo font = {
      .FontName = u"Gothic", .Size = 31, .Color = 0xFF112233, .BackColor = 0xFF445566};
  for (const TDocumentValue& value : FormattedValues()) {
    SCOPED_TRACE(testing::PrintToString(value.Bytes.substr(0, 20)));
    TDocumentReport report(value);
    const int style_no = report.Document.Style().TextStyles.Add(font);
    report.Data().AddNL(u"{Doc \"fontname color\"}", style_no);
    report.Data().AddNL(u"{Doc \"fontsize backcolor\"}", style_no);
    EXPECT_TRUE(report.Generate());
    EXPECT_EQ(report.Errors, TReportedErrors());
    ASSERT_EQ(report.Data().GetItemCount(), 6);
    // Each field gives three items, with the bold one in the middle, so 0 to 2 belong to the first
    // format and 3 to 5 to the second. What a format names comes from the field's style, and the
    // bold of the value stays in both.
    for (int i = 0; i < 6; ++i) {
      const TFontInfo& got = report.FontOf(i);
      EXPECT_EQ(got.Bold, i % 3 == 1);
      EXPECT_EQ(got.FontName == font.FontName, i < 3);
      EXPECT_EQ(got.Color == font.Color, i < 3);
      EXPECT_EQ(got.Size == font.Size, i >= 3);
      EXPECT_EQ(got.BackColor == font.BackColor, i >= 3);
    }
  }
}

TEST(DocumentValues, AListKeepsItsNumbersAndReplacesAnEmptyListItem) {
  const std::string html = "<ol><li>x<li>y</ol>";
  TCustomKanthex list;
  list.LoadFromBytes(html, kxdfHTML);
  TKXMemoryStream rtf;
  list.SaveToStream(rtf, kxdfRTF);
  const TDocumentValue kLists[] = {{kxrftHTML, html},
                                   {kxrftMarkdown, "1. x\n2. y"},
                                   {kxrftRTF, rtf.Bytes()},
                                   {kxrftDocX, DocXOfHtml(html)}};
  for (const TDocumentValue& value : kLists) {
    SCOPED_TRACE(value.Type);
    TDocumentReport report(value);
    // AddField has already filled the first record; this appends a second with the same value. The
    // second list has to start at 1 again.
    report.Queries[u"record"].Rows.resize(2, {FakeBytes(value.Bytes)});
    report.AddText(u"a{Doc}b");
    EXPECT_TRUE(report.Generate());
    std::string text;
    EnumPlainText(report.Data(), {.WithListMarkers = true},
                  [&](std::u16string_view piece) { text += ToUtf8(piece); });
    // Text before the field keeps a paragraph of its own, while text after it joins the last list
    // item.
    EXPECT_EQ(text, "a\n1. x\n2. yb\na\n1. x\n2. yb");

    TDocumentReport in_list(value);
    in_list.Data().AddItem(
        std::make_unique<TKXMarkerItemInfo>(in_list.Document.Style().ListStyles.Add({})));
    // The field follows a list marker in the same paragraph. The value brings its own markers, and
    // the result shows one per item, not two on the first.
    in_list.Data().AddNL(u"{Doc}", 0, kSame);
    EXPECT_TRUE(in_list.Generate());
    EXPECT_EQ(Items(in_list.Data()), "*|x\n*|y");
  }
}

TEST(DocumentValues, AreReadAsTheTypeSays) {
  // A memo without markup stays plain: "1 < 2" is no tag and "*x*" no emphasis until the field's
  // format asks for a reading. The word "text" does the reverse and shows the tags of an HTML
  // value.
  const struct {
    TDocumentValue value;
    std::u16string_view field;
    std::string_view items;
  } kCases[] = {
      {{kxrftAnsiMemo, "1 < 2\t{=3}\r\n*x*"}, u"[{Doc}]", "[1 < 2|>|{=3}\n*x*]"},
      {{kxrftUnicodeMemo, Utf16Bytes(u"Жук\nж")}, u"[{Doc}]", "[Жук\nж]"},
      {{kxrftAnsiMemo, "*x*"}, u"[{Doc markdown}]", "[|x|]"},
      {{kxrftAnsiMemo, "1 &lt; <i>2</i>"}, u"[{Doc html}]", "[|1 < |2|]"},
      {{kxrftHTML, "<p>x</p>"}, u"[{Doc text}]", "[<p>x</p>]"},
      {{kxrftHTML, "<table><td>{=1}</table>"}, u"[{Doc}]", "[\n(table)\n]"},
      {{kxrftHTML, ""}, u"[{Doc}]", "[]"},
  };
  for (const auto& [value, field, items] : kCases) {
    TDocumentReport report(value);
    report.AddText(field);
    EXPECT_TRUE(report.Generate());
    EXPECT_EQ(report.Errors, TReportedErrors());
    EXPECT_EQ(Items(report.Data()), items);
  }
}

TEST(DocumentValues, ADamagedOneIsReportedAtItsField) {
  const std::string binary = "\x01\x02\x03\x04\x05";
  // The first 300 bytes still begin like a DOCX file, but the directory at the end of the archive
  // is gone.
  const std::string cut_docx = DocXOfHtml("<p>x</p>").substr(0, 300);
  const TDocumentValue kDamaged[] = {
      {kxrftRTF, "plain text"}, {kxrftRTF, R"({\rtf1 {\b cut)"},
      {kxrftDocX, cut_docx},    {kxrftBlob, cut_docx},
      {kxrftHTML, binary},      {kxrftMarkdown, binary},
      {kxrftAnsiMemo, binary},  {kxrftDocument, binary},
  };
  for (const TDocumentValue& value : kDamaged) {
    SCOPED_TRACE(testing::PrintToString(value.Bytes.substr(0, 20)));
    TDocumentReport report(value);
    report.AddText(u"a{Doc}b{=1}");
    EXPECT_TRUE(report.Generate());
    EXPECT_EQ(report.Errors, (TReportedErrors{{kxrgeFieldInvalidValue, u"Doc"}}));
    // Only the field itself turns into a colored message. The text on both sides stays, and the
    // next field is still filled, giving "b1".
    EXPECT_EQ(Items(report.Data()), "a|<{Invalid or unsupported value in field \"Doc\"}>|b1");
  }
}

}  // namespace
}  // namespace quillmark
