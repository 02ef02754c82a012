/*
 * Writes a document in the order in which the reader demands it: version, settings, styles,
 * content. Styles are numbered by their position, and items refer to them by these numbers.
 * `WriteItems` and `WriteCell` call each other, so tables can be nested in cells. The picture
 * table holds views of the pictures' bytes, so the document must not change while it is written.
 */
#include <unordered_map>

#include "quillmark/platform/document/items/graphic_item.h"
#include "quillmark/platform/document/native/line_writer.h"
#include "quillmark/platform/document/native/native_format.h"
#include "quillmark/platform/document/native/settings.h"
#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/runtime/encoding.h"
#include "quillmark/platform/runtime/filer.h"

namespace quillmark {
namespace {

class TKXFWriter {
 public:
  explicit TKXFWriter(TStream& stream) : out_(stream) {}

  void WriteDocument(const TKanthexKXData& document) {
    // A saving filer only reads what it is shown.
    const auto settings = [&](TFiler& filer) {
      DefineDocumentSettings(filer, const_cast<TKanthexKXData&>(document));
    };
    out_.Line("KXF", {kKXFVersion});
    out_.Open("settings");
    out_.Properties(TFiler::Save(settings, TFiler::Purpose::kStore));
    out_.Close();

    out_.Open("styles");
    WriteStyles("text", document.Style.TextStyles);
    WriteStyles("paragraph", document.Style.ParaStyles);
    WriteStyles("list", document.Style.ListStyles);
    out_.Close();

    out_.Open("content");
    WriteItems(document);
    out_.Close();
    out_.Flush();
  }

 private:
  template <typename Style>
  void WriteStyles(std::string_view kind, const TKXStyleList<Style>& styles) {
    for (int number = 0; number < styles.Count(); ++number) {
      // A copy, because `DefineProperties` is called on an object that can be changed while the
      // list is constant.
      Style style = styles[number];
      const auto define = [&](TFiler& filer) { style.DefineProperties(filer); };
      out_.Record(kind, {number}, TFiler::Save(define, TFiler::Purpose::kStore));
    }
  }

  void WriteItems(const TCustomKXData& data) {
    for (int i = 0; i < data.GetItemCount(); ++i) {
      const TCustomKXItemInfo& item = data.GetItem(i);
      if (data.IsParaStart(i)) {
        // The start line carries the paragraph style for all items up to the next paragraph. A
        // page break is written only here, as another name for the same line.
        out_.Line(item.PageBreakBefore ? "page" : "paragraph", {int{item.ParaNo}});
      } else if (item.Start == kxisLineBreak) {
        out_.Line("line");
      }
      WriteItem(item);
    }
  }

  void WriteItem(const TCustomKXItemInfo& item) {
    const TProperties properties = SaveProperties(item);
    if (const auto* text = item.As<TKXTextItemInfo>()) {
      return out_.Record("text", {item.StyleNo, text->Text}, properties);
    }
    // The number of properties goes first, since a grid or picture follows them in the same block
    // and the reader must know where they stop.
    out_.Open("item", {item.StyleNo, static_cast<int>(properties.size())});
    out_.Properties(properties);
    if (const auto* table = item.As<TKXTableItemInfo>()) WriteGrid(*table);
    if (const auto* graphic = item.As<TKXGraphicItemInfo>()) WritePicture(graphic->Image);
    out_.Close();
  }

  void WriteGrid(const TKXTableItemInfo& table) {
    out_.Line("grid", {table.GetRowCount(), table.GetColCount()});
    for (int row = 0; row < table.GetRowCount(); ++row) {
      out_.Open("row");
      for (int col = 0; col < table.GetColCount(); ++col) WriteCell(table.GetCells(row, col));
      out_.Close();
    }
  }

  void WriteCell(const TKXTableCellData* cell) {
    // A null cell is a position hidden by a merge. It still gets a line, so each row has as many
    // entries as the table has columns.
    if (!cell) return out_.Line("covered");
    // Spans are written only for merged cells: one over 2 rows and 1 column becomes `cell 2 1 {`,
    // a single one just `cell {`.
    if (cell->RowSpan() == 1 && cell->ColSpan() == 1) {
      out_.Open("cell");
    } else {
      out_.Open("cell", {cell->RowSpan(), cell->ColSpan()});
    }
    out_.Properties(SaveProperties(*cell));
    WriteItems(*cell);
    out_.Close();
  }

  /// A picture's bytes stand where it is first shown; later only its number does.
  void WritePicture(const TKXGraphicFM& picture) {
    // 57 bytes become 76 Base64 characters. As 57 is divisible by 3, only the last line can end in
    // padding, so the reader may join the lines before decoding: 150 bytes make lines of 57, 57
    // and 36.
    constexpr std::size_t kBytesPerLine = 57;
    const std::string_view bytes = picture.Bytes();
    // The size is taken before the insertion, so the first picture gets 0 and the next new one 1.
    // Pictures are compared by content: two items with equal bytes share a number.
    const auto [entry, is_new] = pictures_.try_emplace(bytes, static_cast<int>(pictures_.size()));
    if (!is_new) return out_.Line("picture", {entry->second});

    out_.Open("picture", {entry->second});
    for (std::size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
      out_.Line("bytes", {FromUtf8(EncodeBase64(bytes.substr(start, kBytesPerLine)))});
    }
    out_.Close();
  }

  TKXFLineWriter out_;
  std::unordered_map<std::string_view, int> pictures_;
};

}  // namespace

void WriteKXF(const TKanthexKXData& document, TStream& stream) {
  TKXFWriter(stream).WriteDocument(document);
}

}  // namespace quillmark
