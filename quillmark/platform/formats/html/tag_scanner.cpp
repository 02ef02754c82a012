/*
 * Cuts HTML into pieces by moving the start of a single view, `rest_`, forward, without ever going
 * back. Callers alternate between text and tags, and fetch raw text right after the start tag that
 * calls for it. Apart from the tag's name, which is a lower-case copy, the results are views into
 * the caller's HTML, which must outlive them.
 */
#include "quillmark/platform/formats/html/tag_scanner.h"

#include "quillmark/platform/formats/html/css_values.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
constexpr std::string_view kNameEnds = " \t\n\r\f/>";

bool BeginsMarkup(char after_bracket) {
  return IsAsciiLetter(after_bracket) || after_bracket == '/' || after_bracket == '!' ||
         after_bracket == '?';
}

// The name must be followed by a character that ends it, so "scripts" is no "script", nor is a
// name at the very end of the text.
bool BeginsWithName(std::string_view text, std::string_view name) {
  return text.size() > name.size() && kNameEnds.find(text[name.size()]) != kNowhere &&
         SameAsciiText(text.substr(0, name.size()), name);
}

}  // namespace

// A count of `kNowhere` takes all that is left, so the callers can pass on a failed search as it
// is.
std::string_view THtmlTagScanner::Take(std::size_t count) {
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(taken.size());
  return taken;
}

std::string_view THtmlTagScanner::TakeUntil(std::string_view characters, std::size_t from) {
  return Take(rest_.find_first_of(characters, from));
}

void THtmlTagScanner::SkipSpaces() { Take(rest_.find_first_not_of(kHtmlSpaces)); }

bool THtmlTagScanner::Skip(std::string_view prefix) {
  if (!rest_.starts_with(prefix)) return false;
  rest_.remove_prefix(prefix.size());
  return true;
}

std::string_view THtmlTagScanner::TakeText() {
  std::size_t end = rest_.find('<');
  // A "<" before anything else is plain text, as in "a < b", and so is one at the very end.
  while (end != kNowhere && (end + 1 == rest_.size() || !BeginsMarkup(rest_[end + 1]))) {
    end = rest_.find('<', end + 1);
  }
  return Take(end);
}

void THtmlTagScanner::SkipComment() {
  // The search includes the opening dashes, so "<!-->" is already a complete comment.
  const std::string_view end = rest_.starts_with("!--") ? "-->" : ">";
  Take(rest_.find(end));
  Skip(end);
}

std::string_view THtmlTagScanner::TakeValue() {
  SkipSpaces();
  if (!Skip("=")) return {};
  SkipSpaces();
  for (const std::string_view quote : {"\"", "'"}) {
    if (!Skip(quote)) continue;
    const std::string_view value = Take(rest_.find(quote));
    Skip(quote);
    return value;
  }
  // A slash does not end an unquoted value, so addresses stay whole.
  return TakeUntil(" \t\n\r\f>");
}

THtmlTag THtmlTagScanner::TakeTag() {
  THtmlTag tag;
  Skip("<");
  tag.IsEnd = Skip("/");
  if (AtEnd() || !IsAsciiLetter(rest_.front())) {
    SkipComment();
    return tag;
  }
  tag.Name = AsciiLowerCase(TakeUntil(kNameEnds));
  for (SkipSpaces(); !AtEnd(); SkipSpaces()) {
    tag.ClosesItself = Skip("/>");
    if (tag.ClosesItself || Skip(">")) return tag;
    if (Skip("/")) continue;
    // The search starts at the second character, so that even a stray "=" is consumed and the loop
    // moves on.
    const std::string_view name = TakeUntil(" \t\n\r\f/>=", 1);
    tag.Attributes.emplace_back(name, TakeValue());
  }
  return {};
}

std::string_view THtmlTagScanner::TakeRawText(std::string_view tag_name) {
  // Within a comment, a script may spell out another script's tags.
  bool in_comment = false;
  bool in_inner_script = false;
  for (std::size_t at = 0; (at = rest_.find_first_of("<-", at)) != kNowhere; ++at) {
    const std::string_view here = rest_.substr(at);
    if (here.starts_with("<!--")) {
      in_comment = tag_name == "script";
    } else if (here.starts_with("-->")) {
      in_comment = in_inner_script = false;
    } else if (here.starts_with("</") && BeginsWithName(here.substr(2), tag_name)) {
      // The end tag itself stays in `rest_` for the next `TakeTag`.
      if (!in_inner_script) return Take(at);
      // Within "<!-- <script> </script>" the end tag closes only the inner script, and the outer
      // one goes on.
      in_inner_script = false;
    } else if (in_comment && here.starts_with('<') && BeginsWithName(here.substr(1), tag_name)) {
      in_inner_script = true;
    }
  }
  return Take(kNowhere);
}

}  // namespace quillmark
