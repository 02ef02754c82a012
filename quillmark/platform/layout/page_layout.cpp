/*
 * Lays a document out once, in the constructor, and paints single pages from the stored flow
 * afterwards. `Content` keeps together what both steps need, and its `X` and `Y` turn millimeters
 * into device pixels. Painting only reads the flow, so pages may be painted in any order.
 */
#include "quillmark/platform/layout/page_layout.h"

#include "quillmark/platform/layout/painting/flow_painter.h"

namespace quillmark {

struct TKXPageLayout::Content {
  Content(const TKanthexKXData& document, const TKXScreenAndDevice& device)
      : sad(device),
        page(document.Page.Printable()),
        context(document, {static_cast<float>(sad.ScreenY), &sad}, Y(page.TextHeight())) {}

  float X(double millimeters) const {
    return static_cast<float>(millimeters * sad.DeviceX / kMillimetersPerInch);
  }
  float Y(double millimeters) const {
    return static_cast<float>(millimeters * sad.DeviceY / kMillimetersPerInch);
  }

  // The order of these members counts: `context` is built with a pointer to `sad` and with `Y`,
  // which reads `sad`, from a height that `page` gives.
  TKXScreenAndDevice sad;
  TKXPageSetup page;
  TLayoutContext context;
  TFlow flow;
};

TKXPageLayout::TKXPageLayout(const TKanthexKXData& document, const TKXScreenAndDevice& sad)
    : content_(std::make_unique<Content>(document, sad)) {
  LayOutFlow(content_->context, document, content_->X(content_->page.TextWidth()), content_->flow,
             TPageStrip(content_->context.PageHeight()));
}

TKXPageLayout::~TKXPageLayout() = default;

// Pages count from 0, so a flow that ends on page 2 has 3 pages.
int TKXPageLayout::PageCount() const { return content_->flow.Bottom.Page + 1; }

TSizeF TKXPageLayout::PageSize() const {
  return {content_->X(content_->page.Width), content_->Y(content_->page.Height)};
}

void TKXPageLayout::PaintPage(int page_no, TCanvas& canvas, const TKXPaintOptions& options) const {
  CheckIndex(page_no, PageCount());
  const TKXPageSetup& page = content_->page;
  TSurface surface(content_->context, canvas, options);
  PaintFlow(surface, content_->flow, {content_->X(page.LeftMargin), content_->Y(page.TextTop())},
            page_no);
  // Glyphs are gathered before they are drawn, so the last ones have to be flushed here.
  surface.FlushText();
}

}  // namespace quillmark
