#include "quillmark/platform/layout/painting/flow_painter.h"

#include <algorithm>
#include <cmath>

#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/layout/painting/table_painter.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

/// Fills a tab's space. Dots and the like keep to a grid of their own width across the flow, so
/// that the leaders of lines one below the other line up; a line reaches from end to end.
void PaintLeader(TSurface& surface, const TPiece& tab, TPointF origin) {
  const TTextFont& font = *tab.Font;
  const TFaceMetrics& face = font.Face.Metrics();
  if (tab.Leader == kxtlUnderline || tab.Leader == kxtlThickLine) {
    const float thickness = face.StrokeWidth * font.ScaleY * (tab.Leader == kxtlThickLine ? 2 : 1);
    const float top = origin.Y + face.UnderlineOffset * font.ScaleY - thickness / 2;
    surface.DrawRule({origin.X, top, origin.X + tab.Width, top + thickness}, font.Style.Color);
    return;
  }
  constexpr char16_t kCharacters[] = {u' ', u'.', u'-', u'_', u'_', u'·', u'='};  // By leader.
  const char16_t character = kCharacters[tab.Leader];
  const float advance = font.Face.PlainGlyph(character).Advance * font.ScaleX;
  if (!(advance > 0)) return;
  const float first = std::ceil(tab.X / advance) * advance;
  const float count = std::floor((tab.Right() + kWidthTolerance - first) / advance);
  if (!(count >= 1)) return;
  const TKXUnicodeString text(std::min(static_cast<int>(count), kMaxLeaderCharacters), character);
  TPiece leader = tab;
  leader.Kind = TPieceKind::kText;
  leader.Text = text;
  surface.DrawText(leader, {origin.X + (first - tab.X), origin.Y});
}

/// `origin` is on the line's baseline, at the left end of the piece.
void PaintText(TSurface& surface, const TPiece& piece, TPointF origin) {
  const TTextFont& font = *piece.Font;
  const bool is_marker = piece.Kind == TPieceKind::kMarker;
  const float baseline = origin.Y - font.Rise;
  if (is_marker) {
    // Its width includes the gap behind it, which is at the left from right to left.
    const float gap = piece.IsRightToLeft() && !piece.Text.empty()
                          ? piece.Width - font.Face.Shape(piece.Text, true).Width * font.ScaleX
                          : 0;
    surface.DrawText(piece, {origin.X + gap, baseline});
    return;
  }
  surface.DrawText(piece, {origin.X, baseline});
  if (piece.Kind == TPieceKind::kTab && piece.Leader != kxtlNone) {
    PaintLeader(surface, piece, {origin.X, baseline});
  }

  const float right = origin.X + piece.Width;
  surface.Fill({origin.X, origin.Y - font.Ascent, right, origin.Y + font.Descent},
               font.Style.BackColor);
  const TFaceMetrics& face = font.Face.Metrics();
  const auto draw_stroke = [&](float offset) {
    const float top = baseline + (offset - face.StrokeWidth / 2) * font.ScaleY;
    surface.DrawRule({origin.X, top, right, top + face.StrokeWidth * font.ScaleY},
                     font.Style.Color);
  };
  if (font.Style.Underline) draw_stroke(face.UnderlineOffset);
  if (font.Style.StrikeOut) draw_stroke(face.StrikeOutOffset);
}

/// One for each item, however many pieces it has in the line.
void AddLinks(TSurface& surface, std::span<const TPiece> pieces, TPointF origin, float height) {
  for (auto first = pieces.begin(), end = first; first != pieces.end(); first = end) {
    end = std::find_if(first, pieces.end(),
                       [&](const TPiece& piece) { return piece.Item != first->Item; });
    const TKXUnicodeString& target = first->Item->Strings->LinkTarget;
    if (target.empty()) continue;
    surface.AddLink(
        {origin.X + first->X, origin.Y, origin.X + std::prev(end)->Right(), origin.Y + height},
        target);
  }
}

void PaintLine(TSurface& surface, const TFlow& flow, const TLine& line, TPointF corner) {
  const std::span pieces =
      std::span(flow.Pieces).subspan(line.FirstPiece, line.EndPiece - line.FirstPiece);
  for (const TPiece& piece : pieces) {
    const TPointF origin = {corner.X + (piece.X - line.Left), corner.Y + line.Ascent};
    if (piece.Kind == TPieceKind::kBox) {
      const TKXCanvasState state(surface.PaintContext().Graphics);
      piece.Item->As<TKXRectItemInfo>()->Paint(surface.PaintContext(),
                                               {origin.X, origin.Y - piece.Ascent});
    } else {
      PaintText(surface, piece, origin);
    }
  }
  AddLinks(surface, pieces, {corner.X - line.Left, corner.Y}, line.Height);
}

}  // namespace

void PaintFlow(TSurface& surface, const TFlow& flow, TPointF origin, int page) {
  auto table = std::ranges::partition_point(
      flow.Tables, [&](const TPlacedTable& placed) { return placed.Bottom.Page < page; });
  auto line = std::ranges::partition_point(
      flow.Lines, [&](const TLine& placed) { return placed.Top.Page < page; });
  const auto paint_tables_above = [&](TFlowPosition position) {
    for (; table != flow.Tables.end() && table->Top < position; ++table) {
      PaintTable(surface, *table, origin, page);
    }
  };

  // In reading order, which is the order of the text in a PDF file.
  for (; line != flow.Lines.end() && line->Top.Page == page; ++line) {
    paint_tables_above(line->Top);
    const double top = origin.Y + line->Top.Y;
    // Glyphs may reach out of their line.
    if (top - line->Height > surface.VisibleBottom()) return;
    if (top + 2 * line->Height < surface.VisibleTop()) continue;
    surface.PaintScaled({origin.X + line->Left, static_cast<float>(top)}, line->Scale,
                        [&](TPointF corner) { PaintLine(surface, flow, *line, corner); });
  }
  paint_tables_above({page, kEndless});
}

}  // namespace quillmark
