/*
 * Checks that the DOCX, RTF and HTML formats carry the direction of paragraphs out and back. One
 * document with four paragraphs is written by each writer; the markup that begins every paragraph
 * is looked for in order, and the file is then read again and described. All three formats must
 * give the same description.
 */
#include <gmock/gmock.h>

#include "quillmark/platform/document/document_builder.h"
#include "quillmark/platform/formats/docx/docx_reader.h"
#include "quillmark/platform/formats/docx/docx_writer.h"
#include "quillmark/platform/formats/docx/zip/zip_reader.h"
#include "quillmark/platform/formats/html/html_reader.h"
#include "quillmark/platform/formats/html/html_writer.h"
#include "quillmark/platform/formats/rtf/rtf_reader.h"
#include "quillmark/platform/formats/rtf/rtf_writer.h"
#include "tests/support/document_description.h"

namespace quillmark {
namespace {

struct TFormat {
  const char* name;
  void (*write)(const TKanthexKXData&, TStream&);
  void (*read)(std::string_view, TKanthexKXData&);
  /// How each paragraph of the document begins.
  std::vector<std::string> starts;
};

// A DOCX file is a zip archive, so its markup cannot be searched in the written bytes; the body
// has to be unpacked first.
std::string DocumentPart(const TKanthexKXData& document) {
  TKXMemoryStream stream;
  WriteDocX(document, stream);
  return TZipReader(stream.Bytes(), kMaxDocXUnpackedBytes).Read("word/document.xml").value();
}

// Other programs take a paragraph that states no direction as one from left to right.
TEST(ParagraphDirection, WritersStateItWhereTheTextAloneWouldNotShowIt) {
  TKanthexKXData document;
  TKXDocumentBuilder builder(document);
  // The first paragraph states no direction and gets it from its Hebrew letters, yet must be
  // written as right to left. Right alignment is relative to the direction: in the second
  // paragraph it means the left of the page, hence `\ql` and `text-align:left` below, while DOCX
  // keeps the word "right".
  const std::pair<std::u16string_view, TParaInfo> kParagraphs[] = {
      {u"שלום.", {}},
      {u"abc", {.Alignment = kxaRight, .Direction = kxpdRightToLeft}},
      {u"שלום", {.Direction = kxpdLeftToRight}},
      {u"abc", {.Alignment = kxaRight}},
  };
  for (const auto& [text, para] : kParagraphs) {
    builder.SetParaNo(document.Style.ParaStyles.FindOrAdd(para));
    builder.AddText(text);
    builder.EndParagraph();
  }
  const TFormat kFormats[] = {
      {"docx",
       WriteDocX,
       ReadDocX,
       {"<w:p><w:pPr><w:bidi/></w:pPr>", R"(<w:p><w:pPr><w:bidi/><w:jc w:val="right"/></w:pPr>)",
        R"(<w:p><w:pPr><w:bidi w:val="0"/></w:pPr>)", R"(<w:p><w:pPr><w:jc w:val="right"/>)"}},
      {"rtf",
       WriteRtf,
       ReadRtf,
       {R"(\pard\rtlpar\qr\plain)", R"(\pard\rtlpar\ql\plain)", R"(\pard\ltrpar\ql\plain)",
        R"(\pard\qr\plain)"}},
      {"html",
       WriteHtml,
       ReadHtml,
       {R"(<p class="p0 f0" dir="rtl" style="text-align:right">)",
        R"(<p class="p1 f0" dir="rtl" style="text-align:left">)", R"(<p class="p2 f0" dir="ltr">)",
        R"(<p class="p3 f0">)"}},
  };
  for (const TFormat& format : kFormats) {
    TKXMemoryStream stream;
    format.write(document, stream);
    const std::string written = format.write == WriteDocX ? DocumentPart(document) : stream.Bytes();
    std::size_t at = 0;
    for (const std::string& start : format.starts) {
      // Searching on from the last match checks the order too. Once a start is missing, `at` stays
      // npos, so the later ones fail with it.
      at = written.find(start, at);
      EXPECT_NE(at, std::string::npos) << format.name << ": " << start;
    }
    TKanthexKXData read;
    format.read(stream.Bytes(), read);
    EXPECT_EQ(Describe(read, {.Page = false}),
              "paragraph rtl\n  'שלום.'\nparagraph rtl right\n  'abc'\nparagraph ltr\n"
              "  'שלום'\nparagraph right\n  'abc'\n")
        << format.name;
  }
}

}  // namespace
}  // namespace quillmark
