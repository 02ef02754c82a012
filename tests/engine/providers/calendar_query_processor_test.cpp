/*
 * Checks the query processor that makes up months, weekdays and the days of a month from a short
 * text. The query is parsed when the processor is made or executed, and a text it does not
 * understand gives no records. Once executed, the processor is moved and read like one over real
 * data. Misuse is reported by exceptions with fixed messages.
 */
#include "quillmark/engine/providers/calendar_query_processor.h"

#include <gmock/gmock.h>

#include "quillmark/engine/core/plugin_manager.h"
#include "quillmark/platform/runtime/class_registry.h"
#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(Calendar, UnderstandsItsThreeForms) {
  // Case, extra blanks and words after a complete form are ignored, but "weeks" and "2024," are
  // not accepted as the words they resemble. Years run from 1 to 9999. 1900 is no leap year, as it
  // divides by 100 but not by 400. 4294967298 is 2^32 + 2 and would pass for February if it were
  // cut to 32 bits.
  const std::pair<std::u16string_view, int> cases[] = {
      {u" MONTHS", 12},
      {u"months of the year!", 12},
      {u"week", 7},
      {u"days in month 2 of 2024", 29},
      {u"Days  of month 02 in 2023 please", 28},
      {u"days in month 2 of 1900", 28},
      {u"days in month 12 of 9999", 31},
      {u"", 0},
      {u"days", 0},
      {u"month 2", 0},
      {u"weeks", 0},
      {u"days in month 2", 0},
      {u"days in month 2 of", 0},
      {u"days in month 13 of 2024", 0},
      {u"days in month +2 of 2024", 0},
      {u"days in month 2 of 2024,", 0},
      {u"days in month 2 of 0", 0},
      {u"days in month 2 of 10000", 0},
      {u"days in month 4294967298 of 2024", 0},
  };
  for (const auto& [query, count] : cases) {
    TKXReportCalendarQueryProcessor calendar(query);
    EXPECT_EQ(calendar.Execute(), count > 0) << ToUtf8(query);
    EXPECT_EQ(calendar.GetRecordCount(), count) << ToUtf8(query);
  }
}

TEST(Calendar, GivesTheFieldsOfEachForm) {
  // Weeks start on Monday and are counted within the month. 1 June 2025 is a Sunday and fills week
  // 1 alone, so the 2nd opens week 2 and the 30th week 6.
  const std::tuple<std::u16string_view, unsigned, std::string> cases[] = {
      {u"days in month 6 of 2025", 0, "day=1 day_of_week=7 week=1 "},
      {u"days in month 6 of 2025", 1, "day=2 day_of_week=1 week=2 "},
      {u"days in month 6 of 2025", 29, "day=30 day_of_week=1 week=6 "},
      {u"days in month 1 of 1", 6, "day=7 day_of_week=7 week=1 "},
      {u"months", 11, "month=12 name=December short_name=Dec "},
      {u"week", 0, "day_of_week=1 name=Monday short_name=Mon "},
      {u"week", 6, "day_of_week=7 name=Sunday short_name=Sun "},
  };
  for (const auto& [query, distance, expected] : cases) {
    TKXReportCalendarQueryProcessor calendar(query);
    // A distance of 0 has to succeed too, staying on the first record.
    ASSERT_TRUE(calendar.Execute() && calendar.MoveBy(distance));
    std::u16string text;
    // Ends at the first null handle, so the handle of field 0 must not count as null.
    for (int i = 0; const TKXFieldHandle field = calendar.GetField(i); ++i) {
      text += calendar.GetFieldName(field) + u'=' + calendar.GetAsVariant(field, true).ToString() +
              u' ';
    }
    EXPECT_EQ(ToUtf8(text), expected);
  }
}

TEST(Calendar, ReportsMisuse) {
  const auto fails_with = [](const char* message) {
    return ThrowsMessage<EKanthexError>(StrEq(message));
  };
  const auto bad_field = fails_with("Invalid field for a calendar query processor");
  TKXReportCalendarQueryProcessor week(u"week");
  // Moving is an error until Execute has succeeded.
  EXPECT_THAT([&] { week.MoveToFirstRecord(); }, fails_with("Data query is invalid"));

  week.Execute();
  // Values are not converted: the weekday's number cannot be read as a text, nor its name as a
  // number.
  EXPECT_THAT([&] { week.GetAsString(week.GetField(0)); }, bad_field);
  EXPECT_THAT([&] { week.GetAsInteger(week.GetField(1)); }, bad_field);
  EXPECT_THAT([&] { week.GetFieldName(TKXFieldHandle(3)); }, bad_field);
  EXPECT_THAT([&] { week.GetFieldType(nullptr); }, bad_field);
  // Seven steps from Monday leave the week. Unlike a move that stops at the last record, this
  // leaves no record to read.
  EXPECT_FALSE(week.MoveBy(7));
  EXPECT_THAT([&] { week.GetAsInteger(week.GetField(0)); }, fails_with("Invalid record index"));
}

TEST(Calendar, IsRegisteredUnderItsPrefix) {
  // The plugin manager maps the prefix to a class name, and the object is created from that name
  // with the rest of the query, leading blank included.
  const auto calendar = CreateByClassName<TKXReportStandardQueryProcessor>(
      KXReportPluginManager().GetQueryProcessorClassName(u"calendar"), u" week");
  ASSERT_TRUE(calendar && calendar->Execute());
  EXPECT_EQ(calendar->GetRecordCount(), 7);
}

}  // namespace
}  // namespace quillmark
