#pragma once

#include <memory>
#include <string_view>
#include <vector>

struct GumboInternalNode;

namespace quillmark {

/// An element or a text in a `THtmlTree`, which also owns all the text that it hands out.
class THtmlNode {
 public:
  explicit THtmlNode(const GumboInternalNode& node) : node_(&node) {}

  /// In lower case; empty for a text.
  std::string_view Tag() const;
  std::string_view Text() const;
  std::vector<THtmlNode> Children() const;

  bool HasAttribute(const char* name) const;
  /// Trimmed; empty when there is none.
  std::string_view Attribute(const char* name) const;

 private:
  const GumboInternalNode* node_;
};

/// A parsed page.
class THtmlTree {
 public:
  /// Takes only what `FilterHtml` has let through. Throws `EReadError` beyond the limits.
  explicit THtmlTree(std::string_view filtered_markup);
  ~THtmlTree();

  THtmlNode Root() const { return THtmlNode(*root_); }

 private:
  class Arena;

  std::unique_ptr<Arena> arena_;
  const GumboInternalNode* root_ = nullptr;
};

}  // namespace quillmark
