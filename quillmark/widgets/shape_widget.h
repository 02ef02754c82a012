/*
 * Makes a shape usable as a widget whose look is set through Qt properties. The widget keeps no
 * copies: each getter reads the shape and each setter writes to it, converting only colors and
 * enumerations on the way. Painting and sizing come from the host base class, which the
 * constructor connects to the shape. SetControl is made private here, so that callers of this
 * class cannot swap the shape for another control.
 */
#pragma once

#include "quillmark/engine/shapes/shape_control.h"
#include "quillmark/widgets/control_host.h"
#include "quillmark/widgets/qt_color.h"

namespace quillmark {

/// A `TKXShape` on a form: a host with a shape of its own, whose properties it shows to Qt.
class TKXShapeWidget : public TKXControlHost {
  Q_OBJECT
  Q_PROPERTY(Kind Shape READ Shape WRITE SetShape)
  Q_PROPERTY(int PointCount READ PointCount WRITE SetPointCount)
  Q_PROPERTY(int MiddlePercent READ MiddlePercent WRITE SetMiddlePercent)
  Q_PROPERTY(double StartAngle READ StartAngle WRITE SetStartAngle)
  Q_PROPERTY(QColor Color READ Color WRITE SetColor)
  Q_PROPERTY(QColor StartColor READ StartColor WRITE SetStartColor)
  Q_PROPERTY(Gradient GradientType READ GradientType WRITE SetGradientType)
  Q_PROPERTY(int Opacity READ Opacity WRITE SetOpacity)
  Q_PROPERTY(QColor LineColor READ LineColor WRITE SetLineColor)
  Q_PROPERTY(int LineWidth READ LineWidth WRITE SetLineWidth)
  Q_PROPERTY(bool LineUsesFillColor READ LineUsesFillColor WRITE SetLineUsesFillColor)
  Q_PROPERTY(QColor BackgroundColor READ BackgroundColor WRITE SetBackgroundColor)
  Q_PROPERTY(int BackgroundOpacity READ BackgroundOpacity WRITE SetBackgroundOpacity)
  Q_PROPERTY(bool EqualSides READ EqualSides WRITE SetEqualSides)
  Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
  Q_PROPERTY(int Padding READ Padding WRITE SetPadding)

 public:
  // Qt reads only the enumerations that a class declares itself.
  enum Kind {
    // The values are those of the engine's enumerators, so Shape and SetShape can cast in either
    // direction. Forms refer to the names on the left, so renaming one breaks the forms that use
    // it. A shape added to the engine needs a line here before a form can name it.
    Circle = kxrshCircle,
    Polygon = kxrshPolygon,
    Star = kxrshStar,
    RoughGear = kxrshRoughGear,
    BluntPointStar = kxrshBluntPointStar,
    Arrow1 = kxrshArrow1,
    Arrow2 = kxrshArrow2,
    Ring = kxrshRing,
    PolygonInCircle = kxrshPolygonInCircle,
    StarInCircle = kxrshStarInCircle,
    StarInPolygon = kxrshStarInPolygon,
    Square = kxrshSquare,
    StopRect = kxrshStopRect,
    No = kxrshNo,
    Check = kxrshCheck,
    EmoticonSmile = kxrshEmoticonSmile,
    EmoticonLaugh = kxrshEmoticonLaugh,
    EmoticonStraight = kxrshEmoticonStraight,
    EmoticonSad = kxrshEmoticonSad,
    EmoticonShout = kxrshEmoticonShout,
    EmoticonWink = kxrshEmoticonWink,
    Flag = kxrshFlag,
    Man1 = kxrshMan1,
    Woman1 = kxrshWoman1,
    Man2 = kxrshMan2,
    Woman2 = kxrshWoman2,
  };
  Q_ENUM(Kind)

  enum Gradient { NoGradient = kxgtNone, Vertical = kxgtVertical, Horizontal = kxgtHorizontal };
  // Registers the names with Qt, which lets a form or the designer show and store them instead of
  // bare numbers.
  Q_ENUM(Gradient)

  explicit TKXShapeWidget(QWidget* parent = nullptr);

  // Changes made through this reference show up in the properties as well, since both work on the
  // same object. The shape's OnRepaint belongs to the host: assigning another handler cuts the
  // widget off from repaints and size changes.
  TKXShape& Component() { return shape_; }

  // Kind, point count, middle percent and start angle belong to the nested ShapeProperties; the
  // remaining properties are the shape's own.
  Kind Shape() const { return static_cast<Kind>(shape_.ShapeProperties.Shape()); }
  void SetShape(Kind kind) { shape_.ShapeProperties.SetShape(static_cast<TKXReportShape>(kind)); }
  int PointCount() const { return shape_.ShapeProperties.PointCount(); }
  void SetPointCount(int count) { shape_.ShapeProperties.SetPointCount(count); }
  int MiddlePercent() const { return shape_.ShapeProperties.MiddlePercent(); }
  void SetMiddlePercent(int percent) { shape_.ShapeProperties.SetMiddlePercent(percent); }
  double StartAngle() const { return shape_.ShapeProperties.StartAngle(); }
  void SetStartAngle(double degrees) { shape_.ShapeProperties.SetStartAngle(degrees); }

  QColor Color() const { return ToQColor(shape_.Color()); }
  // The alpha channel is passed on with the color. At alpha 0 the color counts as none, so its
  // red, green and blue are dropped: a fully transparent red is stored as kNoColor. The other
  // color setters follow the same rule.
  void SetColor(const QColor& color) { shape_.SetColor(FromQColor(color)); }
  QColor StartColor() const { return ToQColor(shape_.StartColor()); }
  void SetStartColor(const QColor& color) { shape_.SetStartColor(FromQColor(color)); }
  // Casts between two enumerations with equal values, as Shape does.
  Gradient GradientType() const { return static_cast<Gradient>(shape_.GradientType()); }
  void SetGradientType(Gradient type) {
    shape_.SetGradientType(static_cast<TKXGradientType>(type));
  }
  int Opacity() const { return shape_.Opacity(); }
  void SetOpacity(int opacity) { shape_.SetOpacity(opacity); }

  QColor LineColor() const { return ToQColor(shape_.LineColor()); }
  void SetLineColor(const QColor& color) { shape_.SetLineColor(FromQColor(color)); }
  int LineWidth() const { return shape_.LineWidth(); }
  void SetLineWidth(int width) { shape_.SetLineWidth(width); }
  bool LineUsesFillColor() const { return shape_.LineUsesFillColor(); }
  void SetLineUsesFillColor(bool on) { shape_.SetLineUsesFillColor(on); }

  QColor BackgroundColor() const { return ToQColor(shape_.BackgroundColor()); }
  void SetBackgroundColor(const QColor& color) { shape_.SetBackgroundColor(FromQColor(color)); }
  int BackgroundOpacity() const { return shape_.BackgroundOpacity(); }
  void SetBackgroundOpacity(int opacity) { shape_.SetBackgroundOpacity(opacity); }

  bool EqualSides() const { return shape_.EqualSides(); }
  void SetEqualSides(bool on) { shape_.SetEqualSides(on); }
  // This margin and the padding are the shape's and go into its drawing; they are separate from
  // the contents margins that QWidget has.
  int Margin() const { return shape_.Margin(); }
  void SetMargin(int margin) { shape_.SetMargin(margin); }
  int Padding() const { return shape_.Padding(); }
  void SetPadding(int padding) { shape_.SetPadding(padding); }

 private:
  using TKXControlHost::SetControl;

  // Destroyed before the base class, whose destructor still calls ReleaseControl. That works
  // because the host's reference to a control turns null once the control is gone, so the handler
  // of a dead shape is not touched.
  TKXShape shape_;
};

}  // namespace quillmark
