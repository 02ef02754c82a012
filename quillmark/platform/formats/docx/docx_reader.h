#pragma once

#include "quillmark/platform/document/root_data.h"

namespace quillmark {

/// Fills a new document. Throws `EReadError` for one that is damaged or beyond the limits.
void ReadDocX(std::string_view bytes, TKanthexKXData& document);

/// The bytes of a part such as "word/document.xml"; nothing when the package has none of that name.
using TDocXPartSource = std::function<std::optional<std::string>(const std::string& name)>;

/// The same for a package that is unpacked already. Without relationships, the parts are looked for
/// under their usual names.
void ReadDocXParts(const TDocXPartSource& source, TKanthexKXData& document);

}  // namespace quillmark
