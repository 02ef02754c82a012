/*
 * Checks the parser that turns a text such as a=1.5,b='x' into typed conditions, and the in-memory
 * provider that accepts such a list after a table name. A request with conditions yields a
 * processor when the name is known, the list parses and the provider declares support for
 * conditions.
 */
#include "quillmark/engine/providers/mem_provider.h"

#include <gmock/gmock.h>

#include "quillmark/platform/data/memory_data_set.h"
#include "quillmark/platform/runtime/format_settings.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

TEST(Conditions, ValuesAreTypedByTheirForm) {
  // 3000000000 exceeds 32 bits but stays an integer, while 100000000000000000000 exceeds 64 bits
  // and becomes a float. In =a=1e3 the first sign belongs to the name.
  const std::pair<std::u16string_view, TKXReportConditions> cases[] = {
      {u"a=1, b=-2,c=+3", {{u"a", 1}, {u"b", -2}, {u"c", 3}}},
      {u" a = 1.5 , b = TRUE ,c=false ", {{u"a", 1.5}, {u"b", true}, {u"c", false}}},
      {u"a='x, y',b='O''Brien' , c='',d='1'",
       {{u"a", u"x, y"}, {u"b", u"O'Brien"}, {u"c", u""}, {u"d", u"1"}}},
      {u"a=3000000000, b=100000000000000000000", {{u"a", 3'000'000'000}, {u"b", 1e20}}},
      {u"=a=1e3", {{u"=a", 1000.0}}},
  };
  for (const auto& [text, conditions] : cases)
    EXPECT_EQ(ParseConditions(text), conditions) << ToUtf8(text);
}

TEST(Conditions, APointIsDecimalInEveryLocale) {
  const TScopeExit restore([saved = FormatSettings()] { SetFormatSettings(saved); });
  // German uses a decimal comma, so parsing with the current settings would refuse 1.5.
  SetFormatSettings(TFormatSettings::ForLocale("de_DE"));
  EXPECT_EQ(ParseConditions(u"a=1.5,b=2"), TKXReportConditions({{u"a", 1.5}, {u"b", 2}}));
}

TEST(Conditions, MalformedListsAreRefused) {
  for (const auto* text :
       {u"", u"  ", u"a", u"a=", u"a=-", u"a=1,", u"a b=1", u"a,b=1", u"a=1 2", u"a=x", u"a=$10",
        u"a='x", u"a='x''", u"a='x'y", u"a='x' 'y'", u"a=,b=1", u"=1"}) {
    EXPECT_FALSE(ParseConditions(text)) << ToUtf8(text);
  }
}

TEST(MemDataProvider, ConditionsReachOnlyADescendantThatSupportsThem) {
  struct TProvider : TKXReportDBMemDataProvider {
    bool DoesDataSetSupportConditions(const TDataSet&) const override { return true; }
  } supporting;
  TKXReportDBMemDataProvider plain;
  TMemoryDataSet orders({{u"Region", ftString}});
  plain.DataSets.Add(u"Orders", orders);
  supporting.DataSets.Add(u"Orders", orders);

  EXPECT_NE(plain.CreateQueryProcessor(u"Orders"), nullptr);
  EXPECT_EQ(plain.CreateQueryProcessor(u"Orders, Region='North'"), nullptr);
  // The name is taken exactly as it stands before the comma, blank included, and so is not found.
  // The next request fails because text needs quotes.
  EXPECT_EQ(supporting.CreateQueryProcessor(u"Orders , Region='North'"), nullptr);
  EXPECT_EQ(supporting.CreateQueryProcessor(u"Orders, Region=North"), nullptr);
  const auto processor = supporting.CreateQueryProcessor(u"Orders, Region='North'");
  EXPECT_EQ(dynamic_cast<TKXReportDBQueryProcessorWithConditions&>(*processor).Conditions(),
            TKXReportConditions({{u"Region", u"North"}}));
}

}  // namespace
}  // namespace quillmark
