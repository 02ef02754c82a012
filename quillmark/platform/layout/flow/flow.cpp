#include "quillmark/platform/layout/flow/flow.h"

#include <algorithm>
#include <cmath>

#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/layout/tables/table_grid.h"
#include "quillmark/platform/layout/tables/table_pages.h"
#include "quillmark/platform/layout/text/line_setting.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

// In percent.
constexpr int kLeastLineSpacing = 25;
constexpr int kMostLineSpacing = 10'000;
/// The share of a line of exact height that lies above its baseline.
constexpr float kExactAscent = 0.8F;
/// In steps of the line grid: a line so little taller than a step takes just one.
constexpr float kGridTolerance = 0.01F;

/// The boxes along one edge, taken together as one rectangle.
struct TFloatBand {
  float Width = 0;
  TFlowPosition Bottom;
};

class TFlowBuilder {
 public:
  TFlowBuilder(TLayoutContext& context, float width, TFlow& flow, const TPageStrip& strip,
               TFlowPosition start)
      : context_(context), width_(width), flow_(flow), strip_(strip), cursor_(start) {}

  void Add(const TCustomKXData& data) {
    const bool can_break_pages = strip_.HasPages() && data.IsTopLevel();
    for (int first = 0, end = 0; first < data.GetItemCount(); first = end) {
      end = data.ParagraphEnd(first);
      const TCustomKXItemInfo& item = data.GetItem(first);
      if (item.PageBreakBefore && can_break_pages && !flow_.IsEmpty()) page_break_is_due_ = true;
      if (const auto* table = item.As<TKXTableItemInfo>()) {
        if (IsShown(*table)) AddTable(*table);
      } else {
        AddParagraph(data, first, end);
      }
    }
    flow_.Bottom = std::max({strip_.Advance(cursor_, space_), left_.Bottom, right_.Bottom});
  }

 private:
  /// Waits for the first thing that shows, so that hidden paragraphs leave no trace.
  void BeginParagraph(const TParaInfo& style) {
    if (std::exchange(page_break_is_due_, false)) MoveTo(strip_.NextPage(cursor_));
    space_ += context_.Height(style.SpaceBefore);
  }

  void AddParagraph(const TCustomKXData& data, int first, int end) {
    TParagraphFormat format(context_, data.GetItem(first));
    TPassage& passage = context_.Passage();
    bool has_begun = false;
    while (first < end) {
      first = passage.Load(data, first, end, format.Hanging(), format.Style.Direction);
      if (passage.Pieces().empty() && passage.Floats().empty()) continue;
      const bool is_first = !std::exchange(has_begun, true);
      if (is_first) BeginParagraph(format.Style);
      for (const TPiece& box : passage.Floats()) AddFloat(box);
      AddLines(passage, format, is_first);
    }
    if (has_begun) space_ += context_.Height(format.Style.SpaceAfter);
  }

  void AddLines(TPassage& passage, TParagraphFormat& format, bool is_first) {
    std::span<TPiece> rest = passage.Pieces();
    const TLineRoom first_room = Room(format, is_first, passage.IsRightToLeft());
    const TLineFill whole = FillLine(rest, first_room, format);
    if (whole.Count < rest.size() || !whole.FitsInto(first_room) || first_room.Width() <= 0) {
      format.FitInto(width_);
      passage.BreakWordsWiderThan(width_ - format.Indents());
      rest = passage.Pieces();
    }
    while (!rest.empty()) {
      rest = rest.subspan(AddLine(rest, format, is_first, passage.IsRightToLeft()));
      is_first = false;
    }
  }

  /// Returns how many of the pieces it took.
  std::size_t AddLine(std::span<TPiece> pieces, const TParagraphFormat& format, bool is_first,
                      bool right_to_left) {
    const TLineRoom room = Room(format, is_first, right_to_left);
    TLineFill fill = FillLine(pieces, room, format);
    std::span line = pieces.first(fill.Count);
    const std::optional<TPieceCut> cut = CutLongWord(pieces, fill, room);
    if (cut) {
      cut_line_.assign(pieces.begin(), pieces.begin() + fill.Count);
      cut_line_.push_back(cut->Head);
      line = cut_line_;
    }
    const TLineMetrics measured = MeasureLine(line);
    TLineMetrics metrics = measured;
    const float below = SpaceLine(format.Style, metrics);
    const bool fits = fill.FitsInto(room) && strip_.Fits(cursor_.Below(space_), metrics.Height());
    if (!fits && HasFloats()) {
      MoveBelowFloats();
      return AddLine(pieces, format, is_first, right_to_left);
    }

    const std::size_t first_piece = flow_.Pieces.size();
    const bool is_last = !cut && fill.Count == pieces.size();
    PlaceLine(line, measured, {room, format.Style.Alignment, is_last, right_to_left}, flow_.Pieces);

    const float scale = ScaleToFit({fill.Right - room.Left, metrics.Height()}, room.Width());
    cursor_ = AppendLine(first_piece, room.Left, metrics, scale);
    space_ = below;
    if (cut) pieces[fill.Count] = cut->Rest;
    return fill.Count;
  }

  /// Gives the line the height that the paragraph's line spacing and the line grid make, and
  /// returns the space that they leave below it.
  float SpaceLine(const TParaInfo& style, TLineMetrics& metrics) const {
    const float length = context_.Height(style.LineHeight);
    if (style.LineRule == kxlrExactly && length > 0) {
      // As in word processors, four fifths of the line lie above the baseline, whatever the text.
      metrics.Ascent = length * kExactAscent;
      metrics.Descent = length - metrics.Ascent;
      return 0;
    }
    if (style.LineRule == kxlrAtLeast) {
      metrics.Ascent += std::max(length - metrics.Height(), 0.0F);
      return 0;
    }
    const bool has_boxes = metrics.Height() != metrics.TextHeight;
    float single = metrics.TextHeight;
    // A line on a grid takes whole steps of it, with the text in the middle.
    if (const float pitch = context_.LinePitch(); pitch > 0) {
      const float steps = std::ceil(metrics.Height() / pitch - kGridTolerance);
      single = pitch * std::max(steps, 1.0F);
      const float half = (single - metrics.Height()) / 2;
      metrics.Ascent += half;
      metrics.Descent += half;
    }
    // Tight spacing takes from the top of the line, and wide spacing adds below it.
    const int spacing = std::clamp(style.LineSpacing, kLeastLineSpacing, kMostLineSpacing);
    const float extra = single * static_cast<float>(spacing - 100) / 100;
    if (extra < 0 && !has_boxes) metrics.Ascent += extra;
    return std::max(extra, 0.0F);
  }

  /// When the line is to end within a word that breaks anywhere, cuts the piece where it ends. Then
  /// the line takes `fill.Count` pieces and the first part of that one.
  std::optional<TPieceCut> CutLongWord(std::span<const TPiece> pieces, TLineFill& fill,
                                       const TLineRoom& room) {
    std::size_t at = fill.Count;
    if (!fill.FitsInto(room)) {
      const auto overflows = [&](const TPiece& piece) {
        return piece.Right() > room.Right + kWidthTolerance;
      };
      at = std::ranges::find_if(pieces.first(fill.Count), overflows) - pieces.begin();
    }
    if (at == pieces.size() || !pieces[at].BreaksAnywhere) return std::nullopt;
    std::optional<TPieceCut> cut = context_.Passage().CutToFit(pieces[at], room.Right, at == 0);
    if (cut) fill = {at, cut->Head.Right()};
    return cut;
  }

  void AddFloat(TPiece box) {
    ForgetPassedFloats();
    const float scale = ScaleToFit({box.Width, box.Height()}, width_);
    const float width = box.Width * scale;
    const bool fits = left_.Width + width + right_.Width <= width_ + kWidthTolerance &&
                      strip_.Fits(cursor_.Below(space_), box.Height() * scale);
    if (!fits) MoveBelowFloats();

    const bool at_left = box.Item->As<TKXRectItemInfo>()->VAlign == kxvaLeft;
    box.X = at_left ? left_.Width : width_ - right_.Width - width;
    flow_.Pieces.push_back(box);
    const TFlowPosition bottom =
        AppendLine(flow_.Pieces.size() - 1, box.X, {.Ascent = box.Height()}, scale);
    MoveTo(flow_.Lines.back().Top);
    TFloatBand& band = at_left ? left_ : right_;
    band = {band.Width + width, std::max(band.Bottom, bottom)};
  }

  /// Makes a line of the last pieces, and returns its bottom.
  TFlowPosition AppendLine(std::size_t first_piece, float left, const TLineMetrics& metrics,
                           float scale) {
    const float height = metrics.Height() * scale;
    const TFlowPosition top = strip_.Place(cursor_, space_, height);
    if (flow_.IsEmpty()) flow_.Lead = top.Y + height;
    flow_.Lines.push_back(
        {top, left, metrics.Ascent, metrics.Height(), scale, first_piece, flow_.Pieces.size()});
    return top.Below(height);
  }

  float ScaleToFit(TSizeF size, float room) const {
    const float scale = size.Width > room + kWidthTolerance ? room / size.Width : 1;
    const auto height = static_cast<float>(strip_.Height());
    return size.Height * scale > height ? height / size.Height : scale;
  }

  void AddTable(const TKXTableItemInfo& table) {
    const TParaInfo& style = context_.Style().ParaStyles[table.ParaNo];
    BeginParagraph(style);
    MoveBelowFloats();
    TTableGrid& grid = context_.Grid(table);
    const float indent = std::min(context_.Width(style.LeftIndent),
                                  std::max(0.0F, width_ - grid.ContentWidths().Least));
    grid.Format(width_ - indent);

    TPlacedTable placed = {.Grid = &grid, .Left = indent};
    const float spare = std::max(0.0F, width_ - indent - grid.Width() * grid.Scale());
    if (style.Alignment == kxaCenter) placed.Left += spare / 2;
    if (style.Alignment == kxaRight) placed.Left += spare;
    const double lead = grid.Lead();
    placed.Top = strip_.Place(cursor_, space_, lead);
    placed.Bottom = placed.Top.Below(grid.Height() * grid.Scale());
    if (flow_.IsEmpty()) flow_.Lead = placed.Top.Y + lead;
    if (strip_.HasPages()) SplitIntoPages(context_, grid, strip_, placed);

    cursor_ = placed.Bottom;
    space_ = context_.Height(style.SpaceAfter);
    flow_.Tables.push_back(std::move(placed));
  }

  TLineRoom Room(const TParagraphFormat& format, bool is_first, bool right_to_left) {
    ForgetPassedFloats();
    const float start = is_first ? format.FirstLeft : format.Left;
    // A list item that runs from right to left has its list's indents at the right, where it
    // starts, as its marker has.
    const bool mirrored = right_to_left && format.IsListItem;
    const TFloatBand& start_band = mirrored ? right_ : left_;
    const float pushed = std::max(0.0F, start_band.Width - std::min(format.FirstLeft, format.Left));
    const float end = std::max(format.RightIndent, (mirrored ? left_ : right_).Width);
    if (mirrored) return {end, width_ - pushed - start};
    return {pushed + start, width_ - end};
  }

  bool HasFloats() const { return left_.Bottom > cursor_ || right_.Bottom > cursor_; }

  void ForgetPassedFloats() {
    for (TFloatBand* band : {&left_, &right_}) {
      if (band->Bottom <= cursor_.Below(space_)) band->Width = 0;
    }
  }

  void MoveBelowFloats() {
    if (HasFloats()) MoveTo(std::max({cursor_.Below(space_), left_.Bottom, right_.Bottom}));
    left_ = right_ = {};
  }

  void MoveTo(TFlowPosition position) {
    cursor_ = position;
    space_ = 0;
  }

  TLayoutContext& context_;
  float width_;
  TFlow& flow_;
  const TPageStrip& strip_;
  TFlowPosition cursor_;  // The bottom of what came last.
  double space_ = 0;      // Wanted between that and what comes next.
  bool page_break_is_due_ = false;
  std::vector<TPiece> cut_line_;  // A line that ends within a piece.
  TFloatBand left_;
  TFloatBand right_;
};

}  // namespace

void LayOutFlow(TLayoutContext& context, const TCustomKXData& data, float width, TFlow& flow,
                const TPageStrip& strip, TFlowPosition start) {
  flow.Pieces.clear();
  flow.Lines.clear();
  flow.Tables.clear();
  flow.Lead = 0;
  const float longest = kMaxLayoutLength * context.Resolution().X();
  TFlowBuilder(context, std::max(1.0F, std::min(width, longest)), flow, strip, start).Add(data);
}

}  // namespace quillmark
