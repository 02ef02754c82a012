#pragma once

#include <vector>

#include "quillmark/platform/document/omissions.h"
#include "quillmark/platform/formats/link_field.h"

namespace quillmark {

/// The fields that are open where a reader stands. A field is an instruction, which is not shown,
/// and then its last result; both may run over paragraphs and hold other fields.
class TDocXFields {
 public:
  /// Those that end without a result are noted among the omissions.
  explicit TDocXFields(TKXOmissions& omissions) : omissions_(omissions) {}

  /// Throws `EReadError` beyond `kMaxDocXDepth`.
  void Begin();
  void AddInstruction(std::string_view text);
  void BeginResult();
  void End();

  /// A link that is an element counts as a field that is at its result. `End` ends it.
  void BeginLink(TKXLink link);

  bool InInstruction() const { return open_instructions_ > 0; }
  /// That of the innermost field that is a link; empty outside links.
  const TKXLink& Link() const;

  /// Throws `EReadError` if an instruction has swallowed the rest of the document.
  void CheckFinished() const;

 private:
  struct Field {
    std::string instruction;
    bool at_result = false;
    TKXLink link;
  };

  TKXOmissions& omissions_;
  std::vector<Field> open_;
  int open_instructions_ = 0;
  TKXLink no_link_;
};

}  // namespace quillmark
