#pragma once

#include <cstdint>
#include <string_view>

#include "quillmark/platform/document/styles/paragraph_style.h"

namespace quillmark {

class TCustomKXItemInfo;
struct TTextFont;

enum class TPieceKind : std::uint8_t { kText, kSpace, kTab, kMarker, kBox };

/// What lines are made of: an item, or a part of a text item that runs in one direction.
struct TPiece {
  const TCustomKXItemInfo* Item = nullptr;
  const TTextFont* Font = nullptr;  ///< Null for a box.
  std::u16string_view Text;
  float X = 0;  ///< From the left edge of its flow, once it is in a line.
  float Width = 0;
  float Ascent = 0;  ///< For a box in a line, how far its top lies above the baseline.
  float Descent = 0;
  TPieceKind Kind = TPieceKind::kText;
  std::uint8_t Level = 0;          ///< Bidirectional.
  TKXTabLeader Leader = kxtlNone;  ///< Of a tab, once it is in a line.
  bool IsShaped = false;
  bool CanBreakBefore = false;
  bool BreaksAnywhere =
      false;  ///< Text of a word wider than a line, which may end after any character.

  float Right() const { return X + Width; }
  float Height() const { return Ascent + Descent; }
  bool IsRightToLeft() const { return Level % 2 != 0; }
  bool IsSpace() const { return Kind == TPieceKind::kSpace; }
  bool IsText() const { return Kind == TPieceKind::kText || IsSpace(); }
};

/// Widths that differ by less than this many pixels differ only by rounding.
inline constexpr float kWidthTolerance = 0.05F;

}  // namespace quillmark
