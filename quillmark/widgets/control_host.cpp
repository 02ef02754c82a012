/*
 * Paints a control inside a widget and passes size changes both ways. The control reports through
 * OnRepaint, and FollowControl then resizes the widget; a resize of the widget goes back through
 * resizeEvent. followed_size_ holds the last size dealt with and keeps the two from answering each
 * other endlessly.
 */
#include "quillmark/widgets/control_host.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "quillmark/platform/graphics/canvas.h"

namespace quillmark {
namespace {

int ToWidgetLength(float pixels) {
  // Rounds up so that no part is cut off: 10.2 becomes 11. Negative sizes and NaN give 0.
  return pixels > 0 ? static_cast<int>(std::ceil(std::min<float>(pixels, QWIDGETSIZE_MAX))) : 0;
}

QSize ToWidgetSize(TSizeF size) {
  return {ToWidgetLength(size.Width), ToWidgetLength(size.Height)};
}

}  // namespace

TKXControlHost::~TKXControlHost() { ReleaseControl(); }

void TKXControlHost::SetControl(TControl* control) {
  ReleaseControl();
  control_ = control;
  if (control) {
    control->OnRepaint = [this](TControl& sender) {
      if (sender.Size() != followed_size_) FollowControl();
      update();
    };
    FollowControl();
  }
  update();
}

void TKXControlHost::paintEvent(QPaintEvent* /*event*/) {
  if (!control_) return;
  QPainter painter(this);
  TCanvas canvas(painter);
  control_->PaintTo(canvas);
}

void TKXControlHost::resizeEvent(QResizeEvent* /*event*/) {
  if (!control_) return;
  // Must be set before SetSize, so that a repaint raised by that call finds nothing new to follow.
  followed_size_ = {static_cast<float>(width()), static_cast<float>(height())};
  control_->SetSize(followed_size_);
}

void TKXControlHost::FollowControl() {
  followed_size_ = control_->Size();
  wanted_size_ = ToWidgetSize(followed_size_);
  resize(wanted_size_);
  updateGeometry();
}

void TKXControlHost::ReleaseControl() {
  // The handler captures this widget and must not outlive it.
  if (control_) control_->OnRepaint = nullptr;
}

}  // namespace quillmark
