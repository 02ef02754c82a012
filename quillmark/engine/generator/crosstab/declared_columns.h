#pragma once

#include "quillmark/engine/generator/crosstab/cross_tab_column.h"
#include "quillmark/engine/generator/run_context.h"

namespace quillmark {

/// The columns of a valid cross-tab whose levels declare their values, by data queries or ranges.
TKXColumnTreeResult BuildDeclaredColumns(TKXRunContext& run, const TKXReportTableItemInfo& table);

}  // namespace quillmark
