#pragma once

#include "quillmark/design/palette_widget.h"

namespace quillmark {

/// The Qt Designer plug-in: it presents what `Register` has registered.
class TDesignerPlugin final : public QObject, public QDesignerCustomWidgetCollectionInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
  Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

 public:
  TDesignerPlugin();

  QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

 private:
  TDesignRegistry registry_;
  std::vector<std::unique_ptr<TPaletteWidget>> widgets_;
};

}  // namespace quillmark
