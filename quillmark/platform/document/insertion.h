#pragma once

#include "quillmark/platform/document/document_data.h"
#include "quillmark/platform/document/items/graphic_item.h"

namespace quillmark {

/// A place between two characters of a text item; `Offs` 1 is before the first. On any other item,
/// 1 is behind it and 0 before it.
struct TKXPosition {
  int ItemNo = 0;
  int Offs = 1;

  bool operator==(const TKXPosition&) const = default;
};

/// The position behind an item.
TKXPosition PositionAfter(const TCustomKXData& data, int item_no);

/// An item that was cut in two so that others can go between its halves.
struct TKXInsertionState {
  TKXPosition Origin;
  int Index = 0;         ///< Where to insert the new items.
  bool WasText = false;  ///< Only text has halves: items `Index - 1` and `Index`, even if empty.
};

/// Makes room at the position. `KXAfterInsertInTextItem` must follow, also when nothing was
/// inserted.
TKXInsertionState KXBeforeInsertInTextItem(TCustomKXData& data, TKXPosition position);

/// Joins the `count` items inserted at `state.Index` to the text around them, and returns the
/// position behind the last. If the cut text goes on, it is the next item.
///
/// - With no items, text and position are as they were.
/// - The first item continues the paragraph at the position, and gives up its own paragraph style.
///   A list marker or a table keeps its paragraph instead, and takes the place of a list marker
///   that would be left with no text.
/// - What followed the position continues the last inserted paragraph, in that paragraph's style.
/// - An empty half is dropped, and the item in its place takes over its line and page break.
/// - The bookmark stays with the first item that remains; both halves keep hint and link target.
TKXPosition KXAfterInsertInTextItem(TCustomKXData& data, const TKXInsertionState& state, int count);

// One item at a position, by the rules above. It is hidden, and has a hint and a link, if the text
// at the position does.

TKXPosition KXInsertStringW(TCustomKXData& data, TKXPosition position, std::u16string_view text,
                            int style_no);
TKXPosition KXInsertGraphic(TCustomKXData& data, TKXPosition position,
                            std::unique_ptr<TKXGraphicItemInfo> item);

}  // namespace quillmark
