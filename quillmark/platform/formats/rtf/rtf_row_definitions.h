#pragma once

#include "quillmark/platform/formats/rtf/rtf_catalog.h"

namespace quillmark::rtf {

/// The `\trowd` codes of a table's rows: the edges, borders, colors and merges of their cells.
class TRowDefinitions {
 public:
  /// `room` is in twips, and `behind` the color that the table stands on.
  TRowDefinitions(const TKXTableItemInfo& table, const TKXStyle& style, const TCatalog& catalog,
                  int room, TAlphaColor behind);

  /// Goes to the next row, the first at first, and tells whether its codes differ from the last.
  bool Advance();
  const std::string& Codes() const { return codes_; }

  /// The room for the content of a cell, in twips.
  int InnerWidth(int col, int col_span) const;

 private:
  bool LooksLikeRowAbove(int row) const;
  std::string RowCodes() const;
  void AppendCell(std::string& codes, const TKXCellRange& range) const;

  const TKXTableItemInfo& table_;
  const TKXStyle& style_;
  const TCatalog& catalog_;
  TAlphaColor behind_;
  int padding_;
  std::string cell_padding_;
  std::vector<int> edges_;
  std::string table_codes_;
  std::string common_border_;
  std::string codes_;
  int row_ = -1;
  int alike_rows_ = 0;  // In a run that ends with the row below.
};

}  // namespace quillmark::rtf
