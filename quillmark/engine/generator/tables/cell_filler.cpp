/*
 * Fills a range of cells, either from the records already open in the session or, for a cell with
 * its own data query, by repeating the cell's content for each record of that query. A result of
 * false travels up through all the methods and means that the run is to stop, not merely that a
 * query failed.
 */
#include "quillmark/engine/generator/tables/cell_filler.h"

#include "quillmark/engine/generator/record_loop.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {

bool TKXCellFiller::ProcessCells(const TKXCellRange& range) const {
  for (int row = range.Row; row < range.EndRow(); ++row) {
    for (int col = range.Col; col < range.EndCol(); ++col) {
      TKXReportTableCellData* cell = Table.ReportCells(row, col);
      if (!cell) continue;
      if (!(cell->DataQuery().empty() ? Run.FillCell(*cell) : ProcessCellDataQuery(*cell))) {
        return false;
      }
    }
  }
  return true;
}

bool TKXCellFiller::ProcessCellDataQuery(TKXReportTableCellData& cell) const {
  TKXDataQuery query = Run.CreateQuery(cell.DataQuery(), &cell);
  if (!query.Proceed) return false;
  if (query.Processor && !Run.ShowExecutingQuery(nullptr, &cell)) return false;
  // If the query could not be made or executed but the run goes on, the cell is filled like one
  // without a query, from the records around it.
  if (!query.Processor || !Run.ExecuteQuery(query)) return query.Proceed && Run.FillCell(cell);

  // The processor moves into the session here, but the rest of `query` is still used for the
  // records.
  const auto& context = Run.Session.Push(std::move(query.Processor), &Table, &cell, cell.Name());
  const TScopeExit pop([this] { Run.Session.Pop(); });
  if (context.QueryProcessor->GetRecordCount() > 0) return GenerateCellRecords(cell, query);
  cell.SetText({});
  return Run.ShowDataQueryProgress(nullptr, &cell, kxrpsFinished, Run.Session.Count(), 100);
}

bool TKXCellFiller::GenerateCellRecords(TKXReportTableCellData& cell,
                                        const TKXDataQuery& query) const {
  TKXRecordLoop records(Run, query);
  const int level = Run.Session.UnfinishedCount();
  if (records.CountIsKnown() &&
      !Run.ShowDataQueryProgress(nullptr, &cell, kxrpsApplying, level, 0)) {
    return false;
  }
  TKXMemoryStream content;
  // The content must be saved before the first record replaces its fields, and is needed only if
  // it will be repeated.
  if (records.RecordCount() > 1) cell.SaveKXFToStream(content);

  TKXProgressMeter progress(Run, level, &cell);
  const bool proceed = records.Run(progress, [&](int rec_no) {
    const int start = cell.GetItemCount();
    if (rec_no > 0) cell.InsertKXFFromStream(content, start);
    Run.FireProcessRecord(query.Text, nullptr, &cell);
    // Later records fill only the items from `start` on, so data from earlier records is not
    // processed again. If the first record leaves 3 items, the second copy goes in at item 3 and
    // filling begins there.
    return rec_no == 0 ? Run.FillCell(cell) : Run.FillItems(cell, start);
  });
  return proceed &&
         Run.ShowDataQueryProgress(nullptr, &cell, kxrpsFinished, level, progress.Percent());
}

}  // namespace quillmark
