#include "quillmark/platform/document/links.h"

#include <gtest/gtest.h>

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {
namespace {

TEST(Links, WebAddressesBookmarksAndRelativeReferencesAreHarmless) {
  for (const auto* target :
       {u"http://a.example", u" HTTPS://a.example/?q=a:b ", u"mailto:a@b.example", u"ftp://a",
        u"tel:+1 555", u"#a:b", u"page.html", u"../docs/a:b.html#c", u"?q=a\\b"}) {
    EXPECT_TRUE(IsHarmlessLink(target)) << ToUtf8(target);
  }
}

TEST(Links, ScriptsFilesAndDisguisesAreNot) {
  for (const auto* target :
       {u"", u" ", u"javascript:f()", u"JaVaScRiPt:f()", u" \x01javascript:f()",
        u"java\tscript:f()", u"java script:f()", u"data:text/html,x", u"file:///etc/passwd",
        u"C:\\a.exe", u"\\\\host\\share", u"//host/share", u"/\\host", u"/etc/passwd", u":a",
        u"httpx://a", u"http://a\r\nb"}) {
    EXPECT_FALSE(IsHarmlessLink(target)) << ToUtf8(target);
  }
}

}  // namespace
}  // namespace quillmark
