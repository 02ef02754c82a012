/*
 * Reports a control's changes of size and looks to its listeners, and paints it on request.
 */
#include "quillmark/platform/controls/control.h"

#include "quillmark/platform/graphics/graphic_interface.h"
#include "quillmark/platform/runtime/filer.h"

namespace quillmark {

void TControl::SetSize(TSizeF size) {
  if (size == size_) return;
  size_ = size;
  // The new size is already stored, so the handler can read it.
  if (OnResize) OnResize(*this);
  Repaint();
}

void TControl::Repaint() {
  if (OnRepaint) OnRepaint(*this);
}

void TControl::PaintTo(TKXGraphicInterface& graphics) const {
  if (!visible_) return;
  const TKXCanvasState borrowed(graphics);
  Paint(graphics);
}

void TControl::DefineProperties(TFiler& filer) {
  TSizeF size = size_;
  filer.AlwaysStored("Width", size.Width);
  filer.AlwaysStored("Height", size.Height);
  // Loading both lengths before one SetSize gives at most one OnResize.
  if (filer.IsLoading()) SetSize(size);
  filer.Accessor("Visible", visible_, true, [this](bool visible) { SetVisible(visible); });
}

}  // namespace quillmark
