#include "quillmark/platform/layout/table_formatter.h"

#include "quillmark/platform/layout/tables/table_grid.h"

namespace quillmark {

TKXTableFormatter::TKXTableFormatter(const TKanthexKXData& document)
    : document_(document), context_(std::make_unique<TLayoutContext>(document, TKXResolution{})) {}

TKXTableFormatter::~TKXTableFormatter() = default;

const TKXTableItemFormattingInfo& TKXTableFormatter::Formatting(const TKXTableItemInfo& table) {
  // A table formats those that show in its cells. For any other, the page stands in as its room.
  const TCustomKXData* parent = table.GetParentData();
  if (parent && parent->GetTable()) Formatting(*parent->GetTable());
  const double inches = document_.Page.Printable().TextWidth() / kMillimetersPerInch;
  TTableGrid& grid = context_->Grid(table);
  grid.Format(static_cast<float>(inches * kStandardPixelsPerInch));
  return grid.Formatting();
}

}  // namespace quillmark
