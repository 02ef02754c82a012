/*
 * Draws the framed icon that represents a component on a form, at a fixed size of 24 + 2 * 4 = 32
 * pixels a side, and starts out hidden.
 */
#include "quillmark/widgets/component_widget.h"

#include <QPainter>

#include "quillmark/widgets/component_icons.h"

namespace quillmark {
namespace {

constexpr int kIconMargin = 4;

}  // namespace

TKXComponentWidget::TKXComponentWidget(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  hide();
}

QSize TKXComponentWidget::sizeHint() const {
  return QSize(kLargeIconSize, kLargeIconSize).grownBy(QMargins() + kIconMargin);
}

void TKXComponentWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Mid));
  painter.setBrush(palette().base());
  // A one-pixel pen draws the right and bottom edges just outside the rectangle, hence one less
  // each way.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  ComponentIcon(Component()).paint(&painter, rect());
}

}  // namespace quillmark
