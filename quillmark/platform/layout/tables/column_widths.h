#pragma once

#include <map>
#include <utility>
#include <vector>

#include "quillmark/platform/layout/flow/content_widths.h"

namespace quillmark {

/// What the cells of a column, or of a span of columns, ask for, from grid line to grid line.
struct TColumnNeeds : TContentWidths {
  float Given = 0;  ///< A length, in the unit of the widths.
  float Share = 0;  ///< Of the table's width, up to 1. It overrules `Given`.

  bool IsAuto() const { return Given == 0 && Share == 0; }
};

/// Shares a table's width among its columns. It is the one rule for our pages and for the formats
/// that state column widths, so lengths are in whatever unit the caller uses throughout.
class TColumnWidths {
 public:
  explicit TColumnWidths(int col_count) : columns_(col_count) {}

  /// For the cells to raise.
  TColumnNeeds& Needs(int col, int span) { return span == 1 ? columns_[col] : spans_[{span, col}]; }
  /// Passes the needs of merged cells on to their columns, once all cells have been heard.
  void ResolveSpans();

  /// Of all columns together.
  TContentWidths Total() const;
  /// The width at which each column gets all that it asks for; endless when shares leave no room.
  float PreferredWidth() const;

  /// The width of all columns together in `room`, for a table that asks for a length (`given`), a
  /// `share` of the room, or neither (both 0). It is never less than `Total().Least`, which may
  /// exceed the room.
  float TableWidth(float given, float share, float room) const;

  /// The columns' widths, for a total of at least `Total().Least`.
  std::vector<float> Distribute(float width) const;

 private:
  std::vector<TColumnNeeds> columns_;
  std::map<std::pair<int, int>, TColumnNeeds> spans_;  // By span and first column: narrow first.
};

}  // namespace quillmark
