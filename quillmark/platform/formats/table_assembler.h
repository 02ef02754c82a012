#pragma once

#include <deque>
#include <limits>

#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/document/tables/table.h"

namespace quillmark {

/// Counts the table positions that a file claims without spelling them out, by spans and by short
/// rows. A reader has one for the whole document.
class TKXTableBudget {
 public:
  /// Throws `EReadError` beyond `kMaxImpliedTablePositions`.
  void Claim(std::int64_t positions);

 private:
  std::int64_t claimed_ = 0;
};

/// A cell as a file describes it. Fill it with a `TKXDocumentBuilder`; all of it may be changed
/// until the table is finished. Any numbers are safe.
class TKXImportedCell final : public TCustomKXData {
 public:
  static constexpr int kToLastRow = std::numeric_limits<int>::max();

  explicit TKXImportedCell(TKanthexKXData& document) : document_(document) {}

  int ColumnsBefore = 0;  ///< Left blank between the previous cell and this one.
  int ColSpan = 1;
  int RowSpan = 1;  ///< The rows below have no cell for the positions that it covers.
  /// It only lengthens the cell above, and gives that its bottom border. It is a cell of its own
  /// if the one above has other columns.
  bool ContinuesAbove = false;
  /// A border that neither this cell nor its neighbour sets is the table's.
  TKXCellFormat Format;
  TAlphaColor Color = kNoColor;

  TKanthexKXData* GetAbsoluteRootData() const override { return &document_; }

 private:
  TKanthexKXData& document_;
};

/// The lines of a table where its cells set none.
struct TKXTableBorders {
  std::array<TKXBorder, 4> Outside;  ///< By `TKXSide`.
  TKXBorder BetweenRows;
  TKXBorder BetweenColumns;
};

/// Makes a valid table of rows of cells as a reader meets them. Short rows are filled up with blank
/// cells, and a span ends where it would leave the table or run into another.
class TKXTableAssembler {
 public:
  TKXTableAssembler(TKanthexKXData& document, TKXTableBudget& budget)
      : document_(document), budget_(budget) {}

  TKXTableBorders Borders;

  void AddRow();
  /// At the end of the last row; the first cell starts a row if need be. The reference is good
  /// until `Finish`.
  TKXImportedCell& AddCell();

  /// The table, or null if it has no cells; the assembler is empty again. Its commonest border is
  /// its `CellBorder`; padding and width are the caller's to set. Throws `EReadError` beyond the
  /// limits.
  std::unique_ptr<TKXTableItemInfo> Finish();

 private:
  TKanthexKXData& document_;
  TKXTableBudget& budget_;
  std::deque<TKXImportedCell> cells_;
  std::vector<std::size_t> row_starts_;  // Indexes into `cells_`.
};

}  // namespace quillmark
