/*
 * Declares the one call that writes a document to a stream.
 */
#pragma once

#include "quillmark/platform/document/root_data.h"

namespace quillmark {

void WriteRtf(const TKanthexKXData& document, TStream& stream);

}  // namespace quillmark
