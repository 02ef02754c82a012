#include "quillmark/platform/formats/html/html_charset.h"

#include "quillmark/platform/formats/html/css_values.h"
#include "quillmark/platform/formats/html/tag_scanner.h"
#include "quillmark/platform/runtime/encoding.h"

namespace quillmark {
namespace {

/// How far into a page its character set is looked for.
constexpr std::size_t kHeadSize = 4'096;

/// The word after the key, as in "text/html; charset=x".
std::string ValueAfter(std::string_view key, std::string_view text) {
  const std::size_t at = text.find(key);
  if (at == std::string_view::npos) return {};
  const std::size_t first = text.find_first_not_of(" =\"'", at + key.size());
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_first_of(" ;\"'", first) - first));
}

std::string NamedCharset(std::string_view bytes) {
  const std::string head = AsciiLowerCase(bytes.substr(0, kHeadSize));
  for (THtmlTagScanner scanner(head); !scanner.AtEnd();) {
    scanner.TakeText();
    const THtmlTag tag = scanner.TakeTag();
    if (tag.Name != "meta") continue;
    for (const auto& [name, value] : tag.Attributes) {
      if (name == "charset") return std::string(TrimSpaces(value));
      if (std::string charset = ValueAfter("charset=", value); !charset.empty()) return charset;
    }
  }
  return head.starts_with("<?xml") ? ValueAfter("encoding", head.substr(0, head.find('>'))) : "";
}

}  // namespace

std::string HtmlToUtf8(std::string_view bytes) {
  const bool has_mark = bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
                        bytes.starts_with("\xFE\xFF");
  std::string charset = has_mark ? "" : NamedCharset(bytes);
  // Pages that name the first three mean 1252, and a name that was legible here is not in UTF-16.
  if (charset == "iso-8859-1" || charset == "latin1" || charset == "us-ascii") charset = "cp1252";
  if (charset.starts_with("utf-16") || charset == "unicode") charset.clear();
  const std::optional<TKXUnicodeString> text =
      charset.empty() ? std::nullopt : FromCharset(bytes, charset);
  return text ? ToUtf8(*text) : ToUtf8(DecodeText(bytes, kxynaNo));
}

}  // namespace quillmark
