/*
 * Checks dates and times as day numbers, as text written from a picture, and as text read back.
 * Formatting is mostly tried on one shared moment, while the locale round trip feeds what the
 * formatter writes straight into the parser. Bad input shows up as nullopt or false from the Try
 * functions and as EConvertError from DateToStr and MillisecondsToDateTime.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "quillmark/platform/runtime/date_format.h"
#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

// Day, month, minute and second have one digit and the hour is past noon, so padding and the
// 12-hour clock show in the text.
const TDateTime kMoment = ComposeDateTime(EncodeDate(2024, 3, 5), EncodeTime(14, 7, 9, 45));

TEST(DateTime, CountsDaysOnBothSidesOfTheEpoch) {
  EXPECT_EQ(EncodeDate(2000, 1, 1).Days, 36526);
  // The whole part counts days from 1899-12-30, and the fraction counts forward from midnight
  // whatever the sign. So -1.25 is 06:00 on day -1, three quarters of a day before the epoch, and
  // comes before -1.75, which is 18:00 on the same day.
  EXPECT_EQ(DecodeDate({-1.25}), (TDateParts{1899, 12, 29}));
  EXPECT_EQ(DecodeTime({-1.25}), (TTimeParts{6}));
  EXPECT_EQ(DateTimeToMilliseconds({-1.25}), -kMillisecondsPerDay * 3 / 4);
  EXPECT_EQ(MillisecondsToDateTime(-kMillisecondsPerDay * 3 / 4).Days, -1.25);
  EXPECT_EQ(CompareDateTime({-1.25}, {-1.75}), -1);
  EXPECT_EQ(DayOfTheWeek(EncodeDate(1, 1, 1)), 1);
  // A few microseconds short of midnight count as midnight: the end of day 5 becomes day 6, and
  // the end of day -5 becomes day -4.
  EXPECT_EQ(DateOf({5.9999999999}).Days, 6);
  EXPECT_EQ(DateOf({-5.9999999999}).Days, -4);
}

TEST(DateTime, RefusesWhatIsOutOfRange) {
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29));
  // Month 257 would pass for January if it were cut down to eight bits.
  EXPECT_FALSE(TryEncodeDate(2000, 257, 1));
  EXPECT_FALSE(TryEncodeTime(24, 0, 0));
  EXPECT_TRUE(IsValidDateTime({-693593.5}));
  // Day -693593 is 0001-01-01. As a double, 2958465.9999999999 is already 2958466, the day after
  // 9999-12-31.
  for (const double days : {-693594.0, 2958465.9999999999, 1e300, std::nan("")}) {
    EXPECT_THROW(DateToStr({days}), EConvertError) << days;
  }
  EXPECT_THROW(MillisecondsToDateTime(INT64_MIN), EConvertError);
}

TEST(FormatDateTime, WritesByPicture) {
  // An mm straight after the hour means minutes, but the next one is the month again. The last h
  // of the am/pm row has no marker after it and stays 14, and a quoted marker does not switch the
  // clock either.
  const std::pair<std::u16string_view, std::string_view> kCases[] = {
      {u"d dd ddd dddd", "5 05 Tue Tuesday"},
      {u"M MM MMM MMMM yy YYYY", "3 03 Mar March 24 2024"},
      {u"h:n:s.z hh:nn:ss.zzz", "14:7:9.45 14:07:09.045"},
      {u"hh:mm, mm", "14:07, 03"},
      {u"h mmm", "14 Mar"},
      {u"h:nn am/pm, h A/P, h", "2:07 pm, 2 P, 14"},
      {u"ampm h:nn", "PM 2:07"},
      {u"h 'am/pm'", "14 am/pm"},
      {u"dd/mm \"day's\" 'end", "05-03 day's end"},
      {u"ddddd|dddddd|t|tt", "2024-03-05|Tuesday, 5 March 2024|14:07|14:07:09"},
      {u"", "2024-03-05 14:07:09"},
  };
  for (const auto& [picture, text] : kCases) {
    EXPECT_EQ(ToUtf8(FormatDateTime(picture, kMoment)), text);
  }
  EXPECT_EQ(FormatDateTime(u"h AM/PM", {0}), u"12 AM");
  EXPECT_EQ(DateTimeToStr(EncodeDate(33, 1, 2)), u"0033-01-02");
}

TEST(FormatDateTime, SurvivesLongPicturesAndFormsThatNameThemselves) {
  TKXUnicodeString picture;
  for (int i = 0; i < 100'000; ++i) picture += u"h ";
  EXPECT_EQ(FormatDateTime(picture, kMoment).size(), 300'000U);

  TFormatSettings settings = FormatSettings();
  // The c brings in ShortDateFormat, which holds this very c, so the expansion must stop by
  // itself.
  settings.ShortDateFormat = u"yyyy c";
  EXPECT_EQ(Trim(DateToStr(kMoment, settings)), u"2024");
}

TEST(FormatSettings, ComeFromTheLocale) {
  const auto german = TFormatSettings::ForLocale("de_DE.UTF-8@euro");
  EXPECT_EQ(FormatDateTime(u"c ddd mmmm", kMoment, german), u"05.03.2024 14:07:09 Di März");
  EXPECT_EQ(german.DecimalSeparator, u',');
  EXPECT_EQ(german.ThousandSeparator, u'.');
  EXPECT_EQ(german.FirstDayOfWeek, 1);

  const auto american = TFormatSettings::ForLocale("en_US");
  EXPECT_EQ(DateTimeToStr(kMoment, american), u"3/5/2024 2:07:09 PM");
  EXPECT_EQ(american.FirstDayOfWeek, 7);
  EXPECT_EQ(TryStrToDate(u"3/5/24", american), DateOf(kMoment));
}

TEST(DateParser, ReadsWhatEachLocaleWrites) {
  // 1850 lies before the epoch and needs all four digits of its year. The moment has no
  // milliseconds because the default time text leaves them out.
  const TDateTime moment = ComposeDateTime(EncodeDate(1850, 11, 5), EncodeTime(14, 7, 9));
  for (const char* name : {"C", "en_US", "en_GB", "de_DE", "fr_CA", "fi_FI", "hu_HU", "bg_BG",
                           "hr_HR", "ko_KR", "zh_TW", "ja_JP", "ar_EG", "th_TH", "fa_IR", "xx"}) {
    const auto settings = TFormatSettings::ForLocale(name);
    const TKXUnicodeString text = DateTimeToStr(moment, settings);
    // The inner parentheses build a string first; name + ' ' alone would just move the pointer.
    SCOPED_TRACE(name + (' ' + ToUtf8(text)));
    EXPECT_EQ(TryStrToDateTime(text, settings), moment);
    EXPECT_EQ(TryStrToDate(DateToStr(moment, settings), settings), DateOf(moment));
    EXPECT_EQ(TryStrToTime(TimeToStr(moment, settings), settings), TimeOf(moment));
    EXPECT_EQ(TryStrToDateTime(u"2024-03-05T14:07:09.045", settings), kMoment);
  }
}

TEST(DateParser, ReadsLooseTimesAndRefusesTheRest) {
  EXPECT_EQ(TryStrToDateTime(u" 12:30 am "), EncodeTime(0, 30, 0));
  EXPECT_EQ(TryStrToTime(u"1:02:03.5"), EncodeTime(1, 2, 3, 500));
  for (const auto* text : {u"", u"5", u"2024-03", u"2023-02-29", u"10-11-12", u"24:00", u"13:00 pm",
                           u"2024-03-05x", u"2024-03-0514:07", u"99999999999-1-1"}) {
    EXPECT_EQ(TryStrToDateTime(text), std::nullopt) << ToUtf8(text);
  }
}

}  // namespace
}  // namespace quillmark
