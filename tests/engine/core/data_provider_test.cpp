/*
 * Checks the defaults of a data provider that overrides nothing but CreateQueryProcessor: empty
 * lists, no master-detail relations and an empty detail query.
 */
#include "quillmark/engine/core/data_provider.h"

#include <gmock/gmock.h>

namespace quillmark {
namespace {

TEST(DataProvider, OneThatOnlyMakesProcessorsDescribesNothing) {
  struct TMinimalProvider : TKXReportDataProvider {
    std::unique_ptr<TKXReportQueryProcessor> CreateQueryProcessor(std::u16string_view) override {
      return nullptr;
    }
  } provider;
  EXPECT_TRUE(provider.GetTableList().IsEmpty());
  EXPECT_TRUE(provider.GetFieldList(u"Orders").IsEmpty());
  // The name comes back as it is, space included and without quotes; a provider whose queries need
  // quoting must override this.
  EXPECT_EQ(provider.GetDataQueryForTableName(u"Order Lines"), u"Order Lines");
  EXPECT_FALSE(provider.IsMasterDetailPredefined());
  EXPECT_EQ(provider.GetDataQueryForDetail(u"Orders", {u"Id=1"}), u"");
  EXPECT_FALSE(provider.IsDetailTableName(u"Orders") || provider.IsMasterTableName(u"Orders"));
  EXPECT_TRUE(provider.GetDetailTableList(u"Orders").IsEmpty());
}

}  // namespace
}  // namespace quillmark
