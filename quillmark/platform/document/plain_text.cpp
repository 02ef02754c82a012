/*
 * Walks a document's items in order and hands their visible text to a callback. Items and tables
 * call each other, so nested tables are written in place. The list counter is shared by the whole
 * walk, so that markers inside cells count on with those outside.
 */
#include "quillmark/platform/document/plain_text.h"

#include "quillmark/platform/document/list_counter.h"
#include "quillmark/platform/document/tables/table.h"

namespace quillmark {
namespace {

struct TSeparators {
  std::u16string_view Line = u"\n";
  std::u16string_view Tab = u"\t";
};

struct TPlainTextWalk {
  // Refers to the caller's function, which must outlive the walk.
  const std::function<void(std::u16string_view)>& Write;
  // For everything inside a cell, nested tables included. With RowsOnOneLine, a cell with the
  // paragraphs "a" and "b" beside a cell "c" gives "a b", a tab and "c".
  TSeparators InCells;
  std::optional<TKXListCounter> Counter;

  void WriteItems(const TCustomKXData& data, TSeparators separators) {
    for (int i = 0; i < data.GetItemCount(); ++i) {
      const TCustomKXItemInfo& item = data.GetItem(i);
      // Comes before the test for hidden items, so a hidden item that starts a paragraph still
      // breaks the line. The first item has no line before it to end.
      if (i > 0 && (data.IsParaStart(i) || item.Start == kxisLineBreak)) Write(separators.Line);
      if (!item.Hidden) WriteItem(item, separators);
    }
  }

  void WriteItem(const TCustomKXItemInfo& item, TSeparators separators) {
    if (const auto* text = item.As<TKXTextItemInfo>()) {
      Write(text->Text);
    } else if (item.Kind() == TKXItemKind::kTab) {
      Write(separators.Tab);
    } else if (const auto* table = item.As<TKXTableItemInfo>()) {
      WriteTable(*table, separators);
    } else if (const auto* marker = item.As<TKXMarkerItemInfo>(); marker && Counter) {
      // Next() moves the counter on, so each marker must pass here once and in document order;
      // hidden ones never reach it and don't count.
      Write(Counter->Next(*marker).Text + u' ');
    }
  }

  void WriteTable(const TKXTableItemInfo& table, TSeparators separators) {
    for (int row = 0; row < table.GetRowCount(); ++row) {
      if (row > 0) Write(separators.Line);
      for (int col = 0; col < table.GetColCount(); ++col) {
        if (col > 0) Write(separators.Tab);
        // A position without a cell still gets its tab, which keeps later columns in place.
        if (const TKXTableCellData* cell = table.GetCells(row, col)) WriteItems(*cell, InCells);
      }
    }
  }
};

}  // namespace

void EnumPlainText(const TCustomKXData& data, TKXPlainTextOptions options,
                   const std::function<void(std::u16string_view)>& write) {
  TPlainTextWalk walk{write};
  if (options.RowsOnOneLine) walk.InCells = {u" ", u" "};
  if (options.WithListMarkers) walk.Counter.emplace(data.GetStyle());
  walk.WriteItems(data, {});
}

}  // namespace quillmark
