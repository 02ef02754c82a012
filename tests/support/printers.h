#pragma once

#include <ostream>

#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

/// How GoogleTest shows a Variant in a failure.
inline void PrintTo(const Variant& value, std::ostream* out) {
  *out << "Variant#" << static_cast<int>(value.Type()) << '(' << ToUtf8(value.ToString()) << ')';
}

}  // namespace quillmark
