/*
 * Wraps the Gumbo parser. Arena serves every allocation of a parse from one pool and counts it
 * against a budget; when that runs out, control jumps back into Parse, which returns null, and the
 * THtmlTree constructor throws. A THtmlNode is just a pointer into the pool, so nodes, texts and
 * attribute values must not be used after their tree is gone.
 */
#include "quillmark/platform/formats/html/html_tree.h"

#include <gumbo.h>

#include <algorithm>
#include <csetjmp>
#include <memory_resource>
#include <span>

#include "quillmark/platform/formats/html/css_values.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

const GumboAttribute* FindAttribute(const GumboNode& node, const char* name) {
  // The node's data is a union, so its type must be checked before the element part is read.
  if (node.type != GUMBO_NODE_ELEMENT) return nullptr;
  return gumbo_get_attribute(&node.v.element.attributes, name);
}

}  // namespace

std::string_view THtmlNode::Tag() const {
  return node_->type == GUMBO_NODE_ELEMENT ? gumbo_normalized_tagname(node_->v.element.tag) : "";
}

std::string_view THtmlNode::Text() const {
  const bool is_text = node_->type == GUMBO_NODE_TEXT || node_->type == GUMBO_NODE_WHITESPACE;
  return is_text ? node_->v.text.text : "";
}

std::vector<THtmlNode> THtmlNode::Children() const {
  std::vector<THtmlNode> nodes;
  if (node_->type != GUMBO_NODE_ELEMENT) return nodes;
  const GumboVector& children = node_->v.element.children;
  nodes.reserve(children.length);
  for (const void* child : std::span(children.data, children.length)) {
    nodes.emplace_back(*static_cast<const GumboNode*>(child));
  }
  return nodes;
}

bool THtmlNode::HasAttribute(const char* name) const {
  return FindAttribute(*node_, name) != nullptr;
}

std::string_view THtmlNode::Attribute(const char* name) const {
  const GumboAttribute* attribute = FindAttribute(*node_, name);
  return attribute ? TrimSpaces(attribute->value) : std::string_view();
}

/// All the parser's memory. It goes at once, which takes no recursion and lets a parse be given up
/// at any point.
class THtmlTree::Arena {
 public:
  /// Null when the budget does not suffice.
  const GumboOutput* Parse(std::string_view markup) {
    // A small page is budgeted as if it had 64 KiB, since the parser's fixed needs do not shrink
    // with the page.
    constexpr std::size_t kLeastCountedSize = 64 * 1024;
    budget_ = std::min(kMaxHtmlTreeBytes,
                       std::max(markup.size(), kLeastCountedSize) * kMaxHtmlTreeGrowth);
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &Allocate;
    // Freeing does nothing, so a block that the parser gives up still counts against the budget.
    options.deallocator = [](void* /*arena*/, void* /*block*/) {};
    options.userdata = this;
    options.max_errors = 0;
    // The parser is C and knows no failed allocation, so the only way out of it is a jump.
    if (setjmp(way_out_) != 0) return nullptr;  // NOLINT(cert-err52-cpp)
    return gumbo_parse_with_options(&options, markup.data(), markup.size());
  }

 private:
  static void* Allocate(void* self, std::size_t size) {
    Arena& arena = *static_cast<Arena*>(self);
    void* block = arena.TryAllocate(size);
    // The jump runs no destructors, so nothing that needs one may live in this function.
    if (!block) std::longjmp(arena.way_out_, 1);  // NOLINT(cert-err52-cpp)
    return block;
  }

  void* TryAllocate(std::size_t size) {
    // Tiny requests are charged at least the size of the alignment, so a flood of them cannot slip
    // past the budget.
    size = std::max(size, alignof(void*));
    if (size > budget_) return nullptr;
    budget_ -= size;
    // An exception must not pass through the parser's C frames, so a failed allocation takes the
    // same way out as a spent budget.
    try {
      return memory_.allocate(size, alignof(void*));
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }

  std::pmr::monotonic_buffer_resource memory_;
  std::size_t budget_ = 0;
  std::jmp_buf way_out_{};
};

THtmlTree::THtmlTree(std::string_view filtered_markup) : arena_(std::make_unique<Arena>()) {
  const GumboOutput* output = arena_->Parse(filtered_markup);
  if (!output) throw EReadError("The HTML page has too many elements");
  root_ = output->root;
}

// Defined here because deleting the arena needs the complete Arena class, which the header merely
// declares.
THtmlTree::~THtmlTree() = default;

}  // namespace quillmark
