#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include "quillmark/design/design_registry.h"

namespace quillmark {

struct TWidgetClass;

/// Presents a palette entry to Designer, as the widget that stands for its component on a form.
class TPaletteWidget final : public QDesignerCustomWidgetInterface {
 public:
  /// The registry must outlive this. Throws `EKanthexError` for a component that has no widget.
  TPaletteWidget(const TPaletteEntry& entry, const TDesignRegistry& registry);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override { return toolTip(); }
  QString includeFile() const override;
  QIcon icon() const override;
  QString domXml() const override;
  bool isContainer() const override { return false; }

  QWidget* createWidget(QWidget* parent) override;

  bool isInitialized() const override { return initialized_; }
  void initialize(QDesignerFormEditorInterface* core) override;

 private:
  const TPaletteEntry& entry_;
  const TDesignRegistry& registry_;
  const TWidgetClass& class_;
  bool initialized_ = false;
};

}  // namespace quillmark
