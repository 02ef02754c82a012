#pragma once

#include "quillmark/platform/formats/docx/reading/context.h"

namespace quillmark {

/// How far down from the top edge of the page the section's header reaches, in twips: its distance
/// from the edge and the height that its text takes on a line as wide as the page's text. Zero
/// without a header that shows.
double MeasureDocXHeader(TXmlElement section, const TDocXPartSource& source,
                         TDocXReadContext& context);

}  // namespace quillmark
