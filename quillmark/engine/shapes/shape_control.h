/*
 * Couples a shape's settings to the control that displays them, so that an edit leads to a
 * repaint. The figure is edited through the public ShapeProperties member, which calls back to its
 * owner. The remaining settings go through setters that hand the member and its new value to
 * Change. Painting then reads the stored values afresh, as no derived geometry is kept here.
 */
#pragma once

#include "quillmark/engine/shapes/shape_look.h"
#include "quillmark/platform/controls/control.h"

namespace quillmark {

/// Shape properties that repaint their control when they change.
class TKXControlShapeProperties final : public TKXReportShapeProperties {
 public:
  // Only stores the reference, so it can be given a control that is still under construction. The
  // owner must outlive this object.
  explicit TKXControlShapeProperties(TControl& owner) : owner_(owner) {}

 private:
  void PropChanged() override { owner_.Repaint(); }

  TControl& owner_;
};

/// A control that shows one shape. Lengths are pixels; `TKXShapeLook` explains the colors.
class TKXShape final : public TControl {
 public:
  TKXShape() : TControl({65, 65}) {}

  // Bound to this control for life: the reference inside cannot be pointed at another one.
  TKXControlShapeProperties ShapeProperties{*this};

  TAlphaColor Color() const { return look_.Color; }
  void SetColor(TAlphaColor color) { Change(look_.Color, color); }
  TAlphaColor StartColor() const { return look_.StartColor; }
  void SetStartColor(TAlphaColor color) { Change(look_.StartColor, color); }
  TKXGradientType GradientType() const { return look_.GradientType; }
  void SetGradientType(TKXGradientType type) { Change(look_.GradientType, type); }
  TKXOpacity Opacity() const { return look_.Opacity; }
  void SetOpacity(TKXOpacity opacity) { Change(look_.Opacity, opacity); }

  TAlphaColor LineColor() const { return look_.LineColor; }
  void SetLineColor(TAlphaColor color) { Change(look_.LineColor, color); }
  int LineWidth() const { return line_width_; }
  void SetLineWidth(int width) { Change(line_width_, width); }
  bool LineUsesFillColor() const { return look_.LineUsesFillColor; }
  void SetLineUsesFillColor(bool on) { Change(look_.LineUsesFillColor, on); }

  TAlphaColor BackgroundColor() const { return background_color_; }
  void SetBackgroundColor(TAlphaColor color) { Change(background_color_, color); }
  TKXOpacity BackgroundOpacity() const { return look_.BackgroundOpacity; }
  void SetBackgroundOpacity(TKXOpacity opacity) { Change(look_.BackgroundOpacity, opacity); }

  bool EqualSides() const { return look_.EqualSides; }
  void SetEqualSides(bool on) { Change(look_.EqualSides, on); }
  /// Left free around the background.
  int Margin() const { return margin_; }
  void SetMargin(int margin) { Change(margin_, margin); }
  /// Between the background's edge and the shape.
  int Padding() const { return padding_; }
  void SetPadding(int padding) { Change(padding_, padding); }

  void DefineProperties(TFiler& filer) override;

 private:
  void Paint(TKXGraphicInterface& graphics) const override;

  TKXShapeLook look_;
  // With kNoColor no background is painted, whatever the background opacity is; an opacity of 0
  // has the same effect for any color.
  TAlphaColor background_color_ = kNoColor;
  // Kept outside the look because PaintShape takes the width as a separate argument, here already
  // in pixels.
  int line_width_ = 1;
  // Margin and padding apply to all four sides, so each takes twice its value from the width and
  // from the height.
  int margin_ = 0;
  int padding_ = 0;
};

}  // namespace quillmark
