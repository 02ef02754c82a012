#pragma once

#include <string_view>

namespace quillmark::fuzz {

/// Takes any bytes. A crash, a hang, a leak or an exception that escapes is a finding.
using TTarget = void(std::string_view input);

TTarget FuzzExpression, FuzzValueFormat, FuzzTemplate, FuzzNative, FuzzHtml, FuzzMarkdown, FuzzRtf,
    FuzzDocX, FuzzDocXXml, FuzzPicture, FuzzSql;

/// By the name of its file in targets/. Null when there is none.
TTarget* FindTarget(std::string_view name);

/// Takes the text up to the first separator, and the separator, off the input.
std::string_view TakeUntil(char separator, std::string_view& input);

}  // namespace quillmark::fuzz
