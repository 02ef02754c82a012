#pragma once

#include <QWidget>

#include "quillmark/platform/controls/control.h"

namespace quillmark {

/// Shows a control in a Qt window, and keeps the two the same size. Mouse, hints, dragging and
/// layout are the widget's own.
///
///     TKXShape star;
///     TKXControlHost host;
///     host.SetControl(&star);
///     host.show();
class TKXControlHost : public QWidget {
  Q_OBJECT

 public:
  explicit TKXControlHost(QWidget* parent = nullptr) : QWidget(parent) {}
  ~TKXControlHost() override;

  /// Null also once the control is destroyed.
  TControl* Control() const { return control_; }
  /// Takes over the control's `OnRepaint`, but does not own it. A control has one host at a time.
  void SetControl(TControl* control);

  /// The size that the application last gave the control.
  QSize sizeHint() const override { return wanted_size_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FollowControl();
  void ReleaseControl();

  TComponentRef<TControl> control_;
  QSize wanted_size_;
  TSizeF followed_size_;  // The control's size, as far as this widget has dealt with it.
};

}  // namespace quillmark
