#pragma once

namespace quillmark {

class TCustomKXData;
class TKXRunContext;
class TKXTableCellData;

/// Fills the strings and the text of the items from `first_item` on, and the tables among them.
/// It passes over whatever a value adds, so each piece of the template is read once and no piece
/// of the data ever.
bool FillItems(TKXRunContext& run, TCustomKXData& data, int first_item);

/// Fills a cell's hint, and computes the values for its visualizer and its color changer.
bool ProcessCellValues(TKXRunContext& run, TKXTableCellData& cell);

}  // namespace quillmark
