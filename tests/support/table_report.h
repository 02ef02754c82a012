#pragma once

#include "quillmark/engine/model/report_table.h"
#include "tests/support/report_fixture.h"

namespace quillmark {

/// A query with one field for each name. A field's type is that of its first value that has one.
inline TFakeQuery Records(const std::vector<std::u16string_view>& names,
                          std::vector<std::vector<Variant>> rows) {
  TFakeQuery query{.Rows = std::move(rows)};
  for (const std::u16string_view name : names) {
    TKXReportFieldType type = kxrftUnknown;
    for (const auto& row : query.Rows) {
      if (type != kxrftUnknown) break;
      type = TKXReportQueryProcessor::GetVariantType(row.at(query.Columns.size()));
    }
    query.Columns.push_back({TKXUnicodeString(name), type == kxrftUnknown ? kxrftText : type});
  }
  return query;
}

/// A query whose one field, "n", counts from 1.
inline TFakeQuery Numbers(int count) {
  TFakeQuery query{.Columns = {{u"n", kxrftInteger}}};
  for (int n = 1; n <= count; ++n) query.Rows.push_back({n});
  return query;
}

template <typename Rules>
auto& AddRule(Rules& rules, std::u16string_view query, int first_row, int row_count = 1) {
  auto& rule = rules.Add();
  rule.DataQuery = query;
  rule.FirstRow = first_row;
  rule.RowCount = row_count;
  return rule;
}

/// A template of one report table, written as `TextGrid` writes it.
class TTableReport : public TTestReport {
 public:
  explicit TTableReport(const TTextGrid& rows)
      : Table(Data().AddItem(std::make_unique<TKXReportTableItemInfo>())) {
    FillGrid(Table, rows);
  }

  TKXReportTableItemInfo& Table;

  TKXRowGenerationRule& Rule(std::u16string_view query, int first_row, int row_count = 1) {
    return AddRule(Table.RowGenerationRules, query, first_row, row_count);
  }

  TKXCrossTabLevel& Level(std::u16string_view field_name) {
    TKXCrossTabLevel& level = Table.CrossTabulation.Levels.Add();
    level.FieldName = field_name;
    return level;
  }

  /// The grid after a run that is expected to go to its end, with just these errors.
  TTextGrid Run(const TErrorCodes& errors = {}) {
    EXPECT_TRUE(Generate());
    EXPECT_EQ(ErrorCodes(), errors) << testing::PrintToString(Errors);
    EXPECT_TRUE(IsConsistent(Table));
    return TextGrid(Table);
  }
};

}  // namespace quillmark
