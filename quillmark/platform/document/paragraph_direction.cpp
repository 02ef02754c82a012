/*
 * Finds a paragraph's direction from the first letter in its visible text items, asking ICU only
 * where the ASCII scan can't decide, and from that what a file has to state.
 */
#include "quillmark/platform/document/paragraph_direction.h"

#include <optional>

#include <unicode/ubidi.h>

#include "quillmark/platform/document/items/text_item.h"

namespace quillmark {
namespace {

/// Spares the Unicode tables the plain ASCII of most texts. Nothing when a character beyond ASCII
/// comes before the first letter.
std::optional<TKXParaDirection> DirectionOfAscii(std::u16string_view chars) {
  for (const char16_t c : chars) {
    if (c >= 0x80) return std::nullopt;
    // Setting bit 0x20 folds capitals into small letters: 'A' (0x41) becomes 'a' (0x61), while '@'
    // and '[' still fall outside the range.
    if ((c | 0x20) >= u'a' && (c | 0x20) <= u'z') return kxpdLeftToRight;
  }
  return kxpdFromText;
}

}  // namespace

TKXParaDirection DirectionOfText(const TCustomKXData& data, int first, int end) {
  for (int item_no = first; item_no < end; ++item_no) {
    const auto* text = data.GetItem(item_no).As<TKXTextItemInfo>();
    if (!text || text->Hidden) continue;
    const std::u16string_view chars = text->Text;
    if (const std::optional<TKXParaDirection> ascii = DirectionOfAscii(chars)) {
      // Text without a letter, such as "12. ", decides nothing, so the search goes on in the next
      // item.
      if (*ascii != kxpdFromText) return *ascii;
      continue;
    }
    switch (ubidi_getBaseDirection(chars.data(), static_cast<int>(chars.size()))) {
      case UBIDI_LTR:
        return kxpdLeftToRight;
      case UBIDI_RTL:
        return kxpdRightToLeft;
      default:
        break;
    }
  }
  return kxpdFromText;
}

TKXParaDirection DirectionToState(TKXParaDirection stated, const TCustomKXData& data, int first,
                                  int end) {
  const TKXParaDirection own = DirectionOfText(data, first, end);
  // Text that runs from right to left has to be stated even where the style leaves it open,
  // because other programs would assume left to right.
  if (stated == kxpdFromText) return own == kxpdRightToLeft ? own : kxpdFromText;
  // With Latin text the statement would add nothing and is dropped; with Hebrew text it is kept.
  if (stated == kxpdLeftToRight) return own == kxpdRightToLeft ? stated : kxpdFromText;
  return stated;
}

}  // namespace quillmark
