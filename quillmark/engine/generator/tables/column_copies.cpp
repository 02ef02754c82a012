#include "quillmark/engine/generator/tables/column_copies.h"

#include "quillmark/engine/generator/tables/cell_template.h"

namespace quillmark {

TKXGeneratedRows GenerateRuleRecordsInCopies(const TKXCellFiller& filler,
                                             TKXRowGenerationRule& rule, const TKXDataQuery& query,
                                             int row) {
  if (!ForceRecordCount(filler.Run)) return ShowRecordCountIsRequired(filler.Run, rule);

  const int col_count = filler.Table.GetColCount();
  const int copy_count = rule.GetCopyCount();
  const int stride = rule.CopyColCount + rule.CopySpacingColCount;
  TKXCellTemplate block(filler.Table, {row, 0, rule.RowCount, col_count});
  TKXCellTemplate copy(filler.Table, {row, rule.CopyFirstCol, rule.RowCount, rule.CopyColCount});
  TKXRuleRecords records(filler.Run, rule, query);

  // A record fills its copy and the spacing after it; the first and the last of a block also fill
  // all that lies to their left and right.
  TKXCellRange cells{row, 0, rule.RowCount, 0};
  const auto place = [&](int rec_no) {
    const int copy_no = rec_no % copy_count;
    const int copy_col = rule.CopyFirstCol + copy_no * stride;
    if (copy_no > 0) {
      copy.PasteAt(cells.Row, copy_col);
    } else if (rec_no > 0) {
      cells.Row += rule.RowCount;
      block.InsertAt(cells.Row);
    }
    const bool ends_block = copy_no == copy_count - 1 || rec_no == records.Count() - 1;
    cells.Col = copy_no > 0 ? copy_col : 0;
    cells.ColCount = (ends_block ? col_count : copy_col + stride) - cells.Col;
  };
  if (!records.Run(place, [&] { return filler.ProcessCells(cells); })) return {};

  // Columns are left over only when the records ended before their announced count.
  if (!filler.ProcessCells(
          {cells.Row, cells.EndCol(), cells.RowCount, col_count - cells.EndCol()})) {
    return {};
  }
  return records.Finish(row, cells.EndRow() - row);
}

}  // namespace quillmark
