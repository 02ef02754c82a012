#pragma once

#include <functional>
#include <map>
#include <string>

#include "quillmark/platform/formats/html/css_declarations.h"

namespace quillmark {

/// The rules of a style sheet whose selectors are "*", "tag", ".class" or "tag.class".
class TCssSheet {
 public:
  explicit TCssSheet(std::string_view text);
  TCssSheet(const TCssSheet&) = delete;
  TCssSheet& operator=(const TCssSheet&) = delete;

  /// Overlays the rules for an element, from the weakest to the strongest.
  void Apply(std::string_view tag, std::string_view classes, TCssDeclarations& declarations) const;

  /// Those of the "@page" rules.
  const TCssDeclarations& Page() const { return page_; }

 private:
  struct Rule {
    TCssDeclarations declarations;
    std::pair<bool, int> strength;  // Whether it names a tag, and its place in the sheet.
  };

  void AddRule(std::string_view selectors, std::string_view body);
  const Rule* Find(std::string_view selector) const;

  const std::string text_;
  std::map<std::string, Rule, std::less<>> rules_;
  TCssDeclarations page_;
  int rule_count_ = 0;
};

}  // namespace quillmark
