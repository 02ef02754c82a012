/*
 * Checks the field objects that spell numbers, measure and raise texts, describe pictures and draw
 * stars. Small helpers look an object up by its word and pass it a value with an optional format.
 * The object either replaces the value or fills a stream, or it refuses. The last test runs the
 * same objects through whole templates, where refusals turn into report errors.
 */
#include <limits>

#include <gtest/gtest.h>

#include "quillmark/engine/core/field_object.h"
#include "quillmark/engine/core/plugin_manager.h"
#include "quillmark/platform/graphics/bitmap.h"
#include "tests/engine/generator/field_cases.h"
#include "tests/support/printers.h"

namespace quillmark {
namespace {

TKXReportCustomFieldObject& Object(std::u16string_view word) {
  return *KXReportPluginManager().GetFieldObject(word);
}

// Null when the object refuses.
Variant Convert(std::u16string_view word, TKXFieldObjectValue field, bool allow_blobs = true) {
  // The object changes the field in place, and here the changed value counts only when GetValue
  // returns true. So a Null expected in the tests below stands for a refusal or for a Null result.
  return Object(word).GetValue(word, field, allow_blobs) ? field.Value : Null;
}

std::optional<TBitmap> Star(const Variant& points, const char16_t* format = u"") {
  TKXFieldObjectValue field = {format, points};
  if (!Object(u"star").GetValue(u"star", field, true)) return std::nullopt;
  // The object has to clear the format it has used and leave the stream at its start, ready to be
  // read.
  EXPECT_EQ(field.Format, u"");
  EXPECT_EQ(field.Stream->Position(), 0);
  return TBitmap(TKXGraphicFM::Load(field.Stream->ReadAll()).value());
}

TEST(SampleFieldObjects, TellWhatTheyMakeOfEachType) {
  const struct {
    const char16_t* word;
    TKXReportFieldType input, output;
  } cases[] = {
      {u"num2words", kxrftFloat, kxrftText},   {u"num2words", kxrftText, kxrftUnknown},
      {u"length", kxrftText, kxrftInteger},    {u"length", kxrftInteger, kxrftUnknown},
      {u"uppercase", kxrftText, kxrftText},    {u"uppercase", kxrftDate, kxrftUnknown},
      {u"star", kxrftInteger, kxrftBitmap},    {u"star", kxrftFloat, kxrftUnknown},
      {u"imageinfo", kxrftBlob, kxrftText},    {u"imageinfo", kxrftMetafile, kxrftText},
      {u"imageinfo", kxrftHTML, kxrftUnknown},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Object(c.word).GetFieldType(c.word, c.input, true), c.output);
}

TEST(SampleFieldObjects, SpellNumbers) {
  // "and" comes before a last part below one hundred, a comma before a larger one. Fractions are
  // rounded to two digits first: 2.999 becomes three, and -0.001 becomes zero without its sign,
  // while -0.5 keeps it. The least 64-bit integer has no positive counterpart, so it cannot simply
  // be negated. 1e19 is beyond 64 bits and is refused.
  const std::pair<Variant, Variant> cases[] = {
      {0, u"zero"},
      {-5, u"minus five"},
      {-105, u"minus one hundred and five"},
      {1005, u"one thousand and five"},
      {1234, u"one thousand, two hundred and thirty four"},
      {1'000'000, u"one million"},
      {5'000'000'000'019, u"five thousand billion and nineteen"},
      {std::numeric_limits<std::int64_t>::min(),
       u"minus nine billion, two hundred and twenty three million, three hundred and seventy two "
       u"thousand and thirty six billion, eight hundred and fifty four million, seven hundred and "
       u"seventy five thousand, eight hundred and eight"},
      {3.25, u"three point twenty five"},
      {3.05, u"three point zero five"},
      {2.999, u"three"},
      {-0.999, u"minus one"},
      {-0.5, u"minus zero point fifty"},
      {-0.001, u"zero"},
      {1e19, Null},
      {std::numeric_limits<double>::quiet_NaN(), Null},
      {u"12", Null},
  };
  for (const auto& [number, words] : cases)
    EXPECT_EQ(Convert(u"num2words", {.Value = number}), words);
}

TEST(SampleFieldObjects, MeasureAndRaiseTexts) {
  // Counts characters: in UTF-8 the text would take five bytes.
  EXPECT_EQ(Convert(u"length", {.Value = u"Ánna"}), Variant(4));
  EXPECT_EQ(Convert(u"uppercase", {.Value = u"café"}), Variant(u"CAFÉ"));
}

TEST(SampleFieldObjects, DescribePictures) {
  const auto describe = [](std::string_view bytes) {
    // The bytes arrive as a stream and not as a value, and their content decides whether they are
    // a picture.
    return Convert(u"imageinfo", {.Stream = std::make_unique<TKXMemoryStream>(std::string(bytes))});
  };
  EXPECT_EQ(describe(TBitmap(64, 48).ToPicture().Bytes()), Variant(u"[Image 64×48]"));
  EXPECT_EQ(describe("Some text"), Variant(u"[Not an image]"));
  EXPECT_EQ(Convert(u"imageinfo", {}), Variant(Null));
}

TEST(StarField, DrawsAStarOfThreeToFiftyPoints) {
  const TBitmap star = Star(5).value();
  EXPECT_EQ(star.Width(), 32);
  EXPECT_EQ(star.Pixel(16, 16), 0xFFF8CF39);
  // The star points upwards, so the middle of its lower edge falls between two points and stays
  // transparent.
  EXPECT_EQ(star.Pixel(16, 29), kNoColor);
  EXPECT_EQ(Star(2).value().Pixel(16, 16), kNoColor);
  // Larger counts are held at 50. The low 32 bits of 1 << 40 are all zero, so the limit must be
  // applied before the number is narrowed.
  EXPECT_EQ(Star(1LL << 40).value().ToPicture().Bytes(), Star(50).value().ToPicture().Bytes());
}

TEST(StarField, FollowsItsFormat) {
  // Names ignore case, extra blanks do no harm, and the later of two sizes wins. Half a turn
  // brings the top point down to (50, 88).
  const TBitmap star = Star(5, u" size=9 Size=100  COLOR=Red rotation=180 gradient=0").value();
  EXPECT_EQ(star.Height(), 100);
  EXPECT_EQ(star.Pixel(50, 88), 0xFFFF0000);
  // With a gradient the centre no longer has the plain colour, which is why the star above turns
  // it off.
  EXPECT_NE(Star(5, u"color=red gradient=yes").value().Pixel(16, 16), 0xFFFF0000);

  // One bad entry refuses the whole format, even when a good one follows, as in "foo size=20".
  for (const char16_t* format : {u"size=0", u"size=1000000", u"middlepercent=100", u"foo size=20",
                                 u"shape=1", u"rotation=x", u"linecolor=nocolor"}) {
    EXPECT_FALSE(Star(5, format)) << ToUtf8(format);
  }
}

TEST(StarField, IsTheNumberInAString) {
  EXPECT_EQ(Object(u"star").GetFieldType(u"star", kxrftInteger, false), kxrftInteger);
  // Where pictures are not allowed the number passes through, and the format, bad as it is, is not
  // held against it.
  EXPECT_EQ(Convert(u"star", {u"size=0", 5}, false), Variant(5));
}

TEST(SampleFieldObjects, WorkInATemplate) {
  // Each case has a template, the expected text and the expected errors. A text given to num2words
  // stays as it is beside its error, while a refused star is replaced by a message.
  const TFieldCase kCases[] = {
      {u"{N num2words}, {Price num2words}, {=-0.5 num2words}",
       "ninety, one thousand, two hundred and thirty four point fifty, minus zero point fifty"},
      {u"{N star \"size=24 color=gold\"}", "(picture)"},
      {u"{Name num2words}", "Ann", {{kxrgeInvalidTypeCast, u"Name num2words"}}},
      {u"{N star \"size=0\"}",
       "<{Wrong type or format in star}>",
       {{kxrgeCustomFieldTypeError, u"N star \"size=0\""}}},
  };
  ExpectReports(kCases);

  TSampleReport report;
  report.AddText(u"{N star \"size=24\"}");
  ASSERT_TRUE(report.Generate());
  const auto* picture = report.Data().GetItem(0).As<TKXGraphicItemInfo>();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Image.Width(), 24);
}

}  // namespace
}  // namespace quillmark
