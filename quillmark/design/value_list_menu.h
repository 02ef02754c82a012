#pragma once

#include <QDesignerTaskMenuExtension>
#include <QExtensionFactory>
#include <QMenu>

#include "quillmark/design/design_registry.h"

namespace quillmark {

/// Designer's property sheet can list only enumerations that are fixed when a class is compiled.
/// The values that an editor offers go into the widget's context menu instead, a submenu for each
/// property. A widget names the type of a property P in the class info "TypeOfP".
class TValueListMenu final : public QObject, public QDesignerTaskMenuExtension {
  Q_OBJECT
  Q_INTERFACES(QDesignerTaskMenuExtension)

 public:
  TValueListMenu(QWidget& widget, const TDesignRegistry& registry, QObject* parent);

  QList<QAction*> taskActions() const override;

 private:
  std::vector<std::unique_ptr<QMenu>> menus_;
};

/// Gives that menu to the widgets of one class. The registry must outlive it.
class TValueListMenuFactory final : public QExtensionFactory {
 public:
  TValueListMenuFactory(const QMetaObject& widget_class, const TDesignRegistry& registry,
                        QExtensionManager* parent)
      : QExtensionFactory(parent), class_(widget_class), registry_(registry) {}

 private:
  QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;

  const QMetaObject& class_;
  const TDesignRegistry& registry_;
};

}  // namespace quillmark
