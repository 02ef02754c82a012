#include "quillmark/platform/document/links.h"

#include <algorithm>

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {
namespace {

bool IsHarmlessScheme(std::u16string_view scheme) {
  constexpr std::u16string_view kSchemes[] = {u"http", u"https", u"mailto", u"ftp", u"tel"};
  const auto lower = [](char16_t c) { return IsAsciiLetter(c) ? c | 0x20 : c; };
  return std::ranges::any_of(kSchemes, [&](std::u16string_view known) {
    return std::ranges::equal(scheme, known, {}, lower);
  });
}

}  // namespace

bool IsHarmlessLink(std::u16string_view target) {
  // Browsers skip blanks around an address and control characters anywhere in it.
  target = Trim(target);
  if (target.empty() || std::ranges::any_of(target, [](char16_t c) { return c < u' '; })) {
    return false;
  }
  const std::size_t end = target.find_first_of(u":/?#");
  if (end != std::u16string_view::npos && target[end] == u':') {
    return IsHarmlessScheme(target.substr(0, end));
  }
  // Beside a local file, "/etc" is an absolute path, and "//host" and "\\host" are file servers.
  const std::u16string_view path = target.substr(0, target.find_first_of(u"?#"));
  return !path.starts_with(u'/') && path.find(u'\\') == std::u16string_view::npos;
}

}  // namespace quillmark
