/*
 * Wraps pugixml nodes so that lookups can be chained without checks, since a missing element
 * answers like an empty one. The typed readers all start from `Attribute` and give nothing for
 * text they can't read. Names and attribute values are views into the parsed document and are
 * valid only as long as it is.
 */
#include "quillmark/platform/formats/docx/reading/xml_element.h"

#include <charconv>

#include <pugixml.hpp>

#include "quillmark/platform/document/units.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

// Without a colon `find` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
std::string_view WithoutPrefix(std::string_view name) { return name.substr(name.find(':') + 1); }

// Skips text and other nodes that are not elements, and gives none when the siblings run out.
TXmlElement ElementFrom(pugi::xml_node node) {
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return TXmlElement(node.internal_object());
}

/// Takes the number from the start of the text.
std::optional<double> TakeNumber(std::string_view& text) {
  // What follows the number stays in `text`, so callers can look for a unit. "inf" and "nan" would
  // parse, hence the test for a finite value.
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(end - text.data());
  return value;
}

}  // namespace

std::string_view TXmlElement::Name() const { return WithoutPrefix(pugi::xml_node(node_).name()); }

std::string TXmlElement::Text() const {
  std::string text;
  for (const pugi::xml_node child : pugi::xml_node(node_)) text += child.value();
  return text;
}

TXmlElement TXmlElement::operator[](std::string_view name) const {
  for (const TXmlElement child : *this) {
    if (child.Is(name)) return child;
  }
  return {};
}

TXmlElement TXmlElement::Next() const { return ElementFrom(pugi::xml_node(node_).next_sibling()); }

TXmlElement::Iterator TXmlElement::begin() const {
  return Iterator(ElementFrom(pugi::xml_node(node_).first_child()));
}

// Iteration ends at the empty element, which is also what `Next` gives after the last child.
TXmlElement::Iterator TXmlElement::end() const { return Iterator({}); }

std::string_view TXmlElement::Attribute(std::string_view name) const {
  for (const pugi::xml_attribute attribute : pugi::xml_node(node_).attributes()) {
    const std::string_view full_name = attribute.name();
    // Without its prefix a declaration such as `xmlns:w` would pass for the attribute `w`.
    if (WithoutPrefix(full_name) == name && !full_name.starts_with("xmlns:")) {
      return attribute.value();
    }
  }
  return {};
}

std::optional<int> TXmlElement::Integer(std::string_view attribute) const {
  std::string_view text = Attribute(attribute);
  const std::optional<double> number = TakeNumber(text);
  // Text after the number is ignored, so "50%" gives 50, as the reading of table widths needs.
  return number ? std::optional(RoundToInt(*number)) : std::nullopt;
}

std::optional<int> TXmlElement::Twips(std::string_view attribute) const {
  return ParseDocXLength(Attribute(attribute));
}

std::optional<TAlphaColor> TXmlElement::Color(std::string_view attribute) const {
  const std::string_view text = Attribute(attribute);
  if (text == "auto") return kNoColor;
  TAlphaColor rgb = 0;
  const char* end = text.data() + text.size();
  // Takes exactly six hexadecimal digits: "FF0000" is a color, "F00" and "FF00GG" are not.
  if (text.size() != 6 || std::from_chars(text.data(), end, rgb, 16).ptr != end) return {};
  return WithAlpha(rgb, 0xFF);
}

std::optional<bool> TXmlElement::Flag(std::string_view attribute) const {
  const std::string_view text = Attribute(attribute);
  // An empty value counts as missing; any word that is not listed below means on.
  if (text.empty()) return std::nullopt;
  return text != "0" && text != "false" && text != "off" && text != "none";
}

std::optional<bool> TXmlElement::OnOff() const {
  return node_ ? std::optional(Flag("val").value_or(true)) : std::nullopt;
}

std::optional<int> ParseDocXLength(std::string_view text, double twips_without_unit) {
  constexpr double kLongest = double{kMaxLayoutLength} * kTwipsPerInch;
  const std::pair<std::string_view, double> units_per_inch[] = {
      {"", kTwipsPerInch / twips_without_unit},
      {"in", 1},
      {"cm", kMillimetersPerInch / 10},
      {"mm", kMillimetersPerInch},
      {"pt", kPointsPerInch},
      {"pc", 6},
      {"pi", 6},
      {"px", kStandardPixelsPerInch}};
  const std::optional<double> number = TakeNumber(text);
  if (!number) return std::nullopt;
  for (const auto& [unit, per_inch] : units_per_inch) {
    if (text != unit) continue;
    // "36pt" becomes 36 * 1440 / 72 = 720. Limiting the value before rounding keeps it within the
    // range of `int`.
    return RoundToInt(std::clamp(*number * kTwipsPerInch / per_inch, -kLongest, kLongest));
  }
  return std::nullopt;
}

}  // namespace quillmark
