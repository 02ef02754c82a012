#pragma once

#include <memory>

#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/layout/paint_options.h"

namespace quillmark {

class TCanvas;

/// A document laid out in one piece, without pages, as a screen shows it. The document must stay
/// as it is while the layout lives, and only the thread that made the layout may use it.
class TKXDocumentLayout {
 public:
  /// `width` is in pixels of the given resolution.
  TKXDocumentLayout(const TKanthexKXData& document, float width,
                    float pixels_per_inch = kStandardPixelsPerInch);
  ~TKXDocumentLayout();

  /// In pixels; 0 for an empty document.
  float Height() const;

  /// Puts the document's top left corner at `corner`. What the canvas cannot show costs no time.
  void Paint(TCanvas& canvas, TPointF corner = {}, const TKXPaintOptions& options = {}) const;

 private:
  struct Content;
  std::unique_ptr<Content> content_;
};

}  // namespace quillmark
