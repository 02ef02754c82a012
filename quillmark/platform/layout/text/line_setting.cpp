/*
 * Turns measured pieces into one placed line, in three steps over the same span. `FillLine` walks
 * the pieces in reading order, writes their X and the widths of tabs, and tells how many belong to
 * the line. `MeasureLine` then finds the height, and `PlaceLine` justifies, reorders and aligns
 * them and appends the result to `placed`. `PlaceLine` relies on the X values of the first step
 * and the metrics of the second, and may leave the caller's pieces rearranged.
 */
#include "quillmark/platform/layout/text/line_setting.h"

#include <algorithm>
#include <functional>

#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/layout/text/text_analyzer.h"

namespace quillmark {
namespace {

bool IsTab(const TPiece& piece) { return piece.Kind == TPieceKind::kTab; }
bool IsBox(const TPiece& piece) { return piece.Kind == TPieceKind::kBox; }

/// Tabs and markers keep their places; direction and justification work between them.
bool IsFixed(const TPiece& piece) { return IsTab(piece) || piece.Kind == TPieceKind::kMarker; }

TKXVAlign VAlignOf(const TPiece& box) { return box.Item->As<TKXRectItemInfo>()->VAlign; }

// Spaces between words count, those before the tab or the end don't: a word of 30, a space of 5, a
// word of 20 and a space of 5 give 55.
float WidthUpToTab(std::span<const TPiece> pieces) {
  float right = 0;
  float width = 0;
  for (const TPiece& piece : pieces) {
    if (IsTab(piece)) break;
    right += piece.Width;
    if (!piece.IsSpace()) width = right;
  }
  return width;
}

/// How far the box's top lies above the baseline of a line.
float BoxAscent(const TPiece& box, const TLineMetrics& line) {
  switch (VAlignOf(box)) {
    case kxvaMiddle:
      return box.Height() / 2;
    case kxvaAbsTop:
      return line.Ascent;
    case kxvaAbsBottom:
      return box.Height() - line.Descent;
    case kxvaAbsMiddle:
      // Leaves equal gaps above and below: in a line with 12 above and 4 below the baseline, a box
      // 10 high gets 12 - (16 - 10) / 2 = 9.
      return line.Ascent - (line.Height() - box.Height()) / 2;
    default:
      return box.Height();
  }
}

/// Takes in the boxes that stand on the baseline, or those that go by the line's edges.
void MakeRoomForBoxes(std::span<const TPiece> line, bool on_baseline, TLineMetrics& metrics) {
  for (const TPiece& piece : line) {
    // Relies on the order of the enumeration: values up to `kxvaMiddle` are those whose place
    // doesn't depend on the line's edges.
    if (!IsBox(piece) || (VAlignOf(piece) <= kxvaMiddle) != on_baseline) continue;
    const float ascent = BoxAscent(piece, metrics);
    metrics.Ascent = std::max(metrics.Ascent, ascent);
    metrics.Descent = std::max(metrics.Descent, piece.Height() - ascent);
  }
}

std::size_t CountWithoutFinalSpaces(std::span<const TPiece> line) {
  std::size_t count = line.size();
  while (count > 0 && line[count - 1].IsSpace()) --count;
  return count;
}

/// Widens the spaces between the words after the last tab. False when there are none.
bool Justify(std::span<TPiece> line, float spare) {
  const auto last_fixed = std::find_if(line.rbegin(), line.rend(), IsFixed);
  // Spaces right after the last tab or marker keep their width, like an indent. Without a fixed
  // piece, `base()` is the start of the line.
  const std::span words(
      std::find_if_not(last_fixed.base(), line.end(), std::mem_fn(&TPiece::IsSpace)), line.end());
  std::size_t spaces = 0;
  for (const TPiece& piece : words) spaces += piece.IsSpace() ? piece.Text.size() : 0;
  if (spaces == 0) return false;
  float shift = 0;
  for (TPiece& piece : words) {
    piece.X += shift;
    if (!piece.IsSpace()) continue;
    // Shared out by character, not by piece: 12 spare pixels over one piece of one space and
    // another of two give them 4 and 8.
    const float extra = spare * static_cast<float>(piece.Text.size()) / static_cast<float>(spaces);
    piece.Width += extra;
    shift += extra;
  }
  return true;
}

void ReorderStretch(std::span<TPiece> stretch) {
  const std::vector<TPiece> logical(stretch.begin(), stretch.end());
  std::vector<std::uint8_t> levels;
  levels.reserve(logical.size());
  for (const TPiece& piece : logical) levels.push_back(piece.Level);
  // The first piece in reading order still stands at the left edge of the stretch, so the stretch
  // must not be empty.
  float x = logical.front().X;
  auto next = stretch.begin();
  for (const int index : TTextAnalyzer::VisualOrder(levels)) {
    *next = logical[index];
    next->X = x;
    x += next++->Width;
  }
}

void Reorder(std::span<TPiece> line) {
  if (std::ranges::none_of(line, &TPiece::IsRightToLeft)) return;
  for (auto first = line.begin(); first != line.end();) {
    const auto end = std::find_if(first, line.end(), IsFixed);
    if (first != end) ReorderStretch({first, end});
    first = std::find_if_not(end, line.end(), IsFixed);
  }
}

/// From right to left, a list's marker stands at the right end of the line, where the item
/// begins, and the rest moves over to leave it room.
void MoveMarkerToTheRight(std::span<TPiece> line) {
  if (line.empty() || line.front().Kind != TPieceKind::kMarker) return;
  const float marker_width = line.front().Width;
  // Reads the line's right end, so it must come before the rest moves. With a marker of 20 and
  // text from 20 to 100, the marker goes to 80 and the text to 0.
  line.front().X = line.back().Right() - marker_width;
  for (TPiece& piece : line.subspan(1)) piece.X -= marker_width;
  std::rotate(line.begin(), line.begin() + 1, line.end());
}

float ShareOfSpareOnTheLeft(const TLinePlacing& placing) {
  if (placing.Alignment == kxaCenter) return 0.5F;
  const bool at_end = placing.Alignment == kxaRight;
  // Left and right trade places in a passage from right to left. Text that could not be justified
  // begins at the side where reading begins.
  return at_end != placing.IsRightToLeft ? 1 : 0;
}

/// Whether the two can be painted as one plain text.
bool Continues(const TPiece& left, const TPiece& right) {
  return left.Item == right.Item && left.IsText() && !left.IsShaped && !right.IsShaped &&
         left.Text.end() == right.Text.begin();
}

}  // namespace

TLineFill FillLine(std::span<TPiece> pieces, TLineRoom room, const TParagraphFormat& format) {
  TLineFill whole_words;
  TLineFill fill = {0, room.Left};
  float x = room.Left;
  for (TPiece& piece : pieces) {
    // Saved before this piece counts, so falling back leaves it out. A count of 0 means no break
    // yet, and an overfull first word runs on to its end. Pieces not yet split into words have no
    // breaks and come back whole, however wide.
    if (piece.CanBreakBefore) whole_words = fill;
    ++fill.Count;
    if (IsTab(piece)) {
      const TTabEnd end = format.TabEnd(x, WidthUpToTab(pieces.subspan(fill.Count)), room.Right);
      piece.Width = end.X - x;
      piece.Leader = end.Leader;
    }
    piece.X = x;
    x += piece.Width;
    // Spaces may hang over the right edge. In a room of 100, a word of 60, a space of 5 and a word
    // of 50 give a count of 2 that ends at 60.
    if (piece.IsSpace()) continue;
    fill.Right = x;
    if (!fill.FitsInto(room) && whole_words.Count > 0) return whole_words;
  }
  return fill;
}

TLineMetrics MeasureLine(std::span<const TPiece> line) {
  TLineMetrics metrics;
  for (const TPiece& piece : line) {
    if (IsBox(piece)) continue;
    metrics.Ascent = std::max(metrics.Ascent, piece.Ascent);
    metrics.Descent = std::max(metrics.Descent, piece.Descent);
  }
  metrics.TextHeight = metrics.Height();
  // Baseline boxes go first, because the others are placed by the edges that these may push out.
  MakeRoomForBoxes(line, true, metrics);
  MakeRoomForBoxes(line, false, metrics);
  return metrics;
}

void PlaceLine(std::span<TPiece> line, const TLineMetrics& metrics, const TLinePlacing& placing,
               std::vector<TPiece>& placed) {
  const std::span words = line.first(CountWithoutFinalSpaces(line));
  const float right = words.empty() ? placing.Room.Left : words.back().Right();
  const float spare = std::max(0.0F, placing.Room.Right - right);
  const bool justified =
      placing.Alignment == kxaJustify && !placing.IsLast && Justify(words, spare);
  const float shift = justified ? 0 : spare * ShareOfSpareOnTheLeft(placing);

  // Spaces at the very end show their underline and color, if there is room: a blank to fill in.
  const bool shows_final_spaces =
      placing.IsLast && !placing.IsRightToLeft && line.back().Right() + shift <= placing.Room.Right;
  // Must follow `Justify`, which needs reading order and sets the widths from which X is worked
  // out anew here.
  Reorder(words);
  if (placing.IsRightToLeft) MoveMarkerToTheRight(words);
  const std::size_t first = placed.size();
  for (TPiece piece : shows_final_spaces ? line : words) {
    piece.X += shift;
    // Until now the box held its whole height in `Ascent`. Only the copy changes, so the caller's
    // piece can still be measured.
    if (IsBox(piece)) piece.Ascent = BoxAscent(piece, metrics);
    // Justified pieces stay apart, since one joined text would lose the widened spaces. `first`
    // keeps a piece from joining the line before.
    if (!justified && placed.size() > first && Continues(placed.back(), piece)) {
      TPiece& joined = placed.back();
      joined.Text = {joined.Text.begin(), piece.Text.end()};
      joined.Width += piece.Width;
    } else {
      placed.push_back(piece);
    }
  }
}

}  // namespace quillmark
