#pragma once

#include <memory>

#include "quillmark/platform/graphics/graphic_interface.h"
#include "quillmark/platform/graphics/picture.h"

class QPainter;

namespace quillmark {

/// The drawing interface on a real surface: a bitmap, a window or a PDF page. It starts with a
/// black pen one pixel wide, no brush, and anti-aliasing on.
class TCanvas final : public TKXGraphicInterface {
 public:
  /// The painter must be active for as long as the canvas lives.
  explicit TCanvas(QPainter& painter);
  ~TCanvas() override;

  QPainter& Painter() const;

  void SetPen(const TKXPen& pen) override;
  TKXPen GetPen() const override;
  void SetBrush(TAlphaColor color, int opacity) override;
  TAlphaColor GetBrushColor() const override;
  void SetGradientBrush(const TKXGradient& gradient) override;
  void SetAntiAliasing(bool on) override;

  void FillRectColor(const TRectF& rect, TAlphaColor color, int opacity) override;
  void FillGradientRect(const TKXGradient& gradient) override;
  void DrawPicture(const TKXGraphicFM& picture, const TRectF& rect) override;
  void DrawRectangle(const TRectF& rect) override;
  void DrawEllipse(const TRectF& rect) override;
  void DrawPolygon(std::span<const TPointF> points) override;
  void DrawPieSector(const TRectF& rect, float start, float sweep) override;
  void DrawLine(TPointF from, TPointF to) override;
  void DrawArc(const TRectF& rect, float start, float sweep) override;

  void BeginPath() override;
  void PathEllipse(const TRectF& rect) override;
  void PathArc(const TRectF& rect, float start, float sweep) override;
  void PathLineTo(TPointF from, TPointF to) override;
  void PathPolygon(std::span<const TPointF> points) override;
  void PathCloseFigure() override;
  void EndPath() override;
  void DrawPath() override;

  void SaveCanvasState() override;
  void RestoreCanvasState() override;
  void ClipRect(const TRectF& rect) override;
  TPointF SnapPointToPixels(TPointF point) const override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quillmark
