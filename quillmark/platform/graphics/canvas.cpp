/*
 * Draws shapes, pictures and paths with a QPainter that other code uses as well. The canvas keeps
 * its tools in its own state and hands them over with each call. A shape becomes a path that is
 * filled and then outlined; the path methods collect several figures in one path, from BeginPath
 * until DrawPath. Saved states form a stack of tools, and the painter itself is saved only when a
 * clip is set. Shapes with coordinates that are not finite are skipped.
 */
#include "quillmark/platform/graphics/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QPainter>
#include <QPainterPath>

#include "quillmark/platform/graphics/picture_decoder.h"

namespace quillmark {
namespace {

bool IsFinite(float value) { return std::isfinite(value); }
bool IsFinite(TPointF point) { return IsFinite(point.X) && IsFinite(point.Y); }
// An infinite or NaN edge shows in the width or height, so the edges are not checked one by one.
bool IsFinite(const TRectF& rect) { return IsFinite(rect.Width()) && IsFinite(rect.Height()); }
bool IsFinite(std::span<const TPointF> points) {
  return std::ranges::all_of(points, [](TPointF point) { return IsFinite(point); });
}
bool AreFinite(const auto&... values) { return (IsFinite(values) && ...); }

QPointF ToQt(TPointF point) { return {point.X, point.Y}; }

QRectF ToQt(const TRectF& rect) {
  // A rectangle given with its edges swapped covers the same area instead of counting as empty.
  return QRectF(QPointF(rect.Left, rect.Top), QPointF(rect.Right, rect.Bottom)).normalized();
}

QColor ToQt(TAlphaColor color, int opacity) {
  // Adding 127 rounds to the nearest value: alpha 128 at opacity 127 gives 16383 / 255 = 64, where
  // plain division would give 63.
  const int alpha = (AlphaOf(color) * std::clamp(opacity, 0, 255) + 127) / 255;
  return QColor::fromRgba(WithAlpha(color, alpha));
}

QBrush ToQt(const TKXGradient& gradient) {
  // An empty brush has the style NoBrush, which the fill methods take as nothing to fill.
  if (!IsFinite(gradient.Rect)) return {};
  const QRectF rect = ToQt(gradient.Rect);
  QLinearGradient line(rect.topLeft(), gradient.Vertical ? rect.bottomLeft() : rect.topRight());
  // An end without a color fades the other one out, instead of turning it black on the way.
  const auto stop = [](TAlphaColor color, TAlphaColor other, int opacity) {
    return color == kNoColor ? ToQt(other, 0) : ToQt(color, opacity);
  };
  // With no start color and a red end, the gradient runs from red at alpha 0 to red at the end's
  // opacity.
  line.setColorAt(0, stop(gradient.StartColor, gradient.EndColor, gradient.StartOpacity));
  line.setColorAt(1, stop(gradient.EndColor, gradient.StartColor, gradient.EndOpacity));
  return line;
}

QBrush SolidBrush(TAlphaColor color, int opacity) {
  const QColor solid = ToQt(color, opacity);
  // A color that ends up fully transparent becomes no brush at all, so filling is skipped.
  return solid.alpha() == 0 ? QBrush() : QBrush(solid);
}

bool IsVisible(const TKXPen& pen) {
  // A width of 0 counts as visible, because Qt draws such a pen one pixel wide at any scale.
  return pen.Style != kxpsNone && AlphaOf(pen.Color) != 0 && IsFinite(pen.Width) && pen.Width >= 0;
}

QPen ToQt(const TKXPen& pen) {
  return {QColor::fromRgba(pen.Color), pen.Width,
          pen.Style == kxpsDash ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

/// The bounds of a figure whose outline is to stay within `rect` if the pen says so.
QRectF BoundsFor(const TKXPen& pen, const TRectF& rect) {
  const QRectF bounds = ToQt(rect);
  if (pen.Style != kxpsInsideFrame || !IsVisible(pen)) return bounds;
  // Half the pen's width, as a stroke lies evenly on both sides of its path. The limit keeps the
  // bounds from turning inside out: a pen of 4 in a rectangle of 10 by 2 gives an inset of 1 and a
  // height of 0.
  const qreal inset = std::min<qreal>({pen.Width, bounds.width(), bounds.height()}) / 2;
  return bounds.adjusted(inset, inset, -inset, -inset);
}

// Qt's angles grow the other way round.

void MoveToArc(QPainterPath& path, const QRectF& rect, float start) {
  // Whole turns are taken off before the sign is changed: 450 degrees becomes 90 and is passed as
  // -90.
  path.arcMoveTo(rect, -std::fmod(start, 360.0));
}

void AddArc(QPainterPath& path, const QRectF& rect, float start, float sweep) {
  // Qt first draws a line from the current point to the start of the arc; callers rely on this to
  // join figures, or move to the start beforehand. A sweep beyond a full turn is cut to one.
  path.arcTo(rect, -std::fmod(start, 360.0), -std::clamp(sweep, -360.0F, 360.0F));
}

void AddPolygon(QPainterPath& path, std::span<const TPointF> points) {
  // One point that is not finite drops the whole polygon, as leaving out just that point would
  // change its shape.
  if (points.empty() || !IsFinite(points)) return;
  path.moveTo(ToQt(points.front()));
  for (const TPointF point : points.subspan(1)) path.lineTo(ToQt(point));
  path.closeSubpath();
}

/// Gives a render hint a value until the scope ends.
class [[nodiscard]] TScopedHint {
 public:
  // Reads the painter's own value first, so that the destructor can put it back.
  TScopedHint(QPainter& painter, QPainter::RenderHint hint, bool on)
      : painter_(painter), hint_(hint), was_on_(painter.testRenderHint(hint)) {
    if (on != was_on_) painter_.setRenderHint(hint_, on);
  }
  TScopedHint(const TScopedHint&) = delete;
  TScopedHint& operator=(const TScopedHint&) = delete;
  ~TScopedHint() {
    if (painter_.testRenderHint(hint_) != was_on_) painter_.setRenderHint(hint_, was_on_);
  }

 private:
  QPainter& painter_;
  QPainter::RenderHint hint_;
  bool was_on_;
};

// What SaveCanvasState copies and RestoreCanvasState brings back. The current path is not part of
// it.
struct TTools {
  TKXPen Pen;
  QBrush Brush;
  // The color last given to SetBrush, without its opacity. A gradient leaves it unchanged.
  TAlphaColor BrushColor = kNoColor;
  bool AntiAliasing = true;
};

struct TSavedState {
  TTools Tools;
  /// Whether a clip within this state saved the painter, to be restored with it.
  bool PainterSaved = false;
};

}  // namespace

/// Others draw with the painter too. So its pen, brush and hints are neither relied on nor changed.
struct TCanvas::State {
  explicit State(QPainter& painter) : Painter(painter) {}

  TScopedHint ApplyAntiAliasing() const {
    return {Painter, QPainter::Antialiasing, Tools.AntiAliasing};
  }

  void FillRect(const TRectF& rect, const QBrush& brush) const {
    if (!IsFinite(rect) || brush.style() == Qt::NoBrush) return;
    const TScopedHint hint = ApplyAntiAliasing();
    Painter.fillRect(ToQt(rect), brush);
  }

  void Outline(const QPainterPath& figure) const {
    if (!IsVisible(Tools.Pen)) return;
    const TScopedHint hint = ApplyAntiAliasing();
    // The pen goes in as an argument, so the painter's own pen stays as it is.
    Painter.strokePath(figure, ToQt(Tools.Pen));
  }

  void FillAndOutline(const QPainterPath& figure) const {
    const TScopedHint hint = ApplyAntiAliasing();
    // The fill comes first, so that the inner half of the outline is not covered by it.
    if (Tools.Brush.style() != Qt::NoBrush) Painter.fillPath(figure, Tools.Brush);
    // Applies the same hint once more, finds it set already and leaves it for the outer scope to
    // restore.
    Outline(figure);
  }

  QPainter& Painter;
  TTools Tools;
  std::vector<TSavedState> SavedStates;
  QPainterPath Path;
  // Whether the next arc or line is joined to the current figure. If not, it starts a new one with
  // a move.
  bool FigureIsOpen = false;
  TDecodedPictures Pictures;
};

TCanvas::TCanvas(QPainter& painter) : state_(std::make_unique<State>(painter)) {}

TCanvas::~TCanvas() = default;

QPainter& TCanvas::Painter() const { return state_->Painter; }

void TCanvas::SetPen(const TKXPen& pen) { state_->Tools.Pen = pen; }

TKXPen TCanvas::GetPen() const { return state_->Tools.Pen; }

void TCanvas::SetBrush(TAlphaColor color, int opacity) {
  state_->Tools.BrushColor = color;
  state_->Tools.Brush = SolidBrush(color, opacity);
}

TAlphaColor TCanvas::GetBrushColor() const { return state_->Tools.BrushColor; }

void TCanvas::SetGradientBrush(const TKXGradient& gradient) {
  state_->Tools.Brush = ToQt(gradient);
}

void TCanvas::SetAntiAliasing(bool on) { state_->Tools.AntiAliasing = on; }

void TCanvas::FillRectColor(const TRectF& rect, TAlphaColor color, int opacity) {
  state_->FillRect(rect, SolidBrush(color, opacity));
}

void TCanvas::FillGradientRect(const TKXGradient& gradient) {
  state_->FillRect(gradient.Rect, ToQt(gradient));
}

void TCanvas::DrawPicture(const TKXGraphicFM& picture, const TRectF& rect) {
  if (!IsFinite(rect) || ToQt(rect).isEmpty()) return;
  // The size in device pixels decides how large an image is asked for: a width of 100 under a
  // scale of 2 is 200.
  const QSizeF painted = Painter().deviceTransform().mapRect(ToQt(rect)).size();
  const QImage& image = state_->Pictures.Get(picture, PaintedPictureSize(picture, painted));
  if (image.isNull()) return;
  const TScopedHint smooth(Painter(), QPainter::SmoothPixmapTransform, true);
  // Matters when the painter writes a PDF, where Qt may otherwise compress the image with loss.
  const TScopedHint lossless(Painter(), QPainter::LosslessImageRendering, true);
  Painter().drawImage(ToQt(rect), image);
}

void TCanvas::DrawRectangle(const TRectF& rect) {
  if (!IsFinite(rect)) return;
  QPainterPath figure;
  // The bounds are moved inwards for a pen that is to stay inside the frame, and the fill shrinks
  // with them.
  figure.addRect(BoundsFor(GetPen(), rect));
  state_->FillAndOutline(figure);
}

void TCanvas::DrawEllipse(const TRectF& rect) {
  if (!IsFinite(rect)) return;
  QPainterPath figure;
  figure.addEllipse(BoundsFor(GetPen(), rect));
  figure.closeSubpath();
  state_->FillAndOutline(figure);
}

void TCanvas::DrawPolygon(std::span<const TPointF> points) {
  QPainterPath figure;
  AddPolygon(figure, points);
  state_->FillAndOutline(figure);
}

void TCanvas::DrawPieSector(const TRectF& rect, float start, float sweep) {
  if (!AreFinite(rect, start, sweep)) return;
  const QRectF bounds = BoundsFor(GetPen(), rect);
  // The path starts at the center, so the arc's joining line is the first straight edge and
  // closing the figure draws the second.
  QPainterPath figure(bounds.center());
  AddArc(figure, bounds, start, sweep);
  figure.closeSubpath();
  state_->FillAndOutline(figure);
}

void TCanvas::DrawLine(TPointF from, TPointF to) {
  if (!AreFinite(from, to)) return;
  QPainterPath figure(ToQt(from));
  figure.lineTo(ToQt(to));
  // A line has no area, so the brush is not used.
  state_->Outline(figure);
}

void TCanvas::DrawArc(const TRectF& rect, float start, float sweep) {
  if (!AreFinite(rect, start, sweep)) return;
  QPainterPath figure;
  // Without this move, the arc would be joined to the origin by a line.
  MoveToArc(figure, ToQt(rect), start);
  AddArc(figure, ToQt(rect), start, sweep);
  state_->Outline(figure);
}

void TCanvas::BeginPath() {
  state_->Path = {};
  state_->FigureIsOpen = false;
}

void TCanvas::PathEllipse(const TRectF& rect) {
  if (!IsFinite(rect)) return;
  state_->Path.addEllipse(ToQt(rect));
  // An ellipse is complete in itself; a line added after it must not continue from it.
  PathCloseFigure();
}

void TCanvas::PathArc(const TRectF& rect, float start, float sweep) {
  if (!AreFinite(rect, start, sweep)) return;
  // Only the first arc of a figure moves to its start. A later one is joined to the figure's end
  // by a line.
  if (!std::exchange(state_->FigureIsOpen, true)) MoveToArc(state_->Path, ToQt(rect), start);
  AddArc(state_->Path, ToQt(rect), start, sweep);
}

void TCanvas::PathLineTo(TPointF from, TPointF to) {
  if (!AreFinite(from, to)) return;
  if (!std::exchange(state_->FigureIsOpen, true)) state_->Path.moveTo(ToQt(from));
  // Bridges the gap if the open figure ends somewhere other than `from`.
  state_->Path.lineTo(ToQt(from));
  state_->Path.lineTo(ToQt(to));
}

void TCanvas::PathPolygon(std::span<const TPointF> points) {
  AddPolygon(state_->Path, points);
  // The polygon closes itself, so what follows begins a new figure.
  state_->FigureIsOpen = false;
}

void TCanvas::PathCloseFigure() {
  state_->Path.closeSubpath();
  state_->FigureIsOpen = false;
}

// Leaves the figure open, without the closing line that PathCloseFigure adds.
void TCanvas::EndPath() { state_->FigureIsOpen = false; }

// The path stays until BeginPath, so it can be drawn again with other tools.
void TCanvas::DrawPath() { state_->FillAndOutline(state_->Path); }

// The painter is not saved here, only by the first clip in this state.
void TCanvas::SaveCanvasState() { state_->SavedStates.push_back({state_->Tools}); }

void TCanvas::RestoreCanvasState() {
  // A restore without a matching save does nothing, so it cannot undo a save that others made on
  // the painter.
  if (state_->SavedStates.empty()) return;
  TSavedState& saved = state_->SavedStates.back();
  state_->Tools = std::move(saved.Tools);
  // Takes away all clips of this state at once, along with other changes made to the painter since
  // its first clip.
  if (saved.PainterSaved) Painter().restore();
  state_->SavedStates.pop_back();
}

void TCanvas::ClipRect(const TRectF& rect) {
  // Without a saved state there would be nothing to remove the clip again, so it is ignored.
  if (state_->SavedStates.empty() || !IsFinite(rect)) return;
  // The painter's own stack keeps the clip that others have set, whatever its shape.
  if (!std::exchange(state_->SavedStates.back().PainterSaved, true)) Painter().save();
  // Intersecting can only narrow the area, so clips in one state add up and never reach beyond one
  // set outside.
  Painter().setClipRect(ToQt(rect), Qt::IntersectClip);
}

TPointF TCanvas::SnapPointToPixels(TPointF point) const {
  const QTransform& to_device = Painter().deviceTransform();
  // A transform such as a scale of 0 has no way back from device pixels, so the point is returned
  // as it is.
  if (!to_device.isInvertible()) return point;
  const QPointF exact = to_device.map(ToQt(point));
  // Rounds halves upwards on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2. At a scale of
  // 1.5, an x of 3 maps to 4.5, is rounded to 5 and comes back as 3.33.
  const QPointF corner(std::floor(exact.x() + 0.5), std::floor(exact.y() + 0.5));
  const QPointF snapped = to_device.inverted().map(corner);
  return {static_cast<float>(snapped.x()), static_cast<float>(snapped.y())};
}

}  // namespace quillmark
