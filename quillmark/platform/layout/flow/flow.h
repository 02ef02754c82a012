#pragma once

#include <memory>
#include <vector>

#include "quillmark/platform/layout/flow/page_strip.h"
#include "quillmark/platform/layout/text/piece.h"

namespace quillmark {

struct TTablePages;

/// A line of text, or a box that stands beside lines.
struct TLine {
  TFlowPosition Top;
  float Left = 0;
  float Ascent = 0;
  float Height = 0;
  /// Below 1 when the line is too large for its room. It then shrinks towards its top left corner.
  float Scale = 1;
  std::size_t FirstPiece = 0;
  std::size_t EndPiece = 0;
};

struct TPlacedTable {
  const TTableGrid* Grid = nullptr;
  float Left = 0;
  TFlowPosition Top;
  TFlowPosition Bottom;
  std::shared_ptr<const TTablePages> Pages;  ///< Null in a flow without pages.
};

/// A document or a cell, laid out. Lines and tables are in the order of their tops.
struct TFlow {
  std::vector<TPiece> Pieces;
  std::vector<TLine> Lines;
  std::vector<TPlacedTable> Tables;
  TFlowPosition Bottom;
  /// In a flow without pages, the height that a page must have left for it to begin there.
  double Lead = 0;

  bool IsEmpty() const { return Lines.empty() && Tables.empty(); }
};

/// Lays out a document or a cell from `start` on. Whatever `flow` held is replaced; taking it as a
/// parameter lets cell after cell reuse its memory.
void LayOutFlow(TLayoutContext& context, const TCustomKXData& data, float width, TFlow& flow,
                const TPageStrip& strip = TPageStrip(), TFlowPosition start = {});

}  // namespace quillmark
