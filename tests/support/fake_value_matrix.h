#pragma once

#include <vector>

#include "quillmark/engine/expression/value_matrix.h"

namespace quillmark {

/// One value field. Its values fill one row, until a test lays them out in another way.
struct TFakeValueMatrix final : IKXReportValueMatrix {
  TFakeValueMatrix(TKXReportFieldType type, std::vector<Variant> values)
      : Type(type), Values(std::move(values)), Rows(1) {
    for (int i = 0; i < std::ssize(Values); ++i) Rows[0].push_back(i);
    Range = {0, 0, 0, static_cast<int>(Values.size()) - 1};
  }

  TKXMatrixRange GetRange() const override { return Range; }
  std::span<const int> GetIndexes(int row) const override { return Rows.at(row); }
  std::span<const Variant> GetValues(int) const override { return Values; }
  TKXReportFieldType GetFieldType(int) const override { return Type; }
  bool IsReady() const override { return true; }
  int GetValueID(std::u16string_view) const override { return 0; }

  TKXReportFieldType Type;
  std::vector<Variant> Values;
  std::vector<std::vector<int>> Rows;
  TKXMatrixRange Range;
};

}  // namespace quillmark
