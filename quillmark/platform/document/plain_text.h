#pragma once

#include <functional>

#include "quillmark/platform/document/document_data.h"

namespace quillmark {

struct TKXPlainTextOptions {
  bool WithListMarkers = false;
  /// Keeps a table row on one line, with spaces for the breaks and tabs inside its cells.
  bool RowsOnOneLine = false;
};

/// Hands out the visible text piece by piece: "\n" between lines and between a table's rows, "\t"
/// for a tab and between cells.
void EnumPlainText(const TCustomKXData& data, TKXPlainTextOptions options,
                   const std::function<void(std::u16string_view)>& write);

}  // namespace quillmark
