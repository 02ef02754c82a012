#pragma once

#include <memory>

#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/document/tables/table.h"

namespace quillmark {

class TLayoutContext;

/// Measures single tables of a document, in standard pixels, for the text width of its pages. It
/// does nothing until it is asked, and then measures only the outermost table concerned. The
/// document must stay as it is while the formatter lives, and only one thread may use it.
class TKXTableFormatter {
 public:
  explicit TKXTableFormatter(const TKanthexKXData& document);
  ~TKXTableFormatter();

  /// The record of any table in the document, nested or not, as its `AfterFormatting` left it. It
  /// lives as long as the formatter.
  const TKXTableItemFormattingInfo& Formatting(const TKXTableItemInfo& table);

 private:
  const TKanthexKXData& document_;
  std::unique_ptr<TLayoutContext> context_;
};

}  // namespace quillmark
