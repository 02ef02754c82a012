/*
 * Fills the registry, wraps the entries that suit `TControl` forms in widgets, and lends those to
 * Designer while `widgets_` keeps owning them.
 */
#include "quillmark/design/designer_plugin.h"

#include "quillmark/design/registration.h"
#include "quillmark/platform/controls/control.h"

namespace quillmark {

TDesignerPlugin::TDesignerPlugin() {
  // Has to precede the loop, because the widgets keep references to palette entries that a later
  // registration could move.
  Register(registry_);
  for (const TPaletteEntry* entry : registry_.PaletteFor(typeid(TControl))) {
    widgets_.push_back(std::make_unique<TPaletteWidget>(*entry, registry_));
  }
}

QList<QDesignerCustomWidgetInterface*> TDesignerPlugin::customWidgets() const {
  QList<QDesignerCustomWidgetInterface*> widgets;
  for (const auto& widget : widgets_) widgets.append(widget.get());
  return widgets;
}

}  // namespace quillmark
