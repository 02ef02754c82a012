#pragma once

// The look that the example reports share. Lengths are in pixels, 96 to the inch.

#include <quillmark/quillmark.h>

namespace quillmark::examples {

inline constexpr TAlphaColor kInk = 0xFF22303C;
inline constexpr TAlphaColor kMuted = 0xFF66737F;
inline constexpr TAlphaColor kHairline = 0xFFD9DFE4;
inline constexpr TAlphaColor kWash = 0xFFF0F4F7;
inline constexpr TAlphaColor kNavy = 0xFF1F4E6B;
inline constexpr TAlphaColor kSky = 0xFF5B9BC4;
inline constexpr TAlphaColor kPaleSky = 0xFFB5D5EA;
inline constexpr TAlphaColor kLeaf = 0xFF4E9F75;
inline constexpr TAlphaColor kAmber = 0xFFE8B040;
inline constexpr TAlphaColor kBrick = 0xFFCB5A4C;

inline const TFontInfo kBodyFont{.Color = kInk};
inline const TFontInfo kStrongFont{.Bold = true, .Color = kInk};
inline const TFontInfo kNoteFont{.Size = 9, .Color = kMuted};
inline const TFontInfo kHeadingFont{.Size = 12, .Bold = true, .Color = kNavy};
inline const TFontInfo kTitleFont{.Size = 20, .Bold = true, .Color = kInk};

inline const TParaInfo kLine{.SpaceAfter = 2};
inline const TParaInfo kBlock{.SpaceBefore = 14, .LineSpacing = 120};
inline const TParaInfo kSection{.SpaceBefore = 28, .SpaceAfter = 4};

/// Adds a paragraph for each line of the text.
void AddText(TCustomKXData& data, std::u16string_view text, const TFontInfo& font = kBodyFont,
             const TParaInfo& paragraph = kLine);

/// The company's name and address, above a rule.
void AddLetterhead(TCustomKXData& data);
void AddTitle(TCustomKXData& data, std::u16string_view title, std::u16string_view subtitle);

struct TColumn {
  int Percent = 0;  ///< Of the table's width; 0 leaves it to the content.
  TKXAlignment Alignment = kxaLeft;
};
using TRow = std::vector<std::u16string_view>;

/// A table as wide as the page, without lines. A row may leave out its last cells.
TKXReportTableItemInfo& AddGrid(TCustomKXData& data, const std::vector<TColumn>& columns,
                                const std::vector<TRow>& rows);
/// The same with a line under each row, and the first row as its header.
TKXReportTableItemInfo& AddTable(TCustomKXData& data, const std::vector<TColumn>& columns,
                                 const std::vector<TRow>& rows);

void SetFont(TKXTableItemInfo& table, const TKXCellRange& cells, const TFontInfo& font);
void StyleAsHeader(TKXTableItemInfo& table, const TKXCellRange& cells);
void StyleAsTotal(TKXTableItemInfo& table, const TKXCellRange& cells);

/// Makes a run repeat one row for each record of the query.
TKXRowGenerationRule& RepeatRow(TKXReportTableItemInfo& table, int row, std::u16string_view query);

/// A scale from white to blue, for the cells that are given its identifier.
TKXValueVisualizerId AddColorScale(TKXReportTableItemInfo& table, std::u16string_view value);

void TurnToLandscape(TCustomKanthex& document);

}  // namespace quillmark::examples
