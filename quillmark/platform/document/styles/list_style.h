#pragma once

#include <vector>

#include "quillmark/platform/document/styles/text_style.h"
#include "quillmark/platform/document/units.h"

namespace quillmark {

/// How a level counts. `ListFormats` tells how each one writes its numbers.
enum TKXListType : std::uint8_t {
  kxltBullet,
  kxltDecimal,
  kxltLowerAlpha,
  kxltUpperAlpha,
  kxltLowerRoman,
  kxltUpperRoman,
  kxltNone,  ///< Counts, but shows no number: the marker is its text alone.
  kxltDecimalZero,
  kxltOrdinal,
  kxltCardinalText,
  kxltOrdinalText,
  kxltHebrew,
  kxltHebrewLetters,
  kxltArabicAlpha,
  kxltArabicAbjad,
  kxltHeavenlyStem,
  kxltEarthlyBranch,
  kxltChineseCounting,
  kxltChineseCountingThousand,
  kxltTaiwaneseCounting,
  kxltTaiwaneseCountingThousand,
  kxltJapaneseCounting,
  kxltKoreanDigital,
  kxltKoreanCounting,
  kxltCircledDecimal,
  kxltLastListType = kxltCircledDecimal,
};

struct TKXListLevel {
  TKXListType ListType = kxltBullet;
  /// The marker's text. "%1" to "%9" stand for the current numbers of the levels: "%1.%2)".
  TKXUnicodeString FormatString = u"•";
  int StartFrom = 1;
  /// These two replace the paragraph's own. The marker stands at their sum, and the text follows at
  /// `LeftIndent`, or behind the marker when that reaches further.
  TKXStyleLength LeftIndent = 0;
  TKXStyleLength FirstIndent = 0;
  TFontInfo Font;

  bool UsesFont() const { return !FormatString.empty(); }

  void DefineProperties(TFiler& filer);
  bool operator==(const TKXListLevel&) const = default;
};

/// A list style. All markers of one style count on together, through the whole document.
struct TKXListInfo {
  std::vector<TKXListLevel> Levels;  ///< At most `kMaxListLevels`.
  int Id = 0;                        ///< Tells apart lists that look alike but count separately.

  /// The level, or the nearest that the list has, or a plain bullet when it has none.
  const TKXListLevel& Level(int level) const;

  void ConvertLengths(const TKXLengthConverter& convert);
  void DefineProperties(TFiler& filer);
  std::size_t Hash() const;
  bool operator==(const TKXListInfo&) const = default;
};

}  // namespace quillmark
