#include "quillmark/platform/layout/text/font_face.h"

#include <QFontDatabase>
#include <QRawFont>
#include <gmock/gmock.h>

#include "quillmark/platform/document/styles/symbol_fonts.h"
#include "quillmark/platform/graphics/gui_application.h"

namespace quillmark {
namespace {

using testing::ElementsAre;

/// A font of one square, typed as 'a', that Qt merges with no other.
constexpr char16_t kSymbolFont[] = u"Quillmark Test Symbols";

class FontFaceTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureGuiApplication();
    ASSERT_GE(QFontDatabase::addApplicationFont(QUILLMARK_TESTS_DIR "/fixtures/symbol_font.ttf"),
              0);
  }

  /// The character that a glyph is, by the font that draws it.
  static bool Draws(const TShapedGlyph& glyph, char32_t c) {
    const QList<quint32> indexes = glyph.Font->glyphIndexesForString(QString::fromUcs4(&c, 1));
    return glyph.Index != 0 && indexes == QList<quint32>{glyph.Index};
  }
};

TEST_F(FontFaceTest, WhatAFontOfSymbolsLacksComesFromTheInstalledFonts) {
  TFontFace face({.FontName = kSymbolFont});
  ASSERT_EQ(face.RawFont().familyName().toStdU16String(), kSymbolFont);
  const TShapedText& shaped = face.ShapeWithTexts(u"aα中", false);
  ASSERT_EQ(shaped.Glyphs.size(), 3U);
  EXPECT_EQ(shaped.Glyphs[0].Font, &face.RawFont());
  EXPECT_TRUE(Draws(shaped.Glyphs[0], U'a'));
  EXPECT_TRUE(Draws(shaped.Glyphs[1], U'α'));
  EXPECT_TRUE(Draws(shaped.Glyphs[2], U'中'));
  EXPECT_LT(shaped.Glyphs[0].Offset.X, shaped.Glyphs[1].Offset.X);
  EXPECT_LT(shaped.Glyphs[1].Offset.X, shaped.Glyphs[2].Offset.X);
  EXPECT_GT(shaped.Width, shaped.Glyphs[2].Offset.X);
  EXPECT_THAT(shaped.Texts, ElementsAre(u"a", u"α", u"中"));

  // From right to left, the first character stands at the right.
  const TShapedText& hebrew = face.ShapeWithTexts(u"שaל", true);
  ASSERT_EQ(hebrew.Glyphs.size(), 3U);
  EXPECT_THAT(hebrew.Texts, ElementsAre(u"ל", u"a", u"ש"));
  EXPECT_TRUE(Draws(hebrew.Glyphs[0], U'ל'));
  EXPECT_LT(hebrew.Glyphs[0].Offset.X, hebrew.Glyphs[1].Offset.X);
  EXPECT_LT(hebrew.Glyphs[1].Offset.X, hebrew.Glyphs[2].Offset.X);
}

TEST_F(FontFaceTest, ASymbolIsDrawnAsItsCharacterAndGivesBackItsCode) {
  struct Case {
    const char16_t* Font;
    char16_t Code;
    char32_t Drawn;  ///< Nothing for an empty box.
  };
  const Case kCases[] = {
      {u"Wingdings", 0xF0FC, U'✔'}, {u"Wingdings", 0xF0A7, U'▪'}, {u"wingdings", 0xF04A, U'☺'},
      {u"Symbol", 0xF0A7, U'♣'},    {u"Symbol", 0xF061, U'α'},    {u"Symbol", 0xF0E5, U'∑'},
      {u"Webdings", 0xF061, U'✔'},  {kSymbolFont, 0xF0FC, 0},     {u"Wingdings", 0xF096, 0},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(testing::Message() << std::hex << static_cast<int>(test.Code));
    TFontFace face({.FontName = test.Font});
    const TKXUnicodeString typed = {u'(', test.Code, u')'};
    const TShapedText& shaped = face.ShapeWithTexts(typed, false);
    ASSERT_EQ(shaped.Glyphs.size(), 3U);
    EXPECT_LT(shaped.Glyphs[1].Offset.X, shaped.Glyphs[2].Offset.X);
    const TKXUnicodeString code(1, test.Code);
    if (!test.Drawn) {
      EXPECT_EQ(shaped.Glyphs[1].Index, 0U);
      EXPECT_THAT(shaped.Texts, ElementsAre(u"(", code, u")"));
      EXPECT_TRUE(std::ranges::none_of(shaped.Spans, &TGlyphSpan::IsWhole));
      continue;
    }
    EXPECT_TRUE(Draws(shaped.Glyphs[1], test.Drawn));
    // The glyph is the character, as it is elsewhere, and stands for the code here.
    TKXUnicodeString drawn;
    AppendCodePoint(drawn, test.Drawn);
    EXPECT_THAT(shaped.Texts, ElementsAre(u"(", drawn, u")"));
    const auto symbol = std::ranges::find(shaped.Spans, 1U, &TGlyphSpan::First);
    ASSERT_NE(symbol, shaped.Spans.end());
    EXPECT_EQ(symbol->Count, 1U);
    EXPECT_EQ(symbol->Text, code);
    EXPECT_TRUE(symbol->IsWhole);
  }
}

TEST_F(FontFaceTest, TheTextsOfAWordAreTheWordWhereverQtPlacesItsGlyphs) {
  TFontFace face({.FontName = u"Liberation Sans"});
  // Qt gives glyphs of soft hyphens other places when asked for one character. They are not drawn
  // within a line, and so have no text.
  const TKXUnicodeString words[] = {u"<" + TKXUnicodeString(100, u'\u00AD') + u"c", u"a\u00ADb"};
  for (const TKXUnicodeString& word : words) {
    const TShapedText& shaped = face.ShapeWithTexts(word, false);
    TKXUnicodeString texts;
    for (const TKXUnicodeString& text : shaped.Texts) texts += text;
    TKXUnicodeString drawn = word;
    std::erase(drawn, u'\u00AD');
    EXPECT_EQ(texts, drawn);
  }
}

TEST(SymbolFontsTest, ACodeIsAByteOrItsPrivateCharacter) {
  EXPECT_EQ(SymbolCharacter(u"Symbol", 0x61), U'α');
  EXPECT_EQ(SymbolCharacter(u"SYMBOL", 0xF061), U'α');
  EXPECT_EQ(SymbolCharacter(u"Wingdings", 0xFC), U'✔');
  EXPECT_EQ(SymbolCharacter(u"Arial", 0xF061), std::nullopt);
  EXPECT_EQ(SymbolCharacter(u"Symbol", 0x1F), std::nullopt);
  EXPECT_EQ(SymbolCharacter(u"Symbol", 0xF100), std::nullopt);
  EXPECT_EQ(SymbolCharacter(u"Symbol", 0x80), std::nullopt);  // No symbol there.
  // The Greek letters are Greek, not Latin ones that look alike.
  for (char32_t code = 0x41; code <= 0x5A; ++code) {
    const char32_t c = SymbolCharacter(u"Symbol", code).value_or(0);
    EXPECT_TRUE((c >= 0x391 && c <= 0x3D6) || c == U'ς' || c == U'[')
        << std::hex << static_cast<int>(code);
  }
}

}  // namespace
}  // namespace quillmark
