#include "quillmark/platform/layout/pdf_printer.h"

#include <thread>

#include <QProcess>
#include <QRawFont>

#include "quillmark/platform/document/items/marker_item.h"
#include "quillmark/platform/layout/text/font_face.h"
#include "tests/platform/layout/layout_fixture.h"

namespace quillmark {
namespace {

using testing::HasSubstr;
using testing::Not;

class PdfPrinterTest : public LayoutTest {
 protected:
  std::string Pdf() const {
    TKXMemoryStream stream;
    PrintToPdf(document_, stream);
    return stream.Bytes();
  }
};

/// What another program reads there, with a form feed after each page.
QString TextOf(const std::string& pdf, const QString& mode = "-raw") {
  QProcess reader;
  reader.start("pdftotext", {mode, "-", "-"});
  reader.write(QByteArray::fromStdString(pdf));
  reader.closeWriteChannel();
  EXPECT_TRUE(reader.waitForFinished());
  EXPECT_EQ(reader.readAllStandardError().toStdString(), "");
  return QString::fromUtf8(reader.readAllStandardOutput());
}

TEST_F(PdfPrinterTest, AnEmptyDocumentIsOneEmptyPage) {
  EXPECT_EQ(TextOf(Pdf()).toStdString(), "\f");
}

TEST_F(PdfPrinterTest, TextIsRealAndStandsWithinTheMargins) {
  document_.Page = {.Width = 254, .Height = 127, .LeftMargin = 25.4, .RightMargin = 50.8};
  document_.AddNL(u"Größe");
  document_.AddNL(u"Привет€", 0, Para({.Alignment = kxaRight}));
  const std::string words = TextOf(Pdf(), "-bbox").toStdString();
  EXPECT_THAT(words, HasSubstr(R"(<page width="720.000000" height="360.000000">)"));
  EXPECT_THAT(words, testing::ContainsRegex(R"(xMin="(71\.9|72\.0).*>Größe<)"));
  EXPECT_THAT(words, testing::ContainsRegex(R"(xMax="(575\.9|576\.0).*>Привет€<)"));
}

/// The lines of text that another program reads, from the top of the page down, without the
/// marks that it puts around those that run from right to left.
QStringList LinesOf(const std::string& pdf) {
  QString text = TextOf(pdf, "-layout");
  text.remove(QChar(0x202B)).remove(QChar(0x202C)).remove(u'\f');
  QStringList lines;
  for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) lines << line.trimmed();
  return lines;
}

TEST_F(PdfPrinterTest, TheTextLayerGivesBackTheTextAsTyped) {
  const char16_t* const kTexts[] = {
      u"مرحبا السلام",    // Joined forms, and lam with alef as one glyph.
      u"नमस्ते क्षमा",       // Half forms, and conjuncts as one glyph.
      u"हिन्दी क्षत्रिय",    // A vowel sign drawn before its consonant.
      u"漢字かな한국어",  // Two fonts.
      u"สวัสดีครับ",         // Marks above and below.
      u"שלום",
      u"\U0001D400\U0001D401 \U0001F600",  // Beyond U+FFFF.
      u"किताब",
  };
  QStringList typed;
  for (const char16_t* text : kTexts) {
    // The last page is written with the fonts, and each other one on its own.
    document_.AddNL(text).PageBreakBefore = !typed.empty();
    typed << QString::fromStdU16String(text);
  }
  EXPECT_EQ(LinesOf(Pdf()), typed);
}

TEST_F(PdfPrinterTest, ACharacterThatNoFontHasIsAnEmptyBoxThatKeepsItsPlace) {
  constexpr char16_t kMissing = 0xE000;  // Private, so no font has it.
  static std::vector<std::string> warnings;
  const QtMessageHandler usual =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        warnings.push_back(text.toStdString());
      });
  TFontFace face(document_.Style.TextStyles[0]);
  const TShapedText& shaped = face.Shape(std::u16string(1, kMissing), false);
  ASSERT_EQ(shaped.Glyphs.size(), 1U);
  EXPECT_EQ(shaped.Glyphs[0].Index, 0U);
  EXPECT_FALSE(shaped.Glyphs[0].Font->fontTable("cmap").isEmpty());
  // Devanagari is not in the document's font, and Qt would say so of each font that it tries.
  document_.AddNL(u"a\uE000b क");
  document_.AddNL(u"\uE000");
  const std::string pdf = Pdf();
  EXPECT_EQ(Pdf(), pdf);
  qInstallMessageHandler(usual);
  EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr("U+E000")));
  EXPECT_EQ(LinesOf(pdf), QStringList({QString::fromStdU16String(u"a\uE000b क"), QChar(kMissing)}));
}

TEST_F(PdfPrinterTest, ASymbolIsItsCharacterAndTheTextLayerKeepsItsCode) {
  const int symbol = document_.Style.TextStyles.FindOrAdd({.FontName = u"Symbol"});
  const int wingdings = document_.Style.TextStyles.FindOrAdd({.FontName = u"Wingdings"});
  document_.AddNL(u"\uF061 α∑中 \uF061", symbol);
  document_.AddNL(u"ok \uF0FC", wingdings);
  EXPECT_EQ(LinesOf(Pdf()), QStringList({QString::fromStdU16String(u"\uF061 α∑中 \uF061"),
                                         QString::fromStdU16String(u"ok \uF0FC")}));
}

TEST_F(PdfPrinterTest, ARightToLeftMarkerBeginsAtTheFirstLineIndentFromTheRight) {
  const int list = document_.Style.ListStyles.Add(
      {{{.FormatString = u"%1.", .LeftIndent = 40, .FirstIndent = -30}}});
  document_.AddItem(std::make_unique<TKXMarkerItemInfo>(list),
                    Para({.Direction = kxpdRightToLeft}));
  document_.AddNL(u"שלום", 0, TCustomKXData::kSameParagraph);
  // In points: the page is 300 wide, the first line begins 7.5 from its right edge and the
  // others 30.
  const std::string words = TextOf(Pdf(), "-bbox").toStdString();
  EXPECT_THAT(words, testing::ContainsRegex(R"(xMax="292\.[45].*>\.1<)"));
  EXPECT_THAT(words, testing::ContainsRegex(R"(xMax="2(69\.9|70\.0).*>ש<)"));
}

TEST_F(PdfPrinterTest, NoWordOfATableIsLostOrRepeated) {
  TKXTableItemInfo& table = document_.AddItem(std::make_unique<TKXTableItemInfo>(30, 3));
  table.MergeCells({3, 0, 20, 1});
  QStringList words;
  table.ForEachCell([&](TKXTableCellData& cell, int row, int /*col*/) {
    TKXUnicodeString text;
    for (int count = row == 3 ? 90 : 2; count > 0; --count) {
      words << QString("w%1").arg(words.size());
      text += words.back().toStdU16String() + u' ';
    }
    cell.SetText(text);
  });
  const QString text = TextOf(Pdf());
  EXPECT_GT(text.count('\f'), 4);
  EXPECT_THAT(text.simplified().split(' '), testing::UnorderedElementsAreArray(words));
}

TEST_F(PdfPrinterTest, OnlyHarmlessAbsoluteAddressesBecomeLinks) {
  for (const auto* target : {u"https://example.com/a)b", u"javascript:run()", u"file:///secret",
                             u"tel:+1555", u"secret.html"}) {
    document_.AddNL(u"see here").Strings.Edit().LinkTarget = target;
  }
  const std::string pdf = Pdf();
  EXPECT_THAT(pdf, HasSubstr("/URI (https://example.com/a%29b)"));
  EXPECT_THAT(pdf, HasSubstr("/URI (tel:+1555)"));
  EXPECT_THAT(pdf, Not(testing::AnyOf(HasSubstr("javascript"), HasSubstr("secret"))));
  EXPECT_EQ(TextOf(pdf).simplified().toStdString(), "see here see here see here see here see here");
}

TEST_F(PdfPrinterTest, AFailedWriteIsAnError) {
  struct FullDisk : TStream {
    std::size_t Read(std::span<char> /*buffer*/) override { return 0; }
    void Write(std::string_view bytes) override {
      if (bytes.size() > room) throw EWriteError("Disk full");
      room -= bytes.size();
    }
    std::size_t Size() const override { return 0; }
    std::size_t Position() const override { return 0; }
    void SetPosition(std::size_t /*position*/) override {}

    std::size_t room = 0;
  };
  document_.AddNL(u"text");
  for (const std::size_t room : {std::size_t{0}, Pdf().size() - 1}) {
    FullDisk disk;
    disk.room = room;
    EXPECT_THROW(PrintToPdf(document_, disk), EWriteError) << room;
  }
}

TEST_F(PdfPrinterTest, ThreadsPrintOneDocumentAtOnce) {
  document_.AddNL(u"Words that are too many for one line, שלום and more");
  document_.AddItem(std::make_unique<TKXTableItemInfo>(20, 2)).Cell(19, 1).SetText(u"last");
  const QString expected = TextOf(Pdf());
  std::vector<std::string> files(4);
  {
    std::vector<std::jthread> threads;
    for (std::string& file : files) threads.emplace_back([&] { file = Pdf(); });
  }
  for (const std::string& file : files) EXPECT_EQ(TextOf(file), expected);
}

}  // namespace
}  // namespace quillmark
