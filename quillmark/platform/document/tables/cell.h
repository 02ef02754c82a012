#pragma once

#include <array>
#include <optional>

#include "quillmark/platform/document/document_data.h"
#include "quillmark/platform/document/paint_context.h"
#include "quillmark/platform/graphics/alignment.h"

namespace quillmark {

class TKXTableItemFormattingInfo;

/// The width that a table or a cell asks for, padding included. 0 leaves it to the content.
struct TKXBestWidth {
  int Value = 0;           ///< A length, or percent.
  bool IsPercent = false;  ///< Of the room for the table; for a cell, of the table's width.

  static constexpr TKXBestWidth Percent(int value) { return {value, true}; }
  bool IsAuto() const { return Value <= 0; }

  void ConvertLengths(const TKXLengthConverter& convert);
  void DefineProperties(TFiler& filer);
  bool operator==(const TKXBestWidth&) const = default;
};

struct TKXBorder {
  TKXStyleLength Width = 0;
  TAlphaColor Color = kBlack;

  bool IsVisible() const { return Width > 0 && Color != kNoColor; }

  void DefineProperties(TFiler& filer);
  bool operator==(const TKXBorder&) const = default;
};

inline constexpr TKXBorder kNoBorder;

enum TKXSide : std::uint8_t { kxsdLeft, kxsdTop, kxsdRight, kxsdBottom };
inline constexpr std::array kAllSides = {kxsdLeft, kxsdTop, kxsdRight, kxsdBottom};

/// What the copies of a cell have in common, as a rule.
struct TKXCellFormat {
  TKXBestWidth BestWidth;         ///< Of all the columns that the cell spans.
  TKXStyleLength BestHeight = 0;  ///< The least height, padding included.
  TKXCellVAlign2 VAlign = kxcvTop;
  /// By `TKXSide`. A side that is not set has the table's `CellBorder`; `kNoBorder` hides it.
  std::array<std::optional<TKXBorder>, 4> Borders;
  TKXUnicodeString Hint;

  void ConvertLengths(const TKXLengthConverter& convert);
  void DefineProperties(TFiler& filer);
  bool operator==(const TKXCellFormat&) const = default;
};

/// A table cell, which is a document of its own. Only its table creates one.
class TKXTableCellData : public TCustomKXData {
 public:
  TKXTableCellData() = default;
  /// For `Clone`.
  TKXTableCellData(const TKXTableCellData& other);

  TSharedValue<TKXCellFormat> Format;
  TAlphaColor Color = kNoColor;
  TKXOpacity Opacity = kOpaque;

  int RowSpan() const { return row_span_; }
  int ColSpan() const { return col_span_; }

  TKXTableItemInfo* GetTable() const final { return table_; }
  TKanthexKXData* GetAbsoluteRootData() const final;

  /// A copy with content and spans, in no table yet.
  virtual std::unique_ptr<TKXTableCellData> Clone() const;

  /// Takes everything but content and spans. The best size comes only with `include_size`, divided
  /// by the two numbers.
  virtual void AssignAttributesFrom(const TKXTableCellData& cell, bool include_size,
                                    int div_col_span, int div_row_span);
  virtual void ResetProperties();
  void DefineProperties(TFiler& filer) override;

  /// Printing calls these two after it has painted the cell's color. `rect` is the cell's piece on
  /// the page, and `local_page_no` counts its pieces from 1.
  virtual bool HasExtraBackground() const { return false; }
  virtual void DrawExtraBackground(const TKXPaintContext& /*context*/, const TRectF& /*rect*/,
                                   const TKXTableItemFormattingInfo& /*formatting*/,
                                   int /*local_page_no*/) const {}

 private:
  friend class TKXTableItemInfo;

  TKXTableItemInfo* table_ = nullptr;
  int row_span_ = 1;
  int col_span_ = 1;
};

}  // namespace quillmark
