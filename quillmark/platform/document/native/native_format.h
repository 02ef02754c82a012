#pragma once

#include "quillmark/platform/document/root_data.h"

namespace quillmark {

// KXF, the native format of templates and reports; docs/native-format.md describes it.

/// Whether the bytes begin as a native document of any version does.
bool IsKXF(std::string_view bytes);

/// Fills a new document. Damaged data, an unknown version and unregistered classes throw
/// `EReadError`.
void ReadKXF(std::string_view bytes, TKanthexKXData& document);

void WriteKXF(const TKanthexKXData& document, TStream& stream);

}  // namespace quillmark
