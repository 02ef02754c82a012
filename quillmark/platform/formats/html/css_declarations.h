#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "quillmark/platform/document/tables/cell.h"

namespace quillmark {

/// The CSS properties that the reader knows.
enum class TCss : std::uint8_t {
  kBackgroundColor,
  kBreakAfter,
  kBreakBefore,
  kColor,
  kDirection,
  kDisplay,
  kFloat,
  kFontFamily,
  kFontSize,
  kFontStyle,
  kFontWeight,
  kHeight,
  kLineHeight,
  kListStyleType,
  kMarkerFormat,
  kPageSize,
  kTabStops,
  kTextAlign,
  kTextDecoration,
  kTextIndent,
  kVerticalAlign,
  kWhiteSpace,
  kWidth,
  // Each of these is the first of four: see `OnSide`.
  kMargin,
  kPadding = kMargin + 4,
  kBorderWidth = kPadding + 4,
  kBorderStyle = kBorderWidth + 4,
  kBorderColor = kBorderStyle + 4,
  kCount = kBorderColor + 4,
};

constexpr TCss OnSide(TCss property, TKXSide side) {
  return static_cast<TCss>(static_cast<int>(property) + side);
}

/// A value for each property, empty where none is declared. They are views of the parsed text.
class TCssDeclarations {
 public:
  std::string_view operator[](TCss property) const { return values_[static_cast<int>(property)]; }
  /// Whether the value is that keyword, in any case.
  bool Is(TCss property, std::string_view keyword) const;

  /// An empty value changes nothing.
  void Set(TCss property, std::string_view value);
  /// Takes in "name: value; ...", shorthands included.
  void Parse(std::string_view text);
  /// Takes the values that the other declares.
  void Overlay(const TCssDeclarations& other);

 private:
  void Declare(std::string_view name, std::string_view value);
  /// For a name that may have a side in it, such as "border-top-width".
  void DeclareOnSides(std::string name, std::string_view value);
  void SetBorder(TKXSide side, std::string_view value);
  void SetFont(std::string_view value);
  void SetBackground(std::string_view value);

  std::array<std::string_view, static_cast<int>(TCss::kCount)> values_;
};

}  // namespace quillmark
