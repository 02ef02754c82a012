/*
 * Declares the one function that writes a document to a stream as DOCX.
 */
#pragma once

#include "quillmark/platform/document/root_data.h"

namespace quillmark {

void WriteDocX(const TKanthexKXData& document, TStream& stream);

}  // namespace quillmark
