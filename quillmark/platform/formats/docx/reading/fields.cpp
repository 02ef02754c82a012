/*
 * Tracks the nested fields of a document as a stack, in which each entry is first at its
 * instruction and then at its result. Stray marks that match no open field are ignored.
 */
#include "quillmark/platform/formats/docx/reading/fields.h"

#include <algorithm>

#include "quillmark/platform/formats/omitted_parts.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

void TDocXFields::Begin() {
  if (std::ssize(open_) >= kMaxDocXDepth) throw EReadError("Fields are nested too deeply");
  open_.emplace_back();
  // Equals the number of open fields not yet at their result; each change of `at_result` and each
  // removal must keep it so.
  ++open_instructions_;
}

void TDocXFields::AddInstruction(std::string_view text) {
  // An instruction may be split over several runs, so the pieces are joined. They go to the
  // innermost field only.
  if (!open_.empty() && !open_.back().at_result) open_.back().instruction += text;
}

void TDocXFields::BeginResult() {
  if (open_.empty() || open_.back().at_result) return;
  // The link can be parsed only now that the instruction is complete; its text is then dropped.
  open_.back() = {.at_result = true, .link = ParseLinkField(FromUtf8(open_.back().instruction))};
  --open_instructions_;
}

void TDocXFields::End() {
  if (open_.empty()) return;
  if (!open_.back().at_result) {
    --open_instructions_;
    NoteFieldWithoutResult(omissions_, FromUtf8(open_.back().instruction));
  }
  open_.pop_back();
}

void TDocXFields::BeginLink(TKXLink link) {
  // Passing through both states keeps the counter balanced, so `End` needs no special case. The
  // empty instruction's link is then replaced.
  Begin();
  BeginResult();
  open_.back().link = std::move(link);
}

const TKXLink& TDocXFields::Link() const {
  // Searched from the innermost outward, so a page number field within a link still yields that
  // link.
  const auto found = std::find_if(open_.rbegin(), open_.rend(),
                                  [](const Field& field) { return !field.link.Target.empty(); });
  return found == open_.rend() ? no_link_ : found->link;
}

void TDocXFields::CheckFinished() const {
  // A field left open at its result hides nothing and is accepted.
  if (InInstruction()) throw EReadError("A field of the DocX file has no end");
}

}  // namespace quillmark
