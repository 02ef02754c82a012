#pragma once

#include "quillmark/platform/formats/rtf/rtf_formatting.h"
#include "quillmark/platform/formats/rtf/rtf_numbers.h"
#include "quillmark/platform/formats/table_assembler.h"

namespace quillmark::rtf {

struct TStatedWidth {
  int Unit = kUnstatedWidth;
  int Value = 0;

  /// `otherwise` is in twips.
  TKXBestWidth ToBestWidth(int otherwise) const;
};

struct TCellDefinition {
  int Right = 0;
  bool ContinuesLeft = false;
  bool ContinuesAbove = false;
  TStatedWidth Width;
  TKXCellVAlign2 VAlign = kxcvTop;
  std::array<std::optional<TKXBorder>, 4> Borders;
  int BackColor = TCharacterFormat::kUnset;
  int PatternColor = TCharacterFormat::kUnset;
  int Shading = 0;  ///< Of the pattern's color, in hundredths of a percent.
};

struct TRowFormat {
  int Left = 0;     ///< Where the text of the first cell begins.
  int LeftGap = 0;  ///< How far the first cell's left border lies before `Left`.
  int Height = 0;
  int HPadding = 0;
  int VPadding = 0;
  TKXAlignment Alignment = kxaLeft;
  TStatedWidth Width;
  TKXTableBorders Borders;
};

/// What the words from `\trowd` on say of a row. It holds for the following rows too.
struct TRowDefinition : TRowFormat {
  std::vector<TCellDefinition> Cells;
  TCellDefinition NextCell;

  /// False when the word is not about rows or cells.
  bool Apply(const TToken& word, TTokenizer& tokens, const THeader& header);
};

/// Gathers the rows of one table. RTF has no columns: they are found from the edges of all cells,
/// and a cell spans those that lie between its own two.
class TTableReader {
 public:
  TTableReader(TKanthexKXData& document, TKXTableBudget& budget, const THeader& header)
      : document_(document), header_(header), assembler_(document, budget) {}

  /// A cell for its content; what it looks like is known only when its row ends.
  TCustomKXData& AddCell();
  void EndRow(const TRowDefinition& definition);

  /// Null when there are no cells.
  std::unique_ptr<TKXTableItemInfo> Finish();
  /// The alignment and indent of the table.
  TParaInfo Placement() const;

 private:
  struct Extent {
    TKXImportedCell* cell;
    int left;
    int right;
    bool starts_row;
  };

  void Describe(TKXImportedCell& cell, const TCellDefinition& definition, int width) const;
  void AssignColumns();

  TKanthexKXData& document_;
  const THeader& header_;
  TKXTableAssembler assembler_;
  std::deque<TKXImportedCell> row_;
  std::vector<Extent> extents_;
  TRowFormat first_row_;
};

}  // namespace quillmark::rtf
