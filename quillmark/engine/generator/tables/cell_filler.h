#pragma once

#include "quillmark/engine/generator/run_context.h"
#include "quillmark/engine/model/report_table.h"

namespace quillmark {

/// Fills cells of one report table from the records that the session stands on. Everything that
/// works on a table has one of these, and reaches the run and the table through it.
class TKXCellFiller {
 public:
  TKXCellFiller(TKXRunContext& run, TKXReportTableItemInfo& table) : Run(run), Table(table) {}

  TKXRunContext& Run;
  TKXReportTableItemInfo& Table;

  /// The cells whose main positions lie in the range, row by row. No cell may be filled twice.
  bool ProcessCells(const TKXCellRange& range) const;

 private:
  bool ProcessCellDataQuery(TKXReportTableCellData& cell) const;
  bool GenerateCellRecords(TKXReportTableCellData& cell, const TKXDataQuery& query) const;
};

}  // namespace quillmark
