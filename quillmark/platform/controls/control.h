#pragma once

#include <functional>

#include "quillmark/platform/graphics/geometry.h"
#include "quillmark/platform/runtime/component.h"

namespace quillmark {

class TKXGraphicInterface;

/// A component that has a size and paints itself. It knows nothing of windows: whatever shows it
/// sets its size, listens to `OnRepaint` and calls `PaintTo`.
class TControl : public TComponent {
 public:
  /// Its looks have changed.
  std::function<void(TControl& sender)> OnRepaint;
  std::function<void(TControl& sender)> OnResize;

  /// In pixels.
  TSizeF Size() const { return size_; }
  void SetSize(TSizeF size);
  float Width() const { return size_.Width; }
  void SetWidth(float width) { SetSize({width, size_.Height}); }
  float Height() const { return size_.Height; }
  void SetHeight(float height) { SetSize({size_.Width, height}); }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { Change(visible_, visible); }

  void Repaint();
  /// Paints a visible control with its top left corner at (0, 0).
  void PaintTo(TKXGraphicInterface& graphics) const;

  void DefineProperties(TFiler& filer) override;

 protected:
  explicit TControl(TSizeF size) : size_(size) {}

  virtual void Paint(TKXGraphicInterface& graphics) const = 0;

  /// The setter of a property that shows: it repaints when the value is new.
  template <typename T>
  void Change(T& member, const T& value) {
    if (member == value) return;
    member = value;
    Repaint();
  }

 private:
  TSizeF size_;
  bool visible_ = true;
};

}  // namespace quillmark
