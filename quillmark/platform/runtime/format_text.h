#pragma once

#include <initializer_list>

#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

/// Fills the placeholders of a message: "%s" and "%d" take the next argument as text, "%1:s" the
/// one at that index, and "%%" is a percent sign. Any other placeholder, and one without an
/// argument, stays as it is.
TKXUnicodeString KXFormatW(std::u16string_view format, std::initializer_list<Variant> arguments);

}  // namespace quillmark
