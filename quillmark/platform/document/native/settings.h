#pragma once

#include "quillmark/platform/document/root_data.h"

namespace quillmark {

inline constexpr int kKXFVersion = 1;

/// What a native file says of a document before its styles, for the writer and the reader.
void DefineDocumentSettings(TFiler& filer, TKanthexKXData& document);

}  // namespace quillmark
