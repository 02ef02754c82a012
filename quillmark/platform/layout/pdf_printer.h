#pragma once

#include "quillmark/platform/document/root_data.h"

namespace quillmark {

/// Prints the document on its own pages, with real text and vector figures. Needs no display. A
/// template's highlights are printed when they are switched on. Throws `EWriteError` when the
/// output fails.
void PrintToPdf(const TKanthexKXData& document, TStream& stream);

}  // namespace quillmark
