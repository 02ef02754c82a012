#pragma once

// The words of WordprocessingML for the model's enumerations, each in the order of its enumerators.

#include <array>
#include <string_view>

#include "quillmark/platform/document/units.h"
#include "quillmark/platform/formats/twips.h"

namespace quillmark {

template <std::size_t Count>
using TDocXWords = std::array<std::string_view, Count>;

inline constexpr TDocXWords<4> kDocXAlignments = {"left", "center", "right", "both"};
inline constexpr TDocXWords<3> kDocXTabAligns = {"left", "center", "right"};
/// DocX has no equal signs, and shows hyphens instead.
inline constexpr TDocXWords<7> kDocXTabLeaders = {"none",  "dot",       "hyphen", "underscore",
                                                  "heavy", "middleDot", "hyphen"};
inline constexpr TDocXWords<3> kDocXScripts = {"baseline", "subscript", "superscript"};
inline constexpr TDocXWords<3> kDocXCellVAligns = {"top", "center", "bottom"};
inline constexpr TDocXWords<4> kDocXSides = {"left", "top", "right", "bottom"};

/// The style of the empty paragraphs that DocX needs after and between tables. They carry the space
/// around the tables, and are no part of the document.
inline constexpr std::string_view kDocXSpacerStyle = "TableSpacer";

/// Border widths are in eighths of a point.
inline constexpr double kDocXTwipsPerBorderUnit = kTwipsPerPoint / 8.0;
/// Line spacing is in 240ths of a line.
inline constexpr double kDocXLineUnitsPerPercent = 2.4;
/// What automatic spacing before and after a paragraph comes to, in twips.
inline constexpr int kDocXAutomaticSpacing = 280;
inline constexpr int kDocXWidthUnitsPerPercent = 50;

}  // namespace quillmark
