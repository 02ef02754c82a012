#pragma once

#include <string>
#include <string_view>

namespace quillmark {

/// A page as UTF-8. A byte-order mark decides its character set, or else the one that it names;
/// failing both it is UTF-8 when it is valid as such, else code page 1252.
std::string HtmlToUtf8(std::string_view bytes);

}  // namespace quillmark
