#pragma once

#include "quillmark/engine/generator/crosstab/cross_tab_column.h"
#include "quillmark/engine/generator/run_context.h"

namespace quillmark {

/// The columns of a valid cross-tab of an automatic type, from the records of its first rule. The
/// query has records, and stands on the first of them before and after.
TKXColumnTreeResult BuildAutomaticColumns(TKXRunContext& run, const TKXReportTableItemInfo& table,
                                          const TKXDataQuery& query);

}  // namespace quillmark
