/*
 * Records drawing calls as data that a test can compare. The setters change Tools, and a call that
 * draws or adds to a path stores a copy of Tools with its name and numbers in Figures, so later
 * changes leave earlier figures alone. Saving pushes a copy of the tools on a stack and restoring
 * takes it back, clip included. The drawing methods all end in NoteNumbers.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "quillmark/platform/graphics/graphic_interface.h"

namespace quillmark {

/// What figures are drawn with.
struct TDrawingTools {
  TKXPen Pen;
  TAlphaColor Brush = kNoColor;
  int BrushOpacity = 255;
  std::optional<TKXGradient> Gradient;  ///< When set, it fills in place of the brush.
  bool AntiAliasing = true;
  std::optional<TRectF> Clip;  ///< Where figures can show; everywhere when not set.

  bool operator==(const TDrawingTools&) const = default;
};

/// One call that drew something or added to a path, with the tools in force. For `FillRectColor`
/// and `FillGradientRect`, the brush or the gradient is the one that was passed.
struct TDrawnFigure : TDrawingTools {
  std::string Operation;       ///< The method, less any "Draw": "Ellipse", "PathArc", "Path".
  std::vector<float> Numbers;  ///< Its points, or its rectangle and angles.

  // Takes the first four numbers, so for a line these are its two ends. A figure with fewer, such
  // as "BeginPath", throws std::out_of_range.
  TRectF Rect() const { return {Numbers.at(0), Numbers.at(1), Numbers.at(2), Numbers.at(3)}; }

  /// "Arc 0 0 10 12.5 180 90", rounded to three decimals.
  std::string Text() const {
    std::string text = Operation;
    for (const float number : Numbers) {
      char digits[32];
      // 12.3456 becomes 12346 / 1000 and prints as 12.346. Adding 0.0 turns a negative zero, as
      // -0.0001 rounds to, into a plain 0, so that no "-0" appears.
      std::snprintf(digits, sizeof digits, " %.9g", std::round(number * 1000.0) / 1000 + 0.0);
      text += digits;
    }
    return text;
  }
};

/// A drawing interface that draws nothing and notes everything.
class TRecordingGraphics final : public TKXGraphicInterface {
 public:
  std::vector<TDrawnFigure> Figures;
  TDrawingTools Tools;
  std::vector<TDrawingTools> SavedTools;  ///< Empty when every saved state was restored.

  /// The texts of all figures, joined by "; ".
  std::string Text() const {
    std::string text;
    for (const TDrawnFigure& figure : Figures) text += (text.empty() ? "" : "; ") + figure.Text();
    return text;
  }

  void SetPen(const TKXPen& pen) override { Tools.Pen = pen; }
  TKXPen GetPen() const override { return Tools.Pen; }
  // Also drops a gradient, so the brush that was set last is the one in force.
  void SetBrush(TAlphaColor color, int opacity) override { UseBrush(Tools, color, opacity); }
  TAlphaColor GetBrushColor() const override { return Tools.Brush; }
  // The plain color stays noted beneath the gradient, and GetBrushColor still returns it.
  void SetGradientBrush(const TKXGradient& gradient) override { Tools.Gradient = gradient; }
  void SetAntiAliasing(bool on) override { Tools.AntiAliasing = on; }

  void FillRectColor(const TRectF& rect, TAlphaColor color, int opacity) override {
    // Note returns the figure just stored, so the color goes into that record and the current
    // tools stay as they were.
    UseBrush(Note("FillRectColor", rect), color, opacity);
  }
  void FillGradientRect(const TKXGradient& gradient) override {
    // The gradient brings its own rectangle, which gives the figure its numbers.
    Note("FillGradientRect", gradient.Rect).Gradient = gradient;
  }
  void DrawPicture(const TKXGraphicFM& /*picture*/, const TRectF& rect) override {
    Note("Picture", rect);
  }
  void DrawRectangle(const TRectF& rect) override { Note("Rectangle", rect); }
  void DrawEllipse(const TRectF& rect) override { Note("Ellipse", rect); }
  void DrawPolygon(std::span<const TPointF> points) override { NotePoints("Polygon", points); }
  void DrawPieSector(const TRectF& rect, float start, float sweep) override {
    NoteArc("PieSector", rect, start, sweep);
  }
  void DrawLine(TPointF from, TPointF to) override { Note("Line", {from.X, from.Y, to.X, to.Y}); }
  void DrawArc(const TRectF& rect, float start, float sweep) override {
    NoteArc("Arc", rect, start, sweep);
  }

  void BeginPath() override { NoteNumbers("BeginPath", {}); }
  void PathEllipse(const TRectF& rect) override { Note("PathEllipse", rect); }
  void PathArc(const TRectF& rect, float start, float sweep) override {
    NoteArc("PathArc", rect, start, sweep);
  }
  void PathLineTo(TPointF from, TPointF to) override {
    Note("PathLineTo", {from.X, from.Y, to.X, to.Y});
  }
  void PathPolygon(std::span<const TPointF> points) override { NotePoints("PathPolygon", points); }
  void PathCloseFigure() override { NoteNumbers("PathCloseFigure", {}); }
  void EndPath() override { NoteNumbers("EndPath", {}); }
  void DrawPath() override { NoteNumbers("Path", {}); }

  void SaveCanvasState() override { SavedTools.push_back(Tools); }
  void RestoreCanvasState() override {
    // With nothing saved, size() - 1 wraps round to a huge index and at() throws, so an unmatched
    // restore shows as an exception before pop_back is reached.
    Tools = SavedTools.at(SavedTools.size() - 1);
    SavedTools.pop_back();
  }
  void ClipRect(const TRectF& rect) override {
    // Without a saved state the clip is ignored, as nothing but a restore can widen it again.
    if (SavedTools.empty()) return;
    // Clips intersect: 0 0 100 100 and then 50 20 200 80 leave 50 20 100 80. The first clip meets
    // itself and stays as given.
    const TRectF was = Tools.Clip.value_or(rect);
    Tools.Clip = TRectF{std::max(was.Left, rect.Left), std::max(was.Top, rect.Top),
                        std::min(was.Right, rect.Right), std::min(was.Bottom, rect.Bottom)};
  }
  TPointF SnapPointToPixels(TPointF point) const override {
    // One unit counts as one pixel. Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return {std::round(point.X), std::round(point.Y)};
  }

 private:
  // Takes the tools as a parameter because it serves both the current ones and those of a single
  // noted figure.
  static void UseBrush(TDrawingTools& tools, TAlphaColor color, int opacity) {
    tools.Brush = color;
    tools.BrushOpacity = opacity;
    tools.Gradient.reset();
  }

  // The reference holds until the next figure is noted, since the vector may then move its
  // elements. Use it at once, as the fill methods do.
  TDrawnFigure& NoteNumbers(const char* operation, std::vector<float> numbers) {
    return Figures.emplace_back(TDrawnFigure{Tools, operation, std::move(numbers)});
  }
  TDrawnFigure& Note(const char* operation, const TRectF& rect) {
    return NoteNumbers(operation, {rect.Left, rect.Top, rect.Right, rect.Bottom});
  }
  void NoteArc(const char* operation, const TRectF& rect, float start, float sweep) {
    // The angles follow the four edges, so an arc has six numbers and Rect() still works on it.
    NoteNumbers(operation, {rect.Left, rect.Top, rect.Right, rect.Bottom, start, sweep});
  }
  void NotePoints(const char* operation, std::span<const TPointF> points) {
    std::vector<float> numbers;
    // Points are flattened to X, Y pairs: a triangle gives six numbers.
    for (const TPointF point : points) numbers.insert(numbers.end(), {point.X, point.Y});
    NoteNumbers(operation, std::move(numbers));
  }
};

}  // namespace quillmark
