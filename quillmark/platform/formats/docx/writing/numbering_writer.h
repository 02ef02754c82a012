#pragma once

#include <map>

#include "quillmark/platform/document/list_counter.h"
#include "quillmark/platform/formats/docx/writing/style_markup.h"

namespace quillmark {

/// Gives list items their numbering. A list style is an abstract numbering, and each of its
/// restarts an instance.
class TDocXNumberingWriter {
 public:
  explicit TDocXNumberingWriter(const TDocXStyleMarkup& markup)
      : markup_(markup), counter_(markup.Style()) {}

  /// `w:numPr`. Call it for each marker once, in reading order.
  void WriteReference(TOutputBuffer& out, const TKXMarkerItemInfo& marker);

  bool IsEmpty() const { return instances_.empty(); }
  /// The content of the numbering part.
  void WriteDefinitions(TOutputBuffer& out) const;

 private:
  struct Instance {
    int list_no;
    int level;
    std::optional<int> restart;
  };

  void WriteList(TOutputBuffer& out, int list_no) const;

  const TDocXStyleMarkup& markup_;
  TKXListCounter counter_;
  std::vector<Instance> instances_;  // Their ids count from 1.
  std::map<int, int> current_ids_;   // By list number.
};

}  // namespace quillmark
