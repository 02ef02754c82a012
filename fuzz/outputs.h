#pragma once

// What the targets do with a document once they have one.

#include "quillmark/platform/formats/document_format.h"

namespace quillmark::fuzz {

/// Throws unless the document can be saved, loaded again and then saved as the same bytes.
void CheckNativeRoundTrip(const TKanthexKXData& document);

/// Lays the document out as for a window, and paints the top of it.
void ShowOnScreen(const TKanthexKXData& document);

void WriteEveryFormat(const TKanthexKXData& document);

/// False when the reader refuses the input.
bool TryRead(std::string_view input, TKXDocFormat format, TKanthexKXData& document);

/// Writes every format, unless the reader refuses the input.
void Convert(std::string_view input, TKXDocFormat format);

}  // namespace quillmark::fuzz
