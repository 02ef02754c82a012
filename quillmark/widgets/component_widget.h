#pragma once

#include <QWidget>

#include "quillmark/platform/runtime/component.h"

namespace quillmark {

/// Stands on a form for a component that has no looks, and owns it. The form designer shows it as
/// an icon; in an application it is hidden and takes no room.
class TKXComponentWidget : public QWidget {
  Q_OBJECT

 public:
  /// The component that the form configures.
  virtual TComponent& Component() = 0;

  QSize sizeHint() const override;

 protected:
  explicit TKXComponentWidget(QWidget* parent);

  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quillmark
