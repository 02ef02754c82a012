#pragma once

#include "quillmark/platform/document/tables/cell.h"
#include "quillmark/platform/graphics/color.h"

namespace quillmark {

/// The opaque color that a cell shows over what lies behind its table.
inline TAlphaColor ShownColor(const TKXTableCellData& cell, TAlphaColor behind) {
  return cell.Color == kNoColor ? behind : BlendOver(cell.Color, cell.Opacity, behind);
}

}  // namespace quillmark
