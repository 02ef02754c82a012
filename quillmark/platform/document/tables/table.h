#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "quillmark/platform/document/tables/cell.h"
#include "quillmark/platform/document/tables/table_formatting.h"
#include "quillmark/platform/graphics/picture.h"
#include "quillmark/platform/runtime/block_pool.h"

namespace quillmark {

class TKXUndoList;
class TKXUndoModifyItemProps;

/// A picture behind a cell's content, for formats that cannot run `AfterDrawCellBackground`.
struct TKXCellBackgroundImage {
  TKXGraphicFM Picture;
  TKXCellHAlign HAlign = kxchCenter;
  TKXCellVAlign2 VAlign = kxcvMiddle;
};

/// A grid of cells. Every position is covered by exactly one cell, whose top left position is its
/// main one. A table may have no rows or no columns, and then shows nothing.
///
/// Positions and ranges outside the grid throw `EListError`; growing beyond `kMaxTableColumns` or
/// `kMaxTableCells` throws `EKanthexError`. A new cell holds one empty paragraph.
class TKXTableItemInfo : public TCustomKXItemInfo {
 public:
  using Family = TKXTableItemInfo;
  static constexpr TKXItemKind kKind = TKXItemKind::kTable;

  /// As `copy_from`: new cells get default attributes.
  static constexpr int kNoCopy = -1;

  explicit TKXTableItemInfo(int row_count = 0, int col_count = 0);
  /// For `Clone`.
  TKXTableItemInfo(const TKXTableItemInfo& other);

  // The table's paragraph style gives its alignment, its left indent and the space around it.
  TKXBestWidth BestWidth;
  TKXStyleLength CellHPadding = 4;
  TKXStyleLength CellVPadding = 2;
  TKXBorder CellBorder = {1, kBlack};  ///< Neighbouring cells share one line.

  // The grid

  int GetRowCount() const { return rows_.Size(); }
  int GetColCount() const { return col_count_; }
  TKXCellRange AllCells() const { return {0, 0, GetRowCount(), GetColCount()}; }

  /// Null at a position that a merged cell covers, other than its main one.
  TKXTableCellData* GetCells(int row, int col) { return CheckedSlot(row, col).Cell(); }
  const TKXTableCellData* GetCells(int row, int col) const { return CheckedSlot(row, col).Cell(); }
  /// The cell that covers the position.
  TKXTableCellData& Cell(int row, int col);
  const TKXTableCellData& Cell(int row, int col) const;
  /// The main position of the cell that covers the position.
  TKXCellPosition GetMainCell(int row, int col) const;
  /// All positions of the cell that covers the position.
  TKXCellRange GetCellRange(int row, int col) const;

  /// Calls `visit(cell, row, col)` for every cell, row by row. It must not change the grid.
  template <typename Visit>
  void ForEachCell(const Visit& visit) {
    VisitCells<TKXTableCellData>(visit);
  }
  template <typename Visit>
  void ForEachCell(const Visit& visit) const {
    VisitCells<const TKXTableCellData>(visit);
  }

  /// The line on one side of the cell that covers the position. A border set on either of the two
  /// cells that meet there overrules `CellBorder`; if both set one, the wider wins.
  TKXBorder GetCellBorder(int row, int col, TKXSide side) const;

  // Whether no merged cell crosses that line within the range, both ends included. `kToTheEnd`
  // stands for the last row or column. False, not an exception, outside the grid.
  static constexpr int kToTheEnd = -1;
  bool CanSplitAboveRow(int row, int first_col = 0, int last_col = kToTheEnd) const;
  bool CanSplitBelowRow(int row, int first_col = 0, int last_col = kToTheEnd) const;
  bool CanSplitToTheLeftFromCol(int col, int first_row = 0, int last_row = kToTheEnd) const;
  bool CanSplitToTheRightFromCol(int col, int first_row = 0, int last_row = kToTheEnd) const;

  // Restructuring. None of it is recorded for undo.

  /// Inserts before `index`. A merged cell that lies across the new rows or columns grows; the
  /// other new cells take attributes and text style from those in row or column `copy_from`, which
  /// is counted before the insertion.
  void InsertRows(int index, int count, int copy_from = kNoCopy);
  void InsertCols(int index, int count, int copy_from = kNoCopy);

  /// A merged cell shrinks, and keeps its content as long as any of its positions remains.
  void DeleteRows(int index, int count);
  void DeleteCols(int index, int count);

  /// Makes one cell of the range, which gets the content of all. False, with nothing changed, when
  /// the range is empty, leaves the grid or cuts through a merged cell.
  bool MergeCells(const TKXCellRange& range);

  /// Saves cells as `SaveKXFToStream` saves items. A merged cell that the range cuts through is cut
  /// to it, and its content is saved only if its main position is inside.
  void SaveRectangleToStream(TKXMemoryStream& stream, const TKXCellRange& range) const;
  void SaveRowsToStream(TKXMemoryStream& stream, int first_row, int count) const;

  /// Pastes saved cells over those from (row, col) on; they must fit into the grid. A merged cell
  /// that reaches out of that area stays, and what would land on it is left out. Pointers to the
  /// replaced cells become invalid.
  void LoadFromStreamEx(TStream& stream, int row, int col);
  /// Inserts as many rows before `row` as were saved and pastes into them, without first making the
  /// empty cells that pasting would replace.
  void InsertRowsFromStream(TStream& stream, int row, int col);

  // Where it belongs

  /// The document or cell that holds the table; null until it is inserted.
  TCustomKXData* GetParentData() const { return parent_; }
  /// Its index there, or -1.
  int GetMyItemNo() const;

  // Changes that an editor can undo. Outside an editor they are simply made.

  /// Null unless the table is in an editor's document.
  TKXUndoList* GetUndoList() const;
  bool IsInEditor() const { return GetUndoList() != nullptr; }
  /// Records a change to this table, if it is in an editor.
  void AddTableUndoInfo(std::unique_ptr<TKXUndoModifyItemProps> info);
  /// Tells the editor, if there is one, that the table has changed.
  void Changed();

  /// Sets a property that the covering cell lists, by name; a color is the integer 0xAARRGGBB.
  void SetCellStrProperty(std::string_view name, std::u16string_view value, int row, int col);
  void SetCellIntProperty(std::string_view name, std::int64_t value, int row, int col);
  /// Gives the covering cell the attributes of another, in one step.
  void AssignCellAttributes(int row, int col, const TKXTableCellData& source, bool include_size,
                            int div_col_span = 1, int div_row_span = 1);

  /// Takes the table's own attributes, but no cells.
  virtual void AssignProperties(const TKXTableItemInfo& source);

  // What a layout calls. Rectangles are the insides of cells, as `BlockRect` gives them.

  virtual std::unique_ptr<TKXTableItemFormattingInfo> CreateFormattingInfo() const;
  virtual void AfterFormatting(TKXTableItemFormattingInfo& /*formatting*/) const {}
  /// Called before any part is painted, when pages cut the table into several.
  virtual void AfterPageSplitting(TKXTableItemFormattingInfo& /*formatting*/,
                                  std::span<const TKXTablePart> /*parts*/) const {}

  /// Painting on a canvas calls this after a cell's color. Printing asks the cell instead.
  virtual void AfterDrawCellBackground(const TKXPaintContext& /*context*/, const TRectF& /*rect*/,
                                       int /*row*/, int /*col*/,
                                       const TKXTableItemFormattingInfo& /*formatting*/) const {}

  /// Whether the next two have anything to draw. `plain` asks for no aids to a template's author.
  virtual bool BeginDraw(bool /*plain*/) const { return false; }
  /// Over a cell's content.
  virtual void DrawExtraInCell(const TKXPaintContext& /*context*/, const TRectF& /*rect*/,
                               int /*row*/, int /*col*/) const {}
  /// Over a finished part, whose top left corner is at `corner`.
  virtual void DrawExtra(const TKXPaintContext& /*context*/, TPointF /*corner*/,
                         const TKXTablePart& /*part*/,
                         const TKXTableItemFormattingInfo& /*formatting*/) const {}

  // What the HTML writer calls. It formats a table only if the first says yes, in standard pixels.

  virtual bool HasSecondCellBackgrounds() const { return false; }
  virtual std::optional<TKXCellBackgroundImage> GetSecondCellBackgroundImage(
      int /*row*/, int /*col*/, const TKXTableItemFormattingInfo& /*formatting*/) const {
    return std::nullopt;
  }

  TKXItemKind Kind() const final { return kKind; }
  std::unique_ptr<TCustomKXItemInfo> Clone() const override;
  void ConvertToDifferentUnits(const TKXStyle& style, TKXStyleUnits old_units,
                               TKXStyleUnits new_units, bool recursive) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  using CellFactory = std::unique_ptr<TKXTableCellData> (*)();

  /// For a registered class with cells of its own class.
  TKXTableItemInfo(int style_no, CellFactory create_cell, int row_count, int col_count);

  /// The step of `AssignCellAttributes` that a class extends. This one gives the attributes that
  /// every cell has.
  virtual void DoAssignCellAttributes(int row, int col, const TKXTableCellData& source,
                                      bool include_size, int div_col_span, int div_row_span);

 private:
  friend class TCustomKXData;

  /// A position of the grid, in one word, since a report has millions: the cell whose main
  /// position it is, or, where a merged cell covers it, how far that main position lies above and
  /// to the left. Distances, unlike indexes, survive edits elsewhere in the table.
  class Slot {
   public:
    Slot() = default;
    Slot(Slot&& other) noexcept : word_(std::exchange(other.word_, kVacant)) {}
    Slot& operator=(Slot&& other) noexcept {
      Slot old(std::move(*this));
      word_ = std::exchange(other.word_, kVacant);
      return *this;
    }
    ~Slot() { delete Cell(); }

    /// Null where a merged cell covers the position, and where it is vacant.
    TKXTableCellData* Cell() const { return IsCovered() ? nullptr : Pointer(); }
    std::unique_ptr<TKXTableCellData> TakeCell() {
      return std::unique_ptr<TKXTableCellData>(IsCovered() ? nullptr : Release());
    }
    void SetCell(std::unique_ptr<TKXTableCellData> cell) {
      *this = Slot();
      word_ = reinterpret_cast<std::uintptr_t>(cell.release());
    }
    int RowsToMain() const { return IsCovered() ? static_cast<int>(word_ >> 1 & kIntBits) : 0; }
    int ColsToMain() const { return IsCovered() ? static_cast<int>(word_ >> 32) : 0; }
    /// At a distance of nothing, a slot keeps its cell; at any other, it holds none.
    void SetDistances(int rows_to_main, int cols_to_main) {
      if (rows_to_main == 0 && cols_to_main == 0) {
        if (IsCovered()) word_ = kVacant;
        return;
      }
      *this = Slot();
      word_ = kCovered | static_cast<std::uintptr_t>(rows_to_main) << 1 |
              static_cast<std::uintptr_t>(cols_to_main) << 32;
    }

   private:
    static_assert(sizeof(std::uintptr_t) == 8, "distances of 31 bits each share the word");
    static constexpr std::uintptr_t kVacant = 0;
    /// Cells lie at even addresses.
    static constexpr std::uintptr_t kCovered = 1;
    static constexpr std::uintptr_t kIntBits = 0x7FFFFFFF;

    bool IsCovered() const { return (word_ & kCovered) != 0; }
    /// What `SetCell` stored, as it was.
    TKXTableCellData* Pointer() const {
      return reinterpret_cast<TKXTableCellData*>(word_);  // NOLINT(performance-no-int-to-ptr)
    }
    TKXTableCellData* Release() {
      TKXTableCellData* cell = Pointer();
      word_ = kVacant;
      return cell;
    }

    std::uintptr_t word_ = kVacant;
  };
  static_assert(sizeof(Slot) == sizeof(void*), "a report has millions of slots");
  /// Most tables are narrow, and a report has a row for each record.
  static constexpr std::size_t kPooledRowLength = 16;
  using Row = std::vector<Slot, TPoolAllocator<Slot, kPooledRowLength>>;

  const Slot& CheckedSlot(int row, int col) const {
    CheckIndex(row, GetRowCount());
    CheckIndex(col, col_count_);
    return rows_[row][col];
  }

  template <typename CellType, typename Visit>
  void VisitCells(const Visit& visit) const {
    for (int row = 0; row < GetRowCount(); ++row) {
      for (int col = 0; col < col_count_; ++col) {
        if (CellType* cell = rows_[row][col].Cell()) visit(*cell, row, col);
      }
    }
  }

  /// Rows and columns are inserted, deleted and tested by the same code.
  enum class Axis : std::uint8_t { kRows, kCols };

  void CheckRange(const TKXCellRange& range) const;
  /// The merged cells that have positions on both sides of the line before `range` on that axis.
  std::vector<TKXCellRange> MergesCrossing(Axis axis, const TKXCellRange& range) const;
  /// The merged cells that lie partly inside the range and partly outside.
  std::vector<TKXCellRange> MergesCutBy(const TKXCellRange& range) const;
  bool CanSplitBefore(Axis axis, std::int64_t line, int first, int last) const;
  /// Whole rows or whole columns.
  TKXCellRange Band(Axis axis, int first, int count) const;

  /// Merged cells grow over the new rows or columns; all other new slots stay vacant.
  void OpenLines(Axis axis, int index, int count);
  void InsertLines(Axis axis, int index, int count, int copy_from);
  void DeleteLines(Axis axis, int index, int count);
  /// These two leave the grid inconsistent, for their callers to mend.
  void InsertVacantSlots(Axis axis, int index, int count);
  void EraseSlots(Axis axis, int index, int count);

  void Place(std::unique_ptr<TKXTableCellData> cell, const TKXCellRange& range);
  /// Makes the cell at the range's corner span it. Only the slots in `stale` are rewritten.
  void Spread(const TKXCellRange& range, const TKXCellRange& stale);
  /// Gives each vacant slot a new cell, after the model that `model_for` has for it, if any.
  void FillVacancies(
      const TKXCellRange& range,
      const std::function<const TKXTableCellData*(int row, int col)>& model_for = {});
  /// A cell with one empty paragraph, and the attributes and styles of `model` if there is one.
  std::unique_ptr<TKXTableCellData> NewCell(const TKXTableCellData* model) const;
  /// A clone of another table's cell, made into a cell of this table's class if need be.
  std::unique_ptr<TKXTableCellData> ImportCell(const TKXTableCellData& cell) const;

  CellFactory create_cell_;
  TGapBuffer<Row> rows_;
  int col_count_ = 0;
  TCustomKXData* parent_ = nullptr;
  int last_item_no_ = 0;  // Where the search for its index begins.
};

extern template class TPoolAllocator<TKXTableItemInfo::Slot, TKXTableItemInfo::kPooledRowLength>;

}  // namespace quillmark
