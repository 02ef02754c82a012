#include "quillmark/platform/layout/pdf_printer.h"

#include <thread>

#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>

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

// The font is ten pixels to a character, and the page forty characters wide.
TEST_F(PdfPrinterTest, TabsAreFilledWithTheLeadersOfTheirStops) {
  const auto stops = [&](TKXTabLeader leader) {
    return Para({.Tabs = {{150, kxtaLeft, leader}, {380, kxtaRight, leader}}});
  };
  document_.AddTextNLW(u"Total\t\t120.00", 0, stops(kxtlDot), 0);
  document_.AddTextNLW(u"A longer name\t\t9", 0, stops(kxtlDot), 0);
  for (const TKXTabLeader leader :
       {kxtlMiddleDot, kxtlHyphen, kxtlEqualSign, kxtlUnderline, kxtlThickLine, kxtlNone}) {
    document_.AddTextNLW(u"a\tb\tc", 0, stops(leader), 0);
  }
  const QStringList lines = LinesOf(Pdf());
  // Each leader keeps to the grid of its characters, and ends where the text after it begins.
  EXPECT_THAT(lines.mid(0, 5),
              testing::ElementsAre("Total" + QString(27, '.') + "120.00",
                                   "A longer name" + QString(24, '.') + '9',
                                   'a' + QString(14, u'·') + 'b' + QString(21, u'·') + 'c',
                                   'a' + QString(14, '-') + 'b' + QString(21, '-') + 'c',
                                   'a' + QString(14, '=') + 'b' + QString(21, '=') + 'c'));
  // Lines are drawn, not written.
  for (const QString& line : lines.mid(5)) EXPECT_EQ(line.simplified(), "a b c");
  EXPECT_EQ(lines.size(), 8);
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
  // Each output counts anew.
  EXPECT_EQ(ToUtf8(document_.Omissions().Find(kxokMissingCharacters).value().Message()),
            "No installed font has 2 of the report's characters (the first is U+E000): they are "
            "drawn as empty boxes");
  document_.Clear();
  Pdf();
  EXPECT_FALSE(document_.Omissions().Find(kxokMissingCharacters));
}

TEST_F(PdfPrinterTest, AHostThatShowsTheOmissionsItselfGetsNoWarningOfAMissingCharacter) {
  static int warnings = 0;
  const QtMessageHandler usual = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString&) { ++warnings; });
  KXSetWarnsOfMissingCharacters(false);
  document_.AddNL(u"\U0010FFFD");
  Pdf();
  KXSetWarnsOfMissingCharacters(true);
  qInstallMessageHandler(usual);
  EXPECT_EQ(warnings, 0);
  EXPECT_EQ(document_.Omissions().Find(kxokMissingCharacters).value().Names,
            std::vector<TKXUnicodeString>{u"U+10FFFD"});
}

TEST_F(PdfPrinterTest, ASoftHyphenIsNeitherDrawnNorReadWithinALine) {
  // Both words are shaped, and the glyphs after a soft hyphen keep their texts.
  document_.AddNL(u"Silben\u00ADtrennung, \u0930\u093E\u00AD\u091C");
  document_.AddNL(u"Silbentrennung, \u0930\u093E\u091C");
  const std::string pdf = Pdf();
  const QString typed = QString::fromStdU16String(u"Silbentrennung, \u0930\u093E\u091C");
  EXPECT_EQ(LinesOf(pdf), QStringList({typed, typed}));
  const QString words = TextOf(pdf, "-bbox");
  const QRegularExpression right(R"re(xMax="([0-9.]+)")re");
  std::vector<double> ends;
  for (const QRegularExpressionMatch& match : right.globalMatch(words))
    ends.push_back(match.captured(1).toDouble());
  ASSERT_EQ(ends.size(), 4U);
  EXPECT_NEAR(ends[0], ends[2], 0.01);
  EXPECT_NEAR(ends[1], ends[3], 0.01);
}

/// Three pages of the texts, the second in reverse order, so that each glyph is met first in
/// another text than at other times.
QStringList OnThreePages(TKanthexKXData& document,
                         const std::vector<std::pair<std::u16string, int>>& texts) {
  QStringList typed;
  for (int page = 0; page < 3; ++page) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const auto& [text, style] = texts[page == 1 ? texts.size() - 1 - i : i];
      document.AddNL(text, style).PageBreakBefore = i == 0 && page > 0;
      typed << QString::fromStdU16String(text);
    }
  }
  return typed;
}

TEST_F(PdfPrinterTest, EachUseOfAGlyphReadsBackAsTyped) {
  // Readers take words far apart, as in a font of one width to a letter, for columns, and they
  // read a page from right to left when most of its lines run so.
  const int sans = document_.Style.TextStyles.FindOrAdd({.FontName = u"Liberation Sans"});
  const int joining = document_.Style.TextStyles.FindOrAdd({.FontName = u"Carlito"});
  const std::vector<std::pair<std::u16string, int>> kTexts[] = {
      {
          {u"مرحبا (عالم) «سلام» نعم", sans},  // Brackets from right to left are mirrored glyphs.
          {u"می\u200Cخواهم (نمی\u200Cدانم)", sans},  // Persian with joiners.
      },
      {
          {u"(x) «y»", sans},
          {u"น้ำ ทำ", sans},                          // Sara am is two glyphs, one of them alone.
          {u"\uFB01fi fi\uFB01", joining},           // The ligature and the letters: one glyph.
          {u"x\u200Cy\u200Dz\u2060w", sans},         // Blanks of one glyph.
          {u"a\u200Bb\u200Ec\u200Fd\u2061e", sans},  // Format characters.
          {u"e\uFEFFf\u034Fg \u2066y\u2069", sans},
          {u"ພາສາລາວ ນ້ຳ ភាសាខ្មែរ ស្ត្រី", sans},
          {u"မြန်မာဘာသာ বাংলা ক্ষ", sans},
          {u"नमस्ते क्षत्रिय हिन्दी", sans},
          {u"\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F44D\U0001F3FD", sans},
          {u"\u8C48\uF900 \u845B\U000E0100 \u845B", sans},  // An ideograph and its variants.
          {u"\uE000\uE001 \U0001F3FD \U0001F389 \U0001F389", sans},  // Empty boxes.
      },
  };
  for (const auto& texts : kTexts) {
    document_.Clear();
    const QStringList typed = OnThreePages(document_, texts);
    EXPECT_EQ(LinesOf(Pdf()).join('\n').toStdString(), typed.join('\n').toStdString());
  }
}

TEST_F(PdfPrinterTest, MarksReadBackAfterTheirLetter) {
  // Readers see some marks apart from their letter, as they do in other files, and in a font of
  // one width to a letter, even the letters of a word from right to left.
  const int style = document_.Style.TextStyles.FindOrAdd({.FontName = u"Liberation Sans"});
  const QStringList right_to_left = OnThreePages(
      document_,
      {{u"לֵ", style}, {u"שָׁלוֹם", style}, {u"עִבְרִית", style}, {u"فِي", style}, {u"كِتَاب", style}});
  QStringList read = LinesOf(Pdf());
  for (QString& line : read) line.remove(' ');
  EXPECT_EQ(read.join('\n').toStdString(), right_to_left.join('\n').toStdString());

  // A mark from another font than its letter.
  document_.Clear();
  const QStringList left_to_right = OnThreePages(document_, {{u"a\u0308\u0301 \u00E4\u0301", 0}});
  EXPECT_EQ(LinesOf(Pdf()).join('\n').toStdString(), left_to_right.join('\n').toStdString());
}

TEST_F(PdfPrinterTest, ACharacterThatOnlyAFontOfColoredPicturesHasIsAnEmptyBox) {
  // Installed fonts of emoji hold pictures alone, which a PDF file cannot show.
  TFontFace face(document_.Style.TextStyles[0]);
  for (const TShapedGlyph& glyph : face.Shape(u"\U0001F389\U0001F3FD", false).Glyphs) {
    EXPECT_EQ(glyph.Index, 0U);
    EXPECT_FALSE(glyph.Font->fontTable("glyf").isEmpty());
  }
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
  EXPECT_THAT(words, testing::ContainsRegex(R"(xMax="2(69\.9|70\.0)[^>]*>[^<]*ש)"));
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
