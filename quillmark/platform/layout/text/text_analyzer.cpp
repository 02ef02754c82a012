/*
 * Finds with ICU where lines may break, which way characters run and what counts as one character
 * to a reader. `Analyze` fills one entry of traits for each UTF-16 unit, first the breaks and then
 * the levels, and tells whether the paragraph runs from right to left. `VisualOrder` later turns
 * levels into an order for painting. The break iterators are kept and pointed at a new text on
 * each use, so one analyzer can't serve two texts at once.
 */
#include "quillmark/platform/layout/text/text_analyzer.h"

#include <algorithm>
#include <string>

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>

#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

constexpr char16_t kSoftHyphen = 0xAD;
constexpr char16_t kFirstRightToLeft = 0x590;

void Check(UErrorCode status) {
  if (U_FAILURE(status)) {
    throw EKanthexError(std::string("Cannot analyze text: ") + u_errorName(status));
  }
}

int LengthOf(std::u16string_view text) { return static_cast<int>(text.size()); }

/// Opens the iterator on first use, because most layouts never need it.
UBreakIterator* Iterate(icu::LocalUBreakIteratorPointer& iterator, UBreakIteratorType type,
                        std::u16string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  if (iterator.isNull()) iterator.adoptInstead(ubrk_open(type, "", nullptr, 0, &status));
  Check(status);
  // ICU doesn't copy the text, so it must stay in place until the iteration ends.
  ubrk_setText(iterator.getAlias(), text.data(), LengthOf(text), &status);
  Check(status);
  return iterator.getAlias();
}

bool SetLevels(std::u16string_view text, TKXParaDirection direction,
               std::vector<TCharacterTraits>& traits) {
  // Below U+0590 no character runs from right to left, so the levels can stay at 0. Surrogates lie
  // above it and take the full way.
  if (direction != kxpdRightToLeft &&
      std::ranges::all_of(text, [](char16_t c) { return c < kFirstRightToLeft; })) {
    return false;
  }
  // Indexed by `direction`, so the order must follow that enumeration. The first entry goes by the
  // first strongly directed character, and left to right if there is none.
  constexpr UBiDiLevel kLevels[] = {UBIDI_DEFAULT_LTR, UBIDI_LTR, UBIDI_RTL};
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  ubidi_setPara(bidi.getAlias(), text.data(), LengthOf(text), kLevels[direction], nullptr, &status);
  const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);
  // One check covers both calls, because ICU functions do nothing once the status is a failure.
  Check(status);
  // The levels belong to `bidi` and go with it, so they are copied out.
  for (std::size_t i = 0; i < text.size(); ++i) traits[i].Level = levels[i];
  return ubidi_getParaLevel(bidi.getAlias()) % 2 != 0;
}

}  // namespace

struct TTextAnalyzer::Iterators {
  icu::LocalUBreakIteratorPointer lines;
  icu::LocalUBreakIteratorPointer graphemes;
};

TTextAnalyzer::TTextAnalyzer() : iterators_(std::make_unique<Iterators>()) {}
// Defined here because deleting `Iterators` needs its full type.
TTextAnalyzer::~TTextAnalyzer() = default;

bool TTextAnalyzer::Analyze(std::u16string_view text, TKXParaDirection direction,
                            std::vector<TCharacterTraits>& traits) {
  // Also clears what an earlier text left behind, as the code below sets only some entries.
  traits.assign(text.size(), {});
  if (text.empty()) return false;
  UBreakIterator* breaks = Iterate(iterators_->lines, UBRK_LINE, text);
  // The break at the very end is left out, having no character after it. `UBRK_DONE` is negative
  // and ends the loop too.
  for (int at = ubrk_next(breaks); at > 0 && at < LengthOf(text); at = ubrk_next(breaks)) {
    // Words are not hyphenated, so a break there would show no hyphen.
    traits[at].CanBreakBefore = text[at - 1] != kSoftHyphen;
  }
  return SetLevels(text, direction, traits);
}

std::vector<std::u16string_view> TTextAnalyzer::Graphemes(std::u16string_view text) {
  std::vector<std::u16string_view> graphemes;
  UBreakIterator* breaks = Iterate(iterators_->graphemes, UBRK_CHARACTER, text);
  for (int from = 0, to = ubrk_next(breaks); to != UBRK_DONE; from = to, to = ubrk_next(breaks)) {
    // A letter with a combining accent stays together, as one view of two units. The views point
    // into `text`.
    graphemes.push_back(text.substr(from, to - from));
  }
  return graphemes;
}

std::vector<int> TTextAnalyzer::VisualOrder(const std::vector<std::uint8_t>& levels) {
  std::vector<int> order(levels.size());
  // Gives the logical index for each place from the left: levels 0, 1, 1, 0 become 0, 2, 1, 3.
  ubidi_reorderVisual(levels.data(), static_cast<int>(levels.size()), order.data());
  return order;
}

}  // namespace quillmark
