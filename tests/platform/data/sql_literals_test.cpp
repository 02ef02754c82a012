/*
 * Checks that LiftComparedValues swaps the integer and text literals right after a comparison for
 * numbered parameters and returns them in that order, with the rest of the query kept. When
 * nothing can be lifted, or the query can't be rewritten, it returns no value at all.
 */
#include "quillmark/platform/data/sql_literals.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using TValues = std::vector<std::variant<std::int64_t, std::string>>;

TEST(SqlLiterals, LiftsTheIntegersAndTextsThatFollowAComparison) {
  // In the second case the doubled quote becomes a single one in the value and 007 becomes 7,
  // while the negative, fractional, hexadecimal and over-large numbers stay in the text.
  const struct {
    std::string_view sql;
    std::string_view text;
    TValues values;
  } cases[] = {
      {"select * from lines where customer = 17 order by id",
       "select * from lines where customer = ?1 order by id",
       {17}},
      {"x='O''Brien' and y<>-3 and z>=2.5 and w<=0x10 and v!=9223372036854775808 and u>007",
       "x=?1 and y<>-3 and z>=2.5 and w<=0x10 and v!=9223372036854775808 and u>?2",
       {"O'Brien", 7}},
      {"a == 1 -- = 2\n and b = /* = 3 */ 4 and c < '' and d >> 1 = 2 << 3",
       "a == ?1 -- = 2\n and b = /* = 3 */ ?2 and c < ?3 and d >> 1 = ?4 << 3",
       {1, 4, "", 2}},
      {"\"q = 1\" = 5 and [r = 2] = `s = 3` and 't = 4' = x'41'",
       "\"q = 1\" = ?1 and [r = 2] = `s = 3` and 't = 4' = x'41'",
       {5}},
      {"a = ''2 and b = 3\v", "a = ?1 2 and b = ?2\v", {"", 3}},
  };
  for (const auto& [sql, text, values] : cases) {
    const std::optional<TSqlWithValues> lifted = LiftComparedValues(sql);
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(lifted) << sql;
    EXPECT_EQ(lifted->Text, text);
    EXPECT_EQ(lifted->Values, values) << sql;
  }
}

TEST(SqlLiterals, LeavesAQueryWithoutThemOrWithParametersOfItsOwn) {
  // One parameter of the query's own is enough to leave all of it alone, although b = 2 could be
  // lifted by itself.
  for (const std::string_view sql : {
           "select 1 order by 1 limit 5",
           "select * from t where a in (1, 2) and b between 3 and 4 and c like 'x%'",
           "select * from t where a = ? and b = 2",
           "select * from t where a = :a and b = 2",
           "select * from t where a = $a and b = 2",
           "select * from t where a = 5and b",
           "select * from t where a = 'unclosed",
           "select * from t where a = 'unclosed, but for a quote that stands for itself''",
           "select * from t where a = -- 1",
       }) {
    EXPECT_FALSE(LiftComparedValues(sql)) << sql;
  }
}

}  // namespace
}  // namespace quillmark
