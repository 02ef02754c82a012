#pragma once

#include <algorithm>
#include <span>

#include "quillmark/platform/graphics/color.h"
#include "quillmark/platform/runtime/strings.h"

namespace pugi {
struct xml_node_struct;
}

namespace quillmark {

/// An element of a parsed part, or none: that has no children and no attributes. Names are compared
/// without their prefixes, so a file may choose any, and either edition of the format's namespaces.
/// A value that is missing or malformed is nothing.
class TXmlElement {
 public:
  TXmlElement() = default;
  explicit TXmlElement(pugi::xml_node_struct* node) : node_(node) {}

  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const TXmlElement&) const = default;

  std::string_view Name() const;
  bool Is(std::string_view name) const { return Name() == name; }
  /// The text directly inside it.
  std::string Text() const;

  /// The first child of that name.
  TXmlElement operator[](std::string_view name) const;
  TXmlElement Next() const;

  /// Goes through the children.
  class Iterator;
  Iterator begin() const;
  Iterator end() const;

  /// Empty when it is missing.
  std::string_view Attribute(std::string_view name) const;
  std::string_view Value() const { return Attribute("val"); }

  std::optional<int> Integer(std::string_view attribute = "val") const;
  /// A number of twips, or one with a unit.
  std::optional<int> Twips(std::string_view attribute = "val") const;
  /// "auto" is `kNoColor`.
  std::optional<TAlphaColor> Color(std::string_view attribute = "val") const;
  std::optional<bool> Flag(std::string_view attribute) const;
  /// An element that is on unless its value says otherwise.
  std::optional<bool> OnOff() const;

  /// The enumerator that stands where the value stands among the words.
  template <typename Enum>
  std::optional<Enum> OneOf(std::span<const std::string_view> words) const {
    const auto found = std::ranges::find(words, Value());
    if (found == words.end()) return std::nullopt;
    return static_cast<Enum>(found - words.begin());
  }

 private:
  pugi::xml_node_struct* node_ = nullptr;
};

class TXmlElement::Iterator {
 public:
  explicit Iterator(TXmlElement element) : element_(element) {}
  TXmlElement operator*() const { return element_; }
  void operator++() { element_ = element_.Next(); }
  bool operator==(const Iterator&) const = default;

 private:
  TXmlElement element_;
};

/// "720", "0.5in", "36pt", ... as twips, within `kMaxLayoutLength`.
std::optional<int> ParseDocXLength(std::string_view text, double twips_without_unit = 1);

}  // namespace quillmark
