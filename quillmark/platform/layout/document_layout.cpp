/*
 * The constructor lays the whole document out once, and Height and Paint then work from the stored
 * flow.
 */
#include "quillmark/platform/layout/document_layout.h"

#include "quillmark/platform/layout/painting/flow_painter.h"

namespace quillmark {

struct TKXDocumentLayout::Content {
  Content(const TKanthexKXData& document, float pixels_per_inch)
      : context(document, {.PixelsPerInch = pixels_per_inch}) {}

  // Stands before the flow, and so outlives it, because the flow's tables point to grids obtained
  // from the context.
  TLayoutContext context;
  TFlow flow;
};

TKXDocumentLayout::TKXDocumentLayout(const TKanthexKXData& document, float width,
                                     float pixels_per_inch)
    : content_(std::make_unique<Content>(document, pixels_per_inch)) {
  LayOutFlow(content_->context, document, width, content_->flow);
}

// Defined here, where Content is complete, as `unique_ptr` needs to delete it.
TKXDocumentLayout::~TKXDocumentLayout() = default;

float TKXDocumentLayout::Height() const { return static_cast<float>(content_->flow.Bottom.Y); }

void TKXDocumentLayout::Paint(TCanvas& canvas, TPointF corner,
                              const TKXPaintOptions& options) const {
  TSurface surface(content_->context, canvas, options);
  PaintFlow(surface, content_->flow, corner);
  surface.FlushText();
}

}  // namespace quillmark
