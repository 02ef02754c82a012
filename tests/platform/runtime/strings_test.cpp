/*
 * Checks the text helpers: conversion to and from UTF-8, splitting, integers, case and collation,
 * placeholders and numbering. The KX case functions map one character to one character in the same
 * way everywhere, while the Ansi functions follow the global format settings. Tests that change
 * those settings put the old ones back through a scope guard.
 */
#include "quillmark/platform/runtime/strings.h"

#include <thread>

#include <gmock/gmock.h>

#include "quillmark/platform/runtime/format_settings.h"
#include "quillmark/platform/runtime/format_text.h"
#include "quillmark/platform/runtime/numbering.h"
#include "quillmark/platform/runtime/scope_exit.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

using testing::ElementsAre;

TEST(Strings, ConvertsUtf8AndReplacesWhatIsMalformed) {
  EXPECT_EQ(FromUtf8("aé€😀z"), u"aé€😀z");
  EXPECT_EQ(ToUtf8(u"aé€😀z"), "aé€😀z");
  // The bytes C0 and 80 are replaced one by one, while the cut-off sequence E2 82 becomes a single
  // replacement character.
  EXPECT_EQ(FromUtf8("a\xFFz\xC0\x80\xE2\x82"), u"a\uFFFDz\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(ToUtf8(TKXUnicodeString{0xDC00, u'a', 0xD800}), "\uFFFDa\uFFFD");

  TKXUnicodeString text;
  for (const char32_t c : {0x1F600, 0xD800, 0x110000}) AppendCodePoint(text, c);
  EXPECT_EQ(text, u"😀\uFFFD\uFFFD");
}

TEST(Strings, SplitsTrimsAndReplaces) {
  // CR LF is one break but LF CR is two, which gives the empty line. A break at the very end adds
  // no line.
  EXPECT_THAT(SplitLines(u"a\r\nb\n\rc\n"), ElementsAre(u"a", u"b", u"", u"c"));
  EXPECT_THAT(SplitLines(u""), ElementsAre());
  EXPECT_EQ(Trim(u"\t a b\r\n"), u"a b");
  // The search goes on after the inserted text, so a replacement that contains the pattern does
  // not loop.
  EXPECT_EQ(ReplaceAll(u"aaab", u"aa", u"aaa"), u"aaaab");
  EXPECT_EQ(ReplaceAll(u"ab", u"", u"x"), u"ab");
}

TEST(Strings, ReadsAndWritesIntegersUpToTheirLimits) {
  // 18446744073709551617 is 2^64 + 1 and would wrap round to 1 if overflow went unnoticed.
  const std::pair<std::u16string_view, std::optional<std::int64_t>> kCases[] = {
      {u" +12", 12},
      {u"-$fF", -255},
      {u"0x10", 16},
      {u"9223372036854775807", INT64_MAX},
      {u"-9223372036854775808", INT64_MIN},
      {u"9223372036854775808", {}},
      {u"18446744073709551617", {}},
      {u"1a", {}},
      {u"-", {}},
      {u"$", {}},
  };
  for (const auto& [text, value] : kCases) EXPECT_EQ(TryStrToInt64(text), value) << ToUtf8(text);
  EXPECT_EQ(TryStrToInt(u"2147483648"), std::nullopt);
  EXPECT_EQ(IntToStr(INT64_MIN), u"-9223372036854775808");
  EXPECT_EQ(KXIntToHexW(0xABC, 4), u"0ABC");
}

TEST(TextCase, MapsNamesCharacterByCharacter) {
  EXPECT_EQ(KXLowerCaseW(u"AZ@[ÉЖ𐐀"), u"az@[éж𐐨");
  EXPECT_EQ(KXUpperCaseW(u"az`{ßé"), u"AZ`{ßÉ");
  EXPECT_TRUE(SameText(u"Größe𐐀", u"GRÖßE𐐨"));
  // The two characters differ by 0x20, just as upper and lower case ASCII letters do, but they are
  // not letters.
  EXPECT_FALSE(SameText(u"[", u"{"));
  EXPECT_FALSE(SameText(u"a", u"ab"));
}

TEST(TextCase, OrdersWithoutCaseButWithAccents) {
  EXPECT_EQ(AnsiCompareText(u"apple", u"Banana"), -1);
  EXPECT_EQ(AnsiCompareText(u"ÉCOLE", u"école"), 0);
  EXPECT_EQ(AnsiCompareText(u"école", u"ecole"), 1);
  EXPECT_EQ(AnsiCompareText({}, u"a"), -1);
  EXPECT_EQ(CollationKey(u"ÉCOLE"), CollationKey(u"école"));
  EXPECT_LT(CollationKey(u"école"), CollationKey(u"Zoo"));
  EXPECT_LT(CollationKey({}), CollationKey(u"a"));
  EXPECT_LT(CollationKey(u"ﷺﷺa"), CollationKey(u"ﷺﷺb"));  // Keys far longer than their texts.
}

TEST(TextCase, FollowsTheLocale) {
  // Keeps a copy of the current settings and must stand before the first change.
  const TScopeExit restore([before = FormatSettings()] { SetFormatSettings(before); });
  EXPECT_EQ(AnsiUpperCase(u"iß"), u"ISS");
  EXPECT_EQ(AnsiCompareText(u"ä", u"z"), -1);
  SetFormatSettings(TFormatSettings::ForLocale("sv_SE.UTF-8"));
  EXPECT_EQ(AnsiCompareText(u"ä", u"z"), 1);
  SetFormatSettings(TFormatSettings::ForLocale("tr_TR"));
  EXPECT_EQ(AnsiLowerCase(u"I"), u"ı");
  EXPECT_EQ(KXLowerCaseW(u"I"), u"i");
}

TEST(TextCase, ComparesWhileAnotherThreadReplacesTheSettings) {
  const TScopeExit restore([before = FormatSettings()] { SetFormatSettings(before); });
  const std::jthread reader([] {
    // The order of a and B is the same under both locales, so the answer may not depend on which
    // settings the reader meets. The thread is joined before the guard above restores them.
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(AnsiCompareText(u"a", u"B"), -1);
  });
  for (int i = 0; i < 20; ++i) SetFormatSettings(TFormatSettings::ForLocale(i % 2 ? "de" : "C"));
}

TEST(FormatText, FillsPlaceholdersAndKeepsTheRest) {
  EXPECT_EQ(KXFormatW(u"%s in \"%s\" at %d", {u"x", u"%s", 3}), u"x in \"%s\" at 3");
  // An explicit index also moves the counter: after %0:d the plain %s takes argument 1.
  EXPECT_EQ(KXFormatW(u"%1:s %0:d %s 5%%", {u"a", 2}), u"2 a 2 5%");
  // A placeholder without an argument, or with an index too large to read, stays in the text as
  // typed.
  EXPECT_EQ(KXFormatW(u"%n %9:s %99999999999:s %5 %s %s %", {1}),
            u"%n %9:s %99999999999:s %5 1 %s %");
  EXPECT_EQ(KXFormatW(u"%0", {1}), u"%0");
}

TEST(Numbering, CountsInThreeAlphabets) {
  EXPECT_EQ(KX_IntToRoman(1994), u"MCMXCIV");
  EXPECT_EQ(KX_IntToRoman(10'000), u"10000");
  EXPECT_EQ(KX_IntToAlpha(26), u"Z");
  // There is no digit for zero: 26 one-letter and 676 two-letter numbers come first, so 703 is
  // AAA.
  EXPECT_EQ(KX_IntToAlpha(703), u"AAA");
  EXPECT_EQ(KX_IntToAlpha(0), u"0");
  // Unicode has a final sigma just before σ, and the count must skip it for 18 to be σ.
  EXPECT_EQ(KX_IntToLowerGreek(18), u"σ");
  EXPECT_EQ(KX_IntToLowerGreek(26), u"αβ");
}

}  // namespace
}  // namespace quillmark
