#pragma once

// Fields in strings. After a stop, the text from behind the field on is left as it is.

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

class TKXRunContext;

/// Appends a text to `output`, with its fields filled.
bool ProcessString(TKXRunContext& run, std::u16string_view text, TKXUnicodeString& output);

/// The same for a data query: where a field stands in quotes, that quote is doubled in its value.
bool ProcessDataQuery(TKXRunContext& run, std::u16string_view text, TKXUnicodeString& output);

}  // namespace quillmark
