#pragma once

#include <QColor>

#include "quillmark/platform/graphics/color.h"

namespace quillmark {

inline QColor ToQColor(TAlphaColor color) { return QColor::fromRgba(color); }

/// An invalid or fully transparent color is none.
inline TAlphaColor FromQColor(const QColor& color) {
  return color.isValid() && color.alpha() > 0 ? color.rgba() : kNoColor;
}

}  // namespace quillmark
