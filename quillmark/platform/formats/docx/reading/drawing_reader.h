#pragma once

#include "quillmark/platform/document/items/graphic_item.h"
#include "quillmark/platform/formats/docx/reading/context.h"

namespace quillmark {

/// What the model can hold of a drawing.
struct TDocXDrawing {
  std::vector<std::unique_ptr<TKXGraphicItemInfo>> Pictures;
  std::vector<TXmlElement> TextBoxes;  ///< Each holds paragraphs and tables.
};

/// Reads `w:drawing`, or the older `w:pict` and `w:object`.
TDocXDrawing ReadDocXDrawing(TXmlElement drawing, TDocXReadContext& context);

}  // namespace quillmark
