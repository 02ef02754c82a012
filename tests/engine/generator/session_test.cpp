/*
 * Drives the stack of open queries directly, without generating a report. Open pushes a query with
 * its table, name and record number, and Pop closes the innermost one. Queries are then looked up
 * by name or by their distance from the innermost, and variables first in the table being filled
 * and then in the generator's list.
 */
#include "quillmark/engine/generator/session.h"

#include <gtest/gtest.h>

#include "quillmark/engine/model/report_cell.h"
#include "quillmark/engine/model/report_table.h"
#include "tests/support/fake_query_processor.h"

namespace quillmark {
namespace {

class Session : public testing::Test {
 protected:
  TKXReportQueryProcessor* Open(TKXReportTableItemInfo* table, std::u16string_view name,
                                int rec_no) {
    auto& item =
        session_.Push(std::make_unique<TFakeQueryProcessor>(TFakeQuery()), table, nullptr, name);
    item.RecNo = rec_no;
    return item.QueryProcessor.get();
  }

  TStringList variables_ = {u"x=generator", u"y=generator"};
  TKXReportTableItemInfo table_;
  TKXReportGenerationSession session_{variables_};
};

TEST_F(Session, AddressesTheQueriesThatAreNotFinished) {
  auto* root = Open(nullptr, u"", 0);
  auto* rule = Open(&table_, u"A", 2);
  // The root query has no table; it takes a second open query with a table to count as nested.
  EXPECT_FALSE(session_.IsNestedInTable());
  Open(&table_, u"Done", 9);
  session_.Pop(true);
  auto* inner = Open(&table_, u"B", 5);

  // An empty address means the innermost query, and each '^' goes one further out: from B, '^' is
  // A and '^^' is the root. Done was popped, so it is neither found by name nor counted as a step.
  EXPECT_EQ(session_.GetQueryProcessor(u""), inner);
  EXPECT_EQ(session_.GetQueryProcessor(u"^"), rule);
  EXPECT_EQ(session_.GetQueryProcessor(u"a"), rule);
  EXPECT_EQ(session_.GetQueryProcessor(u"^^"), root);
  EXPECT_EQ(session_.GetQueryProcessor(u"^^^"), nullptr);
  EXPECT_EQ(session_.GetQueryProcessor(u"Done"), nullptr);
  EXPECT_EQ(session_.GetRecNo(1), 2);
  EXPECT_EQ(session_.GetRecNo(-1), std::nullopt);
  EXPECT_EQ(session_.IsFirstRecord(2), true);
  EXPECT_TRUE(session_.IsNestedInTable());
}

TEST_F(Session, ATablesVariablesHideTheGeneratorsWhileItIsFilled) {
  table_.Variables = {u"X=table"};
  Open(&table_, u"", 0);
  // The one open query belongs to a table, so it is no root query.
  EXPECT_EQ(session_.FindRootQuery(), nullptr);
  EXPECT_EQ(session_.GetVariableValue(u"x"), u"table");
  EXPECT_EQ(session_.GetVariableValue(u"Y"), u"generator");
  EXPECT_EQ(session_.GetVariableValue(u"z"), std::nullopt);
  session_.Pop(true);
  EXPECT_EQ(session_.GetVariableValue(u"x"), u"generator");
}

}  // namespace
}  // namespace quillmark
