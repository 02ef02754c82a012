#include "quillmark/platform/formats/docx/reading/fields.h"

#include <algorithm>

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/limits.h"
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

/// From `HYPERLINK "address" \l "bookmark" \o "hint"`; empty for any other instruction.
TDocXLink ParseLink(std::u16string_view instruction) {
  if (!SameText(TakeWord(instruction), u"HYPERLINK")) return {};
  TDocXLink link;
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

}  // namespace

void TDocXFields::Begin() {
  if (std::ssize(open_) >= kMaxDocXDepth) throw EReadError("Fields are nested too deeply");
  open_.emplace_back();
  ++open_instructions_;
}

void TDocXFields::AddInstruction(std::string_view text) {
  if (!open_.empty() && !open_.back().at_result) open_.back().instruction += text;
}

void TDocXFields::BeginResult() {
  if (open_.empty() || open_.back().at_result) return;
  open_.back() = {.at_result = true, .link = ParseLink(FromUtf8(open_.back().instruction))};
  --open_instructions_;
}

void TDocXFields::End() {
  if (open_.empty()) return;
  if (!open_.back().at_result) --open_instructions_;
  open_.pop_back();
}

void TDocXFields::BeginLink(TDocXLink link) {
  Begin();
  BeginResult();
  open_.back().link = std::move(link);
}

const TDocXLink& TDocXFields::Link() const {
  const auto found = std::find_if(open_.rbegin(), open_.rend(),
                                  [](const Field& field) { return !field.link.Target.empty(); });
  return found == open_.rend() ? no_link_ : found->link;
}

void TDocXFields::CheckFinished() const {
  if (InInstruction()) throw EReadError("A field of the DocX file has no end");
}

}  // namespace quillmark
