#pragma once

#include <string_view>

#include "quillmark/platform/graphics/geometry.h"

class QPainter;

namespace quillmark {

/// Makes the rectangle a link, if the painter writes PDF and the target is a harmless absolute
/// address.
void AddPdfLink(QPainter& painter, const TRectF& rect, std::u16string_view target);

}  // namespace quillmark
