#include "quillmark/platform/formats/link_field.h"

#include <algorithm>

#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

/// Takes a word, or a quoted text with backslash escapes, from the start.
TKXUnicodeString TakeWord(std::u16string_view& text) {
  text = TrimLeft(text);
  const bool quoted = text.starts_with(u'"');
  TKXUnicodeString word;
  std::size_t i = quoted ? 1 : 0;
  for (; i < text.size() && (quoted ? text[i] != u'"' : text[i] > u' '); ++i) {
    const std::u16string_view pair = text.substr(i, 2);
    if (quoted && (pair == u"\\\\" || pair == u"\\\"")) ++i;
    word += text[i];
  }
  text.remove_prefix(std::min(i + 1, text.size()));
  return word;
}

}  // namespace

TKXLink ParseLinkField(std::u16string_view instruction) {
  if (!SameText(TakeWord(instruction), u"HYPERLINK")) return {};
  TKXLink link;
  TKXUnicodeString bookmark;
  while (!instruction.empty()) {
    TKXUnicodeString word = TakeWord(instruction);
    if (word == u"\\l") {
      bookmark = TakeWord(instruction);
    } else if (word == u"\\o") {
      link.Hint = TakeWord(instruction);
    } else if (word == u"\\t" || word == u"\\*") {
      TakeWord(instruction);
    } else if (link.Target.empty() && !word.starts_with(u'\\')) {
      link.Target = std::move(word);
    }
  }
  if (!bookmark.empty()) link.Target += u'#' + bookmark;
  return link;
}

}  // namespace quillmark
