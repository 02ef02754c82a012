#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quillmark/platform/document/tables/table.h"

namespace quillmark {

/// Whether every position is covered by exactly one cell, which knows its table and its spans.
inline testing::AssertionResult IsConsistent(const TKXTableItemInfo& table) {
  std::vector<int> covers(static_cast<std::size_t>(table.GetRowCount()) * table.GetColCount());
  std::string problem;
  table.ForEachCell([&](const TKXTableCellData& cell, int row, int col) {
    const TKXCellRange range = {row, col, cell.RowSpan(), cell.ColSpan()};
    if (cell.GetTable() != &table) problem = "a cell belongs to another table";
    if (range.IsEmpty() || !table.AllCells().Contains(range)) {
      problem = "a span leaves the grid";
      return;
    }
    range.ForEachPosition([&](int r, int c) {
      ++covers[r * table.GetColCount() + c];
      if (table.GetMainCell(r, c) != TKXCellPosition{row, col}) problem = "a wrong main cell";
    });
  });
  if (std::ranges::count(covers, 1) != std::ssize(covers)) problem = "a hole or an overlap";
  return problem.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << problem;
}

/// A string for each row, with "|" between positions. A covered position shows "<" in the first row
/// of its cell and "^" below.
inline std::vector<std::string> TextGrid(const TKXTableItemInfo& table) {
  std::vector<std::string> rows(table.GetRowCount());
  table.AllCells().ForEachPosition([&](int row, int col) {
    if (col > 0) rows[row] += '|';
    if (const TKXTableCellData* cell = table.GetCells(row, col)) {
      rows[row] += ToUtf8(cell->GetAllText());
    } else {
      rows[row] += table.GetMainCell(row, col).Row == row ? '<' : '^';
    }
  });
  return rows;
}

/// Fills an empty table from rows written as `TextGrid` writes them.
inline void FillGrid(TKXTableItemInfo& table, const std::vector<std::string>& rows) {
  std::vector<std::vector<std::string>> texts;
  for (const std::string& row : rows) {
    std::vector<std::string>& cells = texts.emplace_back(1);
    for (const char c : row) c == '|' ? cells.emplace_back() : cells.back() += c;
  }
  table.InsertCols(0, static_cast<int>(texts.at(0).size()));
  table.InsertRows(0, static_cast<int>(texts.size()));
  table.AllCells().ForEachPosition([&](int row, int col) {
    const std::string& text = texts[row].at(col);
    if (text == "<" || text == "^") return;
    table.Cell(row, col).SetText(FromUtf8(text));
    TKXCellRange range = {row, col};
    while (range.EndCol() < table.GetColCount() && texts[row].at(range.EndCol()) == "<") {
      ++range.ColCount;
    }
    while (range.EndRow() < table.GetRowCount() && texts[range.EndRow()].at(col) == "^") {
      ++range.RowCount;
    }
    table.MergeCells(range);
  });
}

}  // namespace quillmark
