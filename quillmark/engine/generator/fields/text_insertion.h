#pragma once

// These write at a position in a text item, and move the position behind what they wrote. What
// they add is hidden, and has a hint and a link, if that text does.

#include "quillmark/platform/document/insertion.h"

namespace quillmark {

/// `kNoColor` leaves a color as it is at the position.
void InsertSingleLineText(TCustomKXData& data, TKXPosition& position, std::u16string_view text,
                          TAlphaColor text_color = kNoColor, TAlphaColor back_color = kNoColor);
void InsertSingleLineTextEx(TCustomKXData& data, TKXPosition& position, std::u16string_view text,
                            int style_no);

/// Line breaks start paragraphs, though at the very end only CR LF does. Tabs become items, or
/// spaces if the style sheet says so. A leading byte-order mark is dropped.
void InsertMultilineText(TCustomKXData& data, TKXPosition& position, std::u16string_view text);

/// Whether `InsertMultilineText` would write the text as it is.
bool IsPlainLine(std::u16string_view text);

/// Hides a new item if the text around it is hidden, and gives it that text's hint and link unless
/// it has its own.
void InheritSurroundings(TCustomKXItemInfo& item, const TCustomKXItemInfo& surroundings);

}  // namespace quillmark
