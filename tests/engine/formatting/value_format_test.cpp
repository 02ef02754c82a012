/*
 * Checks the readers of color, number and boolean formats, and the writer of integers. A format is
 * split into sections at semicolons, a color in brackets is taken off the front of a section, and
 * the remainder becomes a picture, a style or a text. Malformed input is reported through Valid
 * while the readable parts are kept, and the last test feeds mixtures of awkward pieces to the
 * readers to show that they don't throw.
 */
#include "quillmark/engine/formatting/value_format.h"

#include <limits>

#include <gtest/gtest.h>

#include "quillmark/engine/formatting/color_names.h"
#include "quillmark/engine/formatting/property_string.h"

namespace quillmark {
namespace {

constexpr TAlphaColor kRed = 0xFFFF0000;
constexpr TAlphaColor kGreen = 0xFF008000;
constexpr TAlphaColor kBlue = 0xFF0000FF;

TEST(StringToColor, ReadsHexadecimalDigitsAndNames) {
  // Letter case is ignored in digits and names, and the result is opaque, with FF in the top byte.
  const std::pair<std::u16string_view, TAlphaColor> kCases[] = {
      {u"#FF8000", 0xFFFF8000},   {u"#ff8000", 0xFFFF8000},
      {u"#000000", kBlack},       {u"RED", kRed},
      {u"gray", 0xFF808080},      {u"lightgrey", 0xFFD3D3D3},
      {u"aliceblue", 0xFFF0F8FF}, {u"yellowgreen", 0xFF9ACD32},
      {u"tomato", 0xFFFD6347},    {u"ivory", 0xFFFFF0F0},
      {u"peachpuff", 0xFFFFDBBD}, {u"blanchedalmond", 0xFFFFFFCD},
  };
  for (const auto& [text, color] : kCases) EXPECT_EQ(StringToColor(text), color) << ToUtf8(text);
}

TEST(StringToColor, RefusesEverythingElse) {
  // After # there must be exactly six hexadecimal digits. -F8000 and 0x8000 have the right length,
  // and a lenient number parser would accept their sign or prefix. Names must match whole, without
  // blanks, and in the one spelling known: lightgrey, but gray.
  for (const auto* text : {u"", u"#", u"#F80", u"#FF80000", u"#FF80G0", u"#-F8000", u"#FF800 ",
                           u"#0x8000", u"re", u" red", u"grey", u"lightgray", u"zzz"}) {
    EXPECT_FALSE(StringToColor(text)) << ToUtf8(text);
  }
}

TEST(FloatFormat, SeparatesPrefixesFromThePicture) {
  // U"dt" repeats the defaults passed in below, so it marks separators that the format left alone.
  // A [fmt] prefix counts at the very start and takes whole code points, so an emoji of two UTF-16
  // units is one separator. Colors are listed for positive, negative and zero; without a third
  // section zero follows positive, as [green]0;[red] shows. Quotes hide brackets and semicolons.
  // An unknown color is cut from the picture, an unclosed bracket stays in it, and both clear
  // Valid.
  const struct {
    std::u16string_view format, picture;
    std::u32string_view separators;
    TKXReportSignColors colors;
    bool valid = true;
  } kCases[] = {
      {u"", u"", U"dt"},
      {u"[fmt,.]#,##0.00", u"#,##0.00", U",."},
      {u"[FMT.]0.0", u"0.0", U".t"},
      {u"[fmt]0", u"0", U"dt"},
      {u"[fmt, x][red]0.00", u"0.00", U", ", {kRed, kRed, kRed}},
      {u"[fmt😀]0.00", u"0.00", U"😀t"},
      {u"[fmt,😀😀]0", u"0", U",😀"},
      {u"[red][fmt,.]0.00", u"[fmt,.]0.00", U"dt", {kRed, kRed, kRed}},
      {u"0.00;[red]-0.00", u"0.00;-0.00", U"dt", {kNoColor, kRed, kNoColor}},
      {u"[green]0;[red]", u"0", U"dt", {kGreen, kRed, kGreen}},
      {u"0;;[blue]nil;dropped", u"0;;nil", U"dt", {kNoColor, kNoColor, kBlue}},
      {u"0 ';[red]' \"';[red]\";[blue]0", u"0 ';[red]' \"';[red]\";0", U"dt", {kNoColor, kBlue}},
      {u"0';[red]0", u"0';[red]0", U"dt"},
      {u"[FMT;]0", u"[FMT;]0", U"dt", {}, false},
      {u"[nope]0;[red]0", u"0;0", U"dt", {kNoColor, kRed}, false},
      {u"0;0;[red", u"0;0;[red", U"dt", {}, false},
  };
  for (const auto& expected : kCases) {
    SCOPED_TRACE(ToUtf8(expected.format));
    const auto format = ProcessFloatFormatString(expected.format, {u'd', u't'});
    EXPECT_EQ(format.Picture, expected.picture);
    EXPECT_EQ(format.Separators.DecimalSeparator, expected.separators[0]);
    EXPECT_EQ(format.Separators.ThousandSeparator, expected.separators[1]);
    EXPECT_EQ(format.Colors, expected.colors);
    EXPECT_EQ(format.Valid, expected.valid);
  }
}

TEST(IntFormat, WritesEveryStyle) {
  // Padding counts digits without the sign: decimal20 puts one zero before the 19 digits of this
  // value. Roman falls back to unpadded decimal for 0, negative and very large numbers. Letters
  // continue after z, so 28 is 26+2 and gives ab. 4'294'967'297 is 2^32+1 and would come out as A
  // if it were cut to 32 bits.
  constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
  const struct {
    std::u16string_view format;
    std::int64_t value;
    std::string_view text;
  } kCases[] = {
      {u"", -12, "-12"},
      {u"decimal0", 0, "0"},
      {u" decimal3 ", 7, "007"},
      {u"decimal3", -7, "-007"},
      {u"decimal3", 1234, "1234"},
      {u"decimal20", kLowest, "-09223372036854775808"},
      {u"roman", 14, "xiv"},
      {u"ROMAN5", 14, "XIV"},
      {u"roman", 0, "0"},
      {u"roman3", -3, "-3"},
      {u"ROMAN", 2'000'000'000, "2000000000"},
      {u"alpha", 28, "ab"},
      {u"ALPHA", 26, "Z"},
      {u"ALPHA", 4'294'967'297, "4294967297"},
      {u"greek", 2, "β"},
      {u"hex4", 255, "00ff"},
      {u"hex4", -255, "-00ff"},
      {u"HEX", 0xABCDEF012, "ABCDEF012"},
      {u"HEX", kLowest, "-8000000000000000"},
  };
  for (const auto& [text, value, expected] : kCases) {
    const TKXReportIntFormat format = ProcessIntFormatString(text);
    EXPECT_TRUE(format.Valid) << ToUtf8(text);
    EXPECT_EQ(ToUtf8(GetIntString(format.IntFormat, format.MinDigits, value)), expected);
  }
}

TEST(IntFormat, ColorsBySign) {
  const TKXReportSignColors colors = ProcessIntFormatString(u"[blue]decimal;[red];[green]").Colors;
  EXPECT_EQ(colors.For(5), kBlue);
  // The fraction must survive until the sign is tested; cut to an integer, -0.5 would be 0 and
  // turn green.
  EXPECT_EQ(colors.For(-0.5), kRed);
  EXPECT_EQ(colors.For(0), kGreen);
}

TEST(IntFormat, MalformedOnesKeepWhatWasRead) {
  // A style name is all lower or all upper case, with the digit count directly behind it and no
  // higher than 1000. Later sections may hold a color but no text.
  for (const auto* text : {u"Roman", u"3", u"hex 4", u"decimal;x", u"hex;;[red]0", u"[]hex",
                           u"decimal1001", u"hex99999999999999999999999"}) {
    EXPECT_FALSE(ProcessIntFormatString(text).Valid) << ToUtf8(text);
  }
  EXPECT_TRUE(ProcessIntFormatString(u"decimal1000").Valid);
  // A refused count leaves MinDigits at 1 instead of clamping it to the limit.
  EXPECT_EQ(ProcessIntFormatString(u"hex1001").MinDigits, 1);

  const TKXReportIntFormat format = ProcessIntFormatString(u"[nope]hex4;[red]");
  EXPECT_EQ(format.IntFormat, kxrivfLowerHex);
  EXPECT_EQ(format.MinDigits, 4);
  EXPECT_EQ(format.Colors.Negative, kRed);
}

TEST(BooleanFormat, GivesTextsAndColors) {
  // A text of nothing but blanks gives way to the default, while blanks around other text stay.
  // Apostrophes don't quote here; if they did, the semicolon in it's;it isn't would be hidden.
  // Without a second section, false takes the color of true.
  const std::pair<std::u16string_view, TKXReportBooleanFormat> kCases[] = {
      {u"Yes;No;dropped", {u"Yes", u"No"}},
      {u"  ; No ", {u"T", u" No "}},
      {u"it's;it isn't", {u"it's", u"it isn't"}},
      {u"[green]OK;[red]Fail", {u"OK", u"Fail", kGreen, kRed}},
      {u"[green]OK", {u"OK", u"F", kGreen, kGreen}},
      {u"[nope]OK;[red]", {u"OK", u"F", kNoColor, kRed, false}},
      {u"OK;[red", {u"OK", u"[red", kNoColor, kNoColor, false}},
  };
  for (const auto& [text, expected] : kCases) {
    SCOPED_TRACE(ToUtf8(text));
    const TKXReportBooleanFormat format = ProcessBooleanFormatString(text, u"T", u"F");
    EXPECT_EQ(format.TrueText, expected.TrueText);
    EXPECT_EQ(format.FalseText, expected.FalseText);
    EXPECT_EQ(format.TrueColor, expected.TrueColor);
    EXPECT_EQ(format.FalseColor, expected.FalseColor);
    EXPECT_EQ(format.Valid, expected.Valid);
  }
}

TEST(Formats, NoJumbleOfTheirPiecesThrows) {
  // The empty piece brings in shorter mixtures, so 12 pieces in three places give 1728
  // combinations, among them a lone surrogate, unclosed brackets and numbers too long for 32 bits.
  const TKXUnicodeString kPieces[] = {u"",  u"[",   u"]",  u"[fmt",   u";",      u"'",
                                      u"#", u"hex", u" 9", u"width=", u"\xD800", u"99999999999"};
  for (const auto& first : kPieces) {
    for (const auto& second : kPieces) {
      for (const auto& third : kPieces) {
        const TKXUnicodeString text = TKXUnicodeString(first).append(second).append(third);
        EXPECT_NO_THROW({
          ProcessFloatFormatString(text, {});
          ProcessIntFormatString(text);
          ProcessBooleanFormatString(text, u"", u"");
          ProcessDocFormatString(text);
          ProcessRectItemString(text);
        }) << ToUtf8(text);
      }
    }
  }
}

}  // namespace
}  // namespace quillmark
