/*
 * Turns row definitions and cell contents into a table. TRowDefinition collects what the control
 * words state, and its Cells grow by one at each \cellx. TTableReader takes the contents through
 * AddCell; EndRow then pairs them with the definition by index, moves them to the assembler and
 * notes the left and right edge of each cell. Finish comes last, since the columns can be derived
 * only from the edges of all rows.
 */
#include "quillmark/platform/formats/rtf/rtf_table_reader.h"

#include <algorithm>

#include "quillmark/platform/runtime/limits.h"

namespace quillmark::rtf {
namespace {

using Row = TRowDefinition;

/// Edges that are no further apart are one: programs round them differently from row to row.
constexpr int kEdgeTolerance = 10;
constexpr int kFullShading = 10'000;

void CheckCellCount(std::size_t count) {
  // The check runs before a cell is added, so a count at the limit already throws.
  if (count >= kMaxTableColumns) throw EReadError("A table has too many columns");
}

void EndCellDefinition(Row& row, int right) {
  CheckCellCount(row.Cells.size());
  row.NextCell.Right = SafeTwips(right);
  // The words before \cellx describe that cell alone, so the next one starts from the defaults.
  row.Cells.push_back(std::exchange(row.NextCell, {}));
}

void SetHPadding(Row& row, int twips) { row.HPadding = std::max(SafeTwips(twips), 0); }
void SetLeftGap(Row& row, int twips) {
  SetHPadding(row, twips);
  // Only the row's own words shift the left border; \clpadr changes the padding and leaves the
  // gap.
  row.LeftGap = row.HPadding;
}
void SetVPadding(Row& row, int twips) { row.VPadding = std::max(SafeTwips(twips), 0); }

/// The border that the word introduces, if it does.
TKXBorder* BorderNamed(std::string_view word, Row& row) {
  const bool of_cell = word.starts_with("clbrdr");
  // sizeof counts the terminating zero, so it stands for the prefix and one letter: clbrdrl has
  // these 7 characters.
  if ((!of_cell && !word.starts_with("trbrdr")) || word.size() != sizeof("clbrdr")) return nullptr;
  // The position in this string becomes the index into the border arrays, so its order must match
  // the kxsd values with which EndRow reads them.
  const std::size_t side = std::string_view("ltrb").find(word.back());
  if (side != std::string_view::npos) {
    return of_cell ? &row.NextCell.Borders[side].emplace() : &row.Borders.Outside[side];
  }
  if (word == "trbrdrh") return &row.Borders.BetweenRows;
  return word == "trbrdrv" ? &row.Borders.BetweenColumns : nullptr;
}

}  // namespace

TKXBestWidth TStatedWidth::ToBestWidth(int otherwise) const {
  if (Unit == kAutoWidth) return {};
  // Adding half of a percent's units rounds to the nearest whole percent. A percentage or a number
  // of twips that is not positive gives way to the fallback, as an unstated width does.
  if (Unit == kPercentWidth && Value > 0) {
    const int units = std::min(Value, 100 * kWidthUnitsPerPercent);
    return TKXBestWidth::Percent((units + kWidthUnitsPerPercent / 2) / kWidthUnitsPerPercent);
  }
  return {Unit == kTwipsWidth && Value > 0 ? SafeTwips(Value) : otherwise};
}

bool TRowDefinition::Apply(const TToken& word, TTokenizer& tokens, const THeader& header) {
  static const TWordTable<Row> kWords = {
      {"trowd", [](Row& r, int) { r = {}; }},
      {"trleft", [](Row& r, int n) { r.Left = SafeTwips(n); }},
      {"trrh", [](Row& r, int n) { r.Height = std::abs(SafeTwips(n)); }},
      {"trqc", [](Row& r, int) { r.Alignment = kxaCenter; }},
      {"trqr", [](Row& r, int) { r.Alignment = kxaRight; }},
      {"trftsWidth", [](Row& r, int n) { r.Width.Unit = n; }},
      {"trwWidth", [](Row& r, int n) { r.Width.Value = n; }},
      {"trgaph", SetLeftGap},
      {"trpaddl", SetLeftGap},
      {"trpaddt", SetVPadding},
      // Word processors have always exchanged `\clpadl` and `\clpadt`; these two are unambiguous.
      {"clpadr", SetHPadding},
      {"clpadb", SetVPadding},
      {"clmrg", [](Row& r, int) { r.NextCell.ContinuesLeft = true; }},
      {"clvmrg", [](Row& r, int) { r.NextCell.ContinuesAbove = true; }},
      {"clvertalc", [](Row& r, int) { r.NextCell.VAlign = kxcvMiddle; }},
      {"clvertalb", [](Row& r, int) { r.NextCell.VAlign = kxcvBottom; }},
      {"clftsWidth", [](Row& r, int n) { r.NextCell.Width.Unit = n; }},
      {"clwWidth", [](Row& r, int n) { r.NextCell.Width.Value = n; }},
      {"clcbpat", [](Row& r, int n) { r.NextCell.BackColor = n; }},
      {"clcfpat", [](Row& r, int n) { r.NextCell.PatternColor = n; }},
      {"clshdng", [](Row& r, int n) { r.NextCell.Shading = std::clamp(n, 0, kFullShading); }},
      {"cellx", EndCellDefinition},
  };
  // The words that say how a border looks follow in the input, so it needs the tokenizer, which
  // the actions in the table do not get.
  TKXBorder* border = BorderNamed(word.Text, *this);
  if (border) *border = header.ReadBorder(tokens);
  return border || kWords.Apply(word, *this);
}

TCustomKXData& TTableReader::AddCell() {
  CheckCellCount(row_.size());
  // A deque keeps references to its elements valid as it grows, so a cell handed out earlier can
  // be filled until EndRow clears the row.
  return row_.emplace_back(document_);
}

void TTableReader::EndRow(const TRowDefinition& definition) {
  if (row_.empty()) return;
  if (extents_.empty()) first_row_ = static_cast<const TRowFormat&>(definition);
  // Each row overwrites this, which leaves the last row's bottom border for Finish.
  assembler_.Borders.Outside[kxsdBottom] = definition.Borders.Outside[kxsdBottom];
  assembler_.AddRow();

  int left = definition.Left - definition.LeftGap;
  for (std::size_t i = 0; i < row_.size(); ++i) {
    const TCellDefinition stated = i < definition.Cells.size()
                                       ? definition.Cells[i]
                                       : TCellDefinition{.Right = left + kTwipsPerInch};
    // A cell gets at least 11 twips, one more than the tolerance. Its right edge then always falls
    // into a later column than its left one, so AssignColumns finds a span of at least 1, even
    // when the stated edges run backwards.
    const int right = std::max(stated.Right, left + kEdgeTolerance + 1);
    const bool continues = stated.ContinuesLeft && i > 0;
    if (!continues) extents_.push_back({&assembler_.AddCell(), left, right, i == 0});
    Extent& extent = extents_.back();
    TKXImportedCell& cell = *extent.cell;
    if (continues) {
      extent.right = right;
      cell.Format.BestWidth = {right - extent.left};
      if (stated.Borders[kxsdRight]) cell.Format.Borders[kxsdRight] = stated.Borders[kxsdRight];
    } else {
      Describe(cell, stated, right - left);
      cell.Format.BestHeight = definition.Height;
    }
    // Items move from the front, which keeps their order. An empty cell that continues the one on
    // its left holds back its last item, so that merging it adds no blank paragraph.
    for (TCustomKXData& content = row_[i];
         content.GetItemCount() > (continues && content.IsEmpty() ? 1 : 0);) {
      cell.InsertItem(cell.GetItemCount(), content.ExtractItem(0));
    }
    left = right;
  }
  row_.clear();
}

void TTableReader::Describe(TKXImportedCell& cell, const TCellDefinition& definition,
                            int width) const {
  cell.ContinuesAbove = definition.ContinuesAbove;
  cell.Format.BestWidth = definition.Width.ToBestWidth(width);
  cell.Format.VAlign = definition.VAlign;
  cell.Format.Borders = definition.Borders;
  cell.Color = header_.Color(definition.BackColor, kNoColor);
  // Without shading, an unset background leaves the cell without a color. With shading, an unset
  // pattern color counts as black and an unset background as white.
  if (definition.Shading > 0) {
    cell.Color = BlendOver(header_.Color(definition.PatternColor, kBlack),
                           definition.Shading * (kOpaque / kFullShading),
                           header_.Color(definition.BackColor, kWhite));
  }
}

void TTableReader::AssignColumns() {
  std::vector<int> all_edges;
  for (const Extent& extent : extents_) {
    if (extent.starts_row) all_edges.push_back(extent.left);
    all_edges.push_back(extent.right);
  }
  std::ranges::sort(all_edges);
  std::vector<int> edges;
  for (const int edge : all_edges) {
    // The comparison is with the last edge kept, not the last one seen: 0, 8 and 16 give 0 and 16.
    if (edges.empty() || edge > edges.back() + kEdgeTolerance) edges.push_back(edge);
  }

  const auto column_at = [&](int edge) {
    // Finds the last kept edge at or before this one. With 0, 1000 and 3000 kept, an edge at 1008
    // belongs to 1000, so a cell from 1008 to 3000 spans one column.
    return static_cast<int>(std::ranges::upper_bound(edges, edge) - edges.begin()) - 1;
  };
  for (const Extent& extent : extents_) {
    if (extent.starts_row) extent.cell->ColumnsBefore = column_at(extent.left);
    extent.cell->ColSpan = column_at(extent.right) - column_at(extent.left);
  }
}

std::unique_ptr<TKXTableItemInfo> TTableReader::Finish() {
  // The spans are written into the assembler's cells, so this has to come before its Finish.
  AssignColumns();
  const TKXBorder bottom = assembler_.Borders.Outside[kxsdBottom];
  assembler_.Borders = first_row_.Borders;
  assembler_.Borders.Outside[kxsdBottom] = bottom;

  std::unique_ptr<TKXTableItemInfo> table = assembler_.Finish();
  if (!table) return nullptr;
  table->BestWidth = first_row_.Width.ToBestWidth(0);
  table->CellHPadding = first_row_.HPadding;
  table->CellVPadding = first_row_.VPadding;
  return table;
}

TParaInfo TTableReader::Placement() const {
  const int left = first_row_.Left - first_row_.LeftGap;
  // A first cell with its text at 500 and a gap of 100 gives an indent of 400. A border left of
  // the margin gives 0, as does a table that is centered or on the right.
  const bool is_indented = first_row_.Alignment == kxaLeft && left > 0;
  return {.Alignment = first_row_.Alignment, .LeftIndent = is_indented ? left : 0};
}

}  // namespace quillmark::rtf
