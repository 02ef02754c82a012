#pragma once

#include <memory>
#include <vector>

#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/layout/flow/flow.h"
#include "quillmark/platform/layout/tables/column_widths.h"

namespace quillmark {

inline bool IsShown(const TKXTableItemInfo& table) {
  return !table.Hidden && table.GetRowCount() > 0 && table.GetColCount() > 0;
}

/// Heights from grid line to grid line.
struct THeightNeeds {
  float Whole = 0;
  float Lead = 0;  ///< Up to the first place where a page may end.
};

/// A table's columns and rows, as if no page ended in it. Nothing is kept for a cell: whoever needs
/// its lines lays them out again, which for most cells is cheaper than to have stored them.
///
/// A table that cannot be squeezed into its room is measured in full size and painted smaller.
/// Lengths are in full size unless they say otherwise.
class TTableGrid {
 public:
  /// Finds out what the columns need.
  TTableGrid(TLayoutContext& context, const TKXTableItemInfo& table);

  const TKXTableItemInfo& Table() const { return table_; }
  /// What the table asks of a cell that holds it.
  TContentWidths ContentWidths() const;

  /// Sets columns and rows. A table has one place in a layout, so further calls do nothing.
  void Format(float room);

  // Once it is formatted

  TKXTableItemFormattingInfo& Formatting() const { return *formatting_; }
  float Scale() const { return scale_; }
  float Width() const { return formatting_->ColLefts.back() + col_lines_.back() / 2; }
  double Height() const { return height_; }
  /// What a page must have left for the table to begin there, as it is painted.
  double Lead() const;

  /// `Whole` leaves out the cells that span several rows.
  THeightNeeds Row(int row) const { return rows_[row]; }
  /// What a page must have left for the row to begin there, when a whole page has `page_height`.
  float RowLead(int row, double page_height) const;

  /// The widest border on the grid line left of a column, or above a row. Half of it lies on
  /// either side.
  float ColLine(int col) const { return col_lines_[col]; }
  float RowLine(int row) const { return row_lines_[row]; }
  float WidestRowLine() const;
  bool HasRowSpans() const { return has_row_spans_; }
  /// Whether any cell departs from the table's `CellBorder`.
  bool HasCellBorders() const { return has_cell_borders_; }

  /// Between a grid line and the content next to it.
  float HMargin(int col) const { return col_lines_[col] / 2 + h_padding_; }
  float VMargin(int row) const { return row_lines_[row] / 2 + v_padding_; }
  float ContentWidth(int col, int span) const;

  /// Lays out the content of the cell with that main position, without pages.
  THeightNeeds LayOutCell(const TKXTableCellData& cell, int row, int col, TFlow& flow) const;

 private:
  void MeasureLines();
  void MeasureColumns();
  void SetColumns(float room);
  void SetRows();
  float OuterLines() const { return (col_lines_.front() + col_lines_.back()) / 2; }

  TLayoutContext& context_;
  const TKXTableItemInfo& table_;
  float h_padding_;
  float v_padding_;
  std::vector<float> col_lines_;
  std::vector<float> row_lines_;
  bool has_row_spans_ = false;
  bool has_cell_borders_ = false;
  TColumnWidths columns_;
  std::vector<THeightNeeds> rows_;
  std::unique_ptr<TKXTableItemFormattingInfo> formatting_;
  float scale_ = 1;
  double height_ = 0;
};

}  // namespace quillmark
