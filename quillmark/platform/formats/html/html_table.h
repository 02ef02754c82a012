#pragma once

#include <functional>

#include "quillmark/platform/formats/html/styled_element.h"
#include "quillmark/platform/formats/table_assembler.h"

namespace quillmark {

/// Reads the content of a <td> or a <th>.
using TCellContentReader = std::function<void(const TStyledElement& element, TCustomKXData& cell)>;

/// The table of a <table>, without its caption; null if it has no cells.
std::unique_ptr<TKXTableItemInfo> ReadHtmlTable(const TStyledElement& table, const TCssSheet& sheet,
                                                TKXTableAssembler assembler,
                                                const TCellContentReader& read_content);

/// What stands for an <hr>: a table that is nothing but its top line.
std::unique_ptr<TKXTableItemInfo> MakeRule(TKXStyle& style);

/// Where a <table> stands between the margins, in text that is aligned as `around` says.
TKXAlignment TableAlignment(const TStyledElement& table, TKXAlignment around);

}  // namespace quillmark
