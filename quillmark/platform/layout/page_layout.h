#pragma once

#include <memory>

#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/layout/paint_options.h"

namespace quillmark {

class TCanvas;

/// A document laid out on its pages, in the pixels of a print device. The document must stay as it
/// is while the layout lives, and only the thread that made the layout may use it.
class TKXPageLayout {
 public:
  /// Throws `EKanthexError` beyond `kMaxPageCount` pages.
  explicit TKXPageLayout(const TKanthexKXData& document, const TKXScreenAndDevice& sad = {});
  ~TKXPageLayout();

  /// At least 1.
  int PageCount() const;
  /// The whole paper, margins included.
  TSizeF PageSize() const;

  /// Prints a page, counted from 0, with the paper's top left corner at the canvas's origin. The
  /// paper itself is not painted. Throws `EListError` when there is no such page.
  void PaintPage(int page_no, TCanvas& canvas, const TKXPaintOptions& options = {}) const;

 private:
  struct Content;
  std::unique_ptr<Content> content_;
};

}  // namespace quillmark
