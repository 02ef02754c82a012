#pragma once

#include <span>

#include "quillmark/platform/graphics/color.h"
#include "quillmark/platform/runtime/strings.h"

// Reading the values of CSS properties and of HTML attributes. All text is UTF-8.

namespace quillmark {

inline constexpr std::string_view kHtmlSpaces = " \t\n\r\f";

std::string_view TrimSpaces(std::string_view text);
std::string AsciiLowerCase(std::string_view text);

/// The first of the characters outside strings and brackets, or else the size of the text.
std::size_t FindInCss(std::string_view text, std::string_view characters, std::size_t from = 0);
/// The pieces between the separators, trimmed; empty ones are left out.
std::vector<std::string_view> SplitCss(std::string_view text,
                                       std::string_view separators = kHtmlSpaces);

/// Which of the keywords it is, in any case.
std::optional<int> ParseKeyword(std::string_view value, std::span<const std::string_view> keywords);
/// The number that it begins with.
std::optional<double> ParseNumber(std::string_view value);
std::optional<int> ParseInteger(std::string_view value);
/// In pixels, which is also what a bare number counts. `em` and `whole` are what "1em" and "100%"
/// stand for.
std::optional<double> ParseLength(std::string_view value, double em, double whole);
/// "transparent" gives `kNoColor`.
std::optional<TAlphaColor> ParseColor(std::string_view value);
/// A name or a quoted string, with its escapes resolved.
TKXUnicodeString ParseString(std::string_view value);

}  // namespace quillmark
