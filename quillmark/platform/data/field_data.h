#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

/// Bytes that are not text: a picture, a stored document.
struct TBlob {
  std::string Bytes;
};

struct TTextView {
  std::string_view Utf8;
};

struct TBlobView {
  std::string_view Bytes;
};

/// A field's value as a data set holds it. The views last until the data set moves or closes.
using TFieldData = std::variant<TNull, bool, std::int64_t, double, TDateTime, TTextView, TBlobView>;

}  // namespace quillmark
