/*
 * Lays a value out over the positions of an edit mask. `ParseMask` turns the pattern into a list
 * of literals and input positions, and `Apply` has `Fill` walk that list, backwards if the mask
 * asks for filling from the right. The two public formatting functions differ only in whether the
 * value is expected to bring the literals along. The save and blank fields are read separately
 * from what follows the pattern.
 */
#include "quillmark/platform/runtime/edit_mask.h"

#include <algorithm>

#include "quillmark/platform/runtime/format_settings.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

// These all make the same kind of position; which of them stood in the mask is not kept.
constexpr std::u16string_view kInputCharacters = u"LlAaCc09#";
constexpr char16_t kDefaultBlank = u'_';

enum class TLetterCase : std::uint8_t { kAsGiven, kUpper, kLower };

/// One character of the result.
struct TPosition {
  char16_t Literal = 0;  ///< 0 where the value goes.
  TLetterCase Case = TLetterCase::kAsGiven;
};

struct TMask {
  std::vector<TPosition> Positions;
  bool FillsFromRight = false;
};

std::size_t PatternLength(std::u16string_view mask) {
  // A backslash counts together with the character after it, so an escaped semicolon does not end
  // the pattern. A backslash at the very end overshoots by one, hence the `min`.
  std::size_t length = 0;
  while (length < mask.size() && mask[length] != u';') length += mask[length] == u'\\' ? 2 : 1;
  return std::min(length, mask.size());
}

char16_t LiteralFor(char16_t c) {
  if (c == u'/') return FormatSettings().DateSeparator;
  if (c == u':') return FormatSettings().TimeSeparator;
  return c == u'_' ? u' ' : c;
}

TMask ParseMask(std::u16string_view text) {
  text = text.substr(0, PatternLength(text));
  TMask mask;
  mask.Positions.reserve(text.size());
  TLetterCase letter_case = TLetterCase::kAsGiven;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'!') {
      mask.FillsFromRight = true;
    } else if (text.substr(i, 2) == u"<>") {
      // The pair ends a case change and has to be tested before the single `<`, which would
      // otherwise switch to lower case.
      letter_case = TLetterCase::kAsGiven;
      ++i;
    } else if (c == u'<' || c == u'>') {
      letter_case = c == u'<' ? TLetterCase::kLower : TLetterCase::kUpper;
    } else if (c == u'\\') {
      // The escaped character is taken as it stands, without the replacements of `LiteralFor`; a
      // final backslash adds nothing.
      if (++i < text.size()) mask.Positions.push_back({.Literal = text[i]});
    } else if (kInputCharacters.find(c) != kInputCharacters.npos) {
      mask.Positions.push_back({.Case = letter_case});
    } else {
      mask.Positions.push_back({.Literal = LiteralFor(c)});
    }
  }
  return mask;
}

char16_t InCase(char16_t c, TLetterCase letter_case) {
  if (letter_case == TLetterCase::kAsGiven) return c;
  return (letter_case == TLetterCase::kUpper ? KXUpperCaseW({&c, 1}) : KXLowerCaseW({&c, 1}))[0];
}

/// A value that has literals uses each to end a field early; any that it lacks are supplied.
TKXUnicodeString Fill(const std::vector<TPosition>& positions, std::u16string_view value,
                      char16_t blank, bool value_has_literals) {
  const auto is_literal = [](const TPosition& position) { return position.Literal != 0; };
  TKXUnicodeString result;
  auto literal = positions.begin();
  for (auto position = positions.begin(); position != positions.end(); ++position) {
    // Keeps `literal` at the next literal from the current position on, or at the end when none is
    // left.
    if (literal <= position) literal = std::find_if(position, positions.end(), is_literal);
    const bool value_is_at_literal =
        value_has_literals && literal != positions.end() && value.starts_with(literal->Literal);
    if (position == literal) {
      result += literal->Literal;
      if (value_is_at_literal) value.remove_prefix(1);
    } else if (value.empty() || value_is_at_literal) {
      // The field ends early here and the value waits at its literal: `1/23` in `00/00` with blank
      // `_` gives `1_/23`. A value `123` lacks the slash, so it is supplied: `12/3_`.
      result += blank;
    } else {
      result += InCase(value.front(), position->Case);
      value.remove_prefix(1);
    }
  }
  return result;
}

TKXUnicodeString Apply(TMask mask, std::u16string_view value, char16_t blank,
                       bool value_has_literals) {
  if (!mask.FillsFromRight) return Fill(mask.Positions, value, blank, value_has_literals);
  // Mask and value are both reversed, filled and turned back, so `12` in `!000` with blank `_`
  // gives `_12`.
  std::ranges::reverse(mask.Positions);
  const TKXUnicodeString reversed(value.rbegin(), value.rend());
  TKXUnicodeString result = Fill(mask.Positions, reversed, blank, value_has_literals);
  std::ranges::reverse(result);
  return result;
}

}  // namespace

bool MaskGetMaskSave(std::u16string_view mask) {
  return !mask.substr(PatternLength(mask)).starts_with(u";0");
}

char16_t MaskGetMaskBlank(std::u16string_view mask) {
  const std::size_t separator = mask.find(u';', PatternLength(mask) + 1);
  // The default also serves when the second semicolon is absent or ends the mask. For an empty
  // mask `size() - 1` wraps to the largest value, which equals `npos`, so the comparison still
  // fails.
  return separator < mask.size() - 1 ? mask[separator + 1] : kDefaultBlank;
}

TKXUnicodeString PadInputLiterals(std::u16string_view mask, std::u16string_view value,
                                  char16_t blank) {
  return Apply(ParseMask(mask), value, blank, true);
}

TKXUnicodeString MaskDoFormatText(std::u16string_view mask, std::u16string_view value,
                                  char16_t blank) {
  return Apply(ParseMask(mask), value, blank, false);
}

}  // namespace quillmark
