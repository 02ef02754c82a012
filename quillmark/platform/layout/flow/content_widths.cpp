/*
 * Measures how narrow and how wide a cell's content can be, so that a table can share out its
 * width. IncludeContent goes through the paragraphs and nested tables, and each can only raise the
 * three widths gathered so far. Text is measured with the context's shared passage, which every
 * load fills anew.
 */
#include "quillmark/platform/layout/flow/content_widths.h"

#include <algorithm>
#include <limits>

#include "quillmark/platform/layout/layout_context.h"
#include "quillmark/platform/layout/tables/table_grid.h"
#include "quillmark/platform/layout/text/line_setting.h"

namespace quillmark {
namespace {

void IncludeParagraph(TLayoutContext& context, const TCustomKXData& data, int first, int end,
                      float margin, TContentWidths& widths) {
  const TParagraphFormat format(context, data.GetItem(first));
  TPassage& passage = context.Passage();
  // With endless room no line wraps for lack of space, so the right edge of the filled line gives
  // the full width.
  TLineRoom room = {format.FirstLeft, std::numeric_limits<float>::infinity()};
  for (; first < end; room.Left = format.Left) {
    first = passage.Load(data, first, end, format.Hanging(), format.Style.Direction);
    if (passage.Pieces().empty() && passage.Floats().empty()) continue;
    float whole = FillLine(passage.Pieces(), room, format).Right + format.RightIndent;
    float longest = 0;
    for (const TPiece& box : passage.Floats()) {
      whole += box.Width;
      longest = std::max(longest, box.Width);
    }
    // Spares most cells of a long column the search for their words.
    if (whole + margin <= widths.Min) continue;

    // The cap keeps Min from exceeding Max when the indents add more to the longest word than the
    // whole line takes.
    longest = std::min(whole, std::max(longest, passage.LongestWord() + format.Indents()));
    // At 96 pixels per inch this is 120, so a word 300 wide asks for 120 in Least but 300 in Min.
    const float ordinary = kOrdinaryWordWidth * context.Resolution().X();
    widths.Include({std::min(longest, ordinary), longest, whole}, margin);
  }
}

}  // namespace

void TContentWidths::Include(const TContentWidths& other, float margin) {
  Least = std::max(Least, other.Least + margin);
  Min = std::max(Min, other.Min + margin);
  Max = std::max(Max, other.Max + margin);
}

void IncludeContent(TLayoutContext& context, const TCustomKXData& data, float margin,
                    TContentWidths& widths) {
  // Even an empty cell needs its margin.
  widths.Include({}, margin);
  for (int first = 0, end = 0; first < data.GetItemCount(); first = end) {
    end = data.ParagraphEnd(first);
    const auto* table = data.GetItem(first).As<TKXTableItemInfo>();
    if (!table) {
      IncludeParagraph(context, data, first, end, margin, widths);
    } else if (IsShown(*table)) {
      const float indent = context.Width(context.Style().ParaStyles[table->ParaNo].LeftIndent);
      const TContentWidths inner = context.Grid(*table).ContentWidths();
      // Least leaves the indent out because the flow gives up a table's indent before it goes
      // below that width.
      widths.Include({inner.Least, inner.Min + indent, inner.Max + indent}, margin);
    }
  }
}

}  // namespace quillmark
