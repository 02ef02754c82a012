/*
 * Checks decoding by code page, by charset name and by guessing from the bytes, and Base64 in both
 * directions.
 */
#include "quillmark/platform/runtime/encoding.h"

#include <gmock/gmock.h>

namespace quillmark {
namespace {

using namespace std::string_view_literals;

TEST(Encoding, ReadsCodePagesAndCharsets) {
  EXPECT_EQ(FromCodePage("\xC6", 1251), u"Ж");
  EXPECT_EQ(FromCodePage("\x82\xA0", 932), u"あ");
  EXPECT_EQ(FromCodePage("\x82", 437), u"é");
  // An unknown page number still decodes, here with 0x80 as the euro sign.
  EXPECT_EQ(FromCodePage("\x80", -7), u"€");
  EXPECT_EQ(FromCodePage({}, 1252), u"");
  EXPECT_EQ(FromCharset("\xB3", "ISO-8859-2"), u"ł");
  for (const char* name : {"", "klingon", "../utf-8"})
    EXPECT_EQ(FromCharset("a", name), std::nullopt);
}

TEST(Encoding, RecognizesTheEncodingOfText) {
  // The sv suffix keeps embedded zero bytes, at which a plain literal would end. The byte E9 is
  // not valid UTF-8 at the end of a text, so that case falls back to a single-byte page.
  const std::pair<std::string_view, std::u16string_view> kCases[] = {
      {"\xEF\xBB\xBFé", u"é"},     {"\xFE\xFF\0a"sv, u"a"}, {"h\0i\0"sv, u"hi"},
      {"\x16\x04\x30\x04", u"Жа"}, {"café", u"café"},       {"caf\xE9", u"café"},
      {"a\tb\n", u"a\tb\n"},       {"abc\0"sv, u"abc\0"sv},
  };
  for (const auto& [bytes, text] : kCases) EXPECT_EQ(DecodeText(bytes), text);
  // The bytes 2D 4E are plain ASCII, yet in little-endian UTF-16 they are U+4E2D.
  EXPECT_EQ(DecodeText("-N", kxynaYes), u"中");
  EXPECT_EQ(DecodeText("h\0"sv, kxynaNo), u"h\0"sv);
  EXPECT_EQ(DecodeText(EncodeUtf16(u"中😀")), u"中😀");
}

TEST(Encoding, Base64) {
  EXPECT_EQ(EncodeBase64("\0\xFFxy"sv), "AP94eQ==");
  EXPECT_EQ(DecodeBase64("AP94\r\n eQ=="), "\0\xFFxy"sv);
  for (const char* text : {"AP9*", "A", "A=P9"})
    EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace quillmark
