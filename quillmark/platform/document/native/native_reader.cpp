/*
 * Builds a document from native text in a fixed order: version, settings, styles, content. Styles
 * precede the content because items refer to them by number, and those numbers are checked against
 * the lists already read. Items are read recursively, since table cells hold items of their own.
 * All methods draw on one line reader, so each must consume exactly the lines that belong to it,
 * closing brace included. The document is filled in place and may be left half filled when an
 * error is thrown.
 */
#include "quillmark/platform/document/items/graphic_item.h"
#include "quillmark/platform/document/items/item_registry.h"
#include "quillmark/platform/document/items/marker_item.h"
#include "quillmark/platform/document/native/line_reader.h"
#include "quillmark/platform/document/native/native_format.h"
#include "quillmark/platform/document/native/settings.h"
#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/runtime/encoding.h"
#include "quillmark/platform/runtime/filer.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return bytes.starts_with(kMark) ? bytes.substr(kMark.size()) : bytes;
}

void Require(bool condition, const char* problem) {
  if (!condition) throw EReadError(problem);
}

template <typename Style>
int CheckedStyleNo(int number, const TKXStyleList<Style>& styles) {
  // Style numbers are positions in the list: with 3 styles, 0 to 2 pass. An empty list rejects
  // every number.
  Require(number >= 0 && number < styles.Count(), "An item has a style that does not exist");
  return number;
}

bool StartsParagraph(const TKXFLine& line) {
  return line.Name == "paragraph" || line.Name == "page";
}

/// The merges of a table as its file claims them. Each covered position has a line of its own
/// there, so a short file cannot claim a huge table, and a span that lies is found out.
struct TClaimedMerges {
  std::vector<TKXCellRange> Merges;
  std::vector<bool> Covered;  // By position, row by row.

  void ApplyTo(TKXTableItemInfo& table) {
    constexpr const char* kProblem = "The spans of a table do not match its covered positions";
    for (const TKXCellRange& merge : Merges) {
      // The range has to lie inside the table before its positions are used as indexes into
      // `Covered`.
      Require(!merge.IsEmpty() && table.AllCells().Contains(merge), kProblem);
      merge.ForEachPosition([&](int row, int col) {
        // The top left position is the merged cell itself, which has content and is not covered.
        if (row == merge.Row && col == merge.Col) return;
        // In a table of 4 columns, row 2 and column 1 give index 9. The cast keeps the product
        // from overflowing an `int`. `covered` is a proxy of `vector<bool>`, so assigning to it
        // changes the vector.
        auto covered = Covered[static_cast<std::size_t>(row) * table.GetColCount() + col];
        Require(covered, kProblem);
        // Each covered position can be claimed once; a second merge that overlaps the first finds
        // it cleared and fails.
        covered = false;
      });
      table.MergeCells(merge);
    }
    // A flag still set is a covered position that no merge reaches.
    Require(std::find(Covered.begin(), Covered.end(), true) == Covered.end(), kProblem);
  }
};

class TKXFReader {
 public:
  TKXFReader(TKXFLineReader& in, TKanthexKXData& document) : in_(in), document_(document) {}

  void ReadDocument() {
    Require(in_.Expect("KXF", false).Integer(0) == kKXFVersion, "The version is not supported");
    // Has to run before the styles are read, because the settings can replace the document's whole
    // style sheet.
    TFiler::Load([&](TFiler& filer) { DefineDocumentSettings(filer, document_); },
                 in_.ReadBlock(in_.Expect("settings", true)), TFiler::Purpose::kStore);
    in_.Expect("styles", true);
    ReadStyles(document_.Style);
    in_.Expect("content", true);
    // An empty block gives no first line, and then no items are read.
    ReadItems(document_, in_.Next());
    Require(in_.AtEnd(), "Something follows the end of the document");
  }

 private:
  void ReadStyles(TKXStyle& sheet) {
    // Emptied so that numbering starts at 0 whatever the lists held: `ReadStyle` compares each
    // number with the current count.
    sheet.TextStyles = {};
    sheet.ParaStyles = {};
    while (const std::optional<TKXFLine> line = in_.Next()) {
      if (line->Name == "text") {
        ReadStyle(*line, sheet.TextStyles);
      } else if (line->Name == "paragraph") {
        ReadStyle(*line, sheet.ParaStyles);
      } else {
        Require(line->Name == "list", "A style is of an unknown kind");
        ReadStyle(*line, sheet.ListStyles);
      }
    }
    Require(sheet.TextStyles.Count() > 0 && sheet.ParaStyles.Count() > 0, "Styles are missing");
  }

  template <typename Style>
  void ReadStyle(const TKXFLine& line, TKXStyleList<Style>& styles) {
    // The number is redundant and serves as a check: the third text style must call itself 2.
    Require(line.Integer(0) == styles.Count(), "The styles are not numbered in order");
    Style style;
    TFiler::Load([&](TFiler& filer) { style.DefineProperties(filer); }, in_.ReadBlock(line),
                 TFiler::Purpose::kStore);
    styles.Add(style);
  }

  /// Reads from `line` to the end of the block.
  void ReadItems(TCustomKXData& data, std::optional<TKXFLine> line) {
    // The first item must start a paragraph, so `para_no` is set from the data before an item uses
    // it.
    Require(!line || StartsParagraph(*line), "A paragraph is expected");
    // `para_no` outlives the round, so items that continue a paragraph get its style. The lines
    // `paragraph 2`, `text 0 "a"`, `line`, `text 0 "b"` give two items with style 2, the first
    // starting a paragraph and the second a line.
    for (int para_no = 0; line; line = in_.Next()) {
      TKXItemStart start = kxisSameAsPrev;
      // Must be noted now, since `line` is replaced below by the line of the item itself.
      const bool page_break = line->Name == "page";
      if (StartsParagraph(*line)) {
        start = kxisParagraph;
        para_no = CheckedStyleNo(line->Integer(0), document_.Style.ParaStyles);
      } else if (line->Name == "line") {
        start = kxisLineBreak;
      }
      if (start != kxisSameAsPrev) {
        // The assignment is intended: a start line only describes the item on the next line. Two
        // start lines in a row fail in `ReadItem`, which accepts no other name than "item".
        Require(!line->OpensBlock && (line = in_.Next()), "An item is expected");
      }
      TCustomKXItemInfo& item =
          line->Name == "text" ? ReadText(*line, data) : ReadItem(*line, data);
      item.ParaNo = para_no;
      item.Start = start;
      item.PageBreakBefore = page_break;
    }
  }

  TCustomKXItemInfo& ReadText(const TKXFLine& line, TCustomKXData& data) {
    TKXTextItemInfo& item =
        data.AddNL(line.Text(1), CheckedStyleNo(line.Integer(0), document_.Style.TextStyles));
    if (line.OpensBlock) LoadProperties(item, in_.ReadBlock(line));
    return item;
  }

  TCustomKXItemInfo& ReadItem(const TKXFLine& line, TCustomKXData& data) {
    Require(line.Name == "item" && line.OpensBlock, "An item is expected");
    TKXItemPtr created = CreateKanthexItem(line.Integer(0));
    Require(created != nullptr, "An item is of an unknown class");
    TCustomKXItemInfo& item = data.AddItem(std::move(created));
    // The second value tells how many properties follow. They share the block with the grid or
    // picture, and only this count shows where they end.
    LoadProperties(item, ReadProperties(line.Integer(1)));

    if (auto* table = item.As<TKXTableItemInfo>()) {
      ReadGrid(*table);
    } else if (auto* graphic = item.As<TKXGraphicItemInfo>()) {
      graphic->Image = ReadPicture();
    } else if (const auto* tab = item.As<TKXTabItemInfo>()) {
      // These numbers came in with the properties, which don't know the style lists, so they are
      // checked here.
      CheckedStyleNo(tab->TextStyleNo, document_.Style.TextStyles);
    } else if (const auto* marker = item.As<TKXMarkerItemInfo>()) {
      CheckedStyleNo(marker->ListNo, document_.Style.ListStyles);
      Require(marker->ListLevel >= 0 && marker->ListLevel < kMaxListLevels, "No such list level");
    }
    in_.ExpectEndOfBlock();
    return item;
  }

  TProperties ReadProperties(int count) {
    Require(count >= 0, "A count is negative");
    TProperties properties;
    // The list grows with the lines actually read, so a huge announced count reserves no memory
    // and fails when the block ends.
    while (std::ssize(properties) < count) {
      std::optional<TKXFLine> line = in_.Next();
      Require(line.has_value(), "An item has fewer properties than it announces");
      properties.push_back(in_.ReadProperty(std::move(*line)));
    }
    return properties;
  }

  void ReadGrid(TKXTableItemInfo& table) {
    const TKXFLine grid = in_.Expect("grid", false);
    const int row_count = grid.Integer(0);
    Require(row_count >= 0, "A count is negative");
    table.InsertCols(0, grid.Integer(1));

    TClaimedMerges claims;
    for (int row = 0; row < row_count; ++row) {
      in_.Expect("row", true);
      // Rows are added one at a time as their lines turn up, not all at once from the announced
      // count.
      table.InsertRows(row, 1);
      for (int col = 0; col < table.GetColCount(); ++col) ReadPosition(table, row, col, claims);
      in_.ExpectEndOfBlock();
    }
    // Merging waits until all rows exist, because a span reaches into rows below its cell.
    claims.ApplyTo(table);
  }

  void ReadPosition(TKXTableItemInfo& table, int row, int col, TClaimedMerges& claims) {
    const std::optional<TKXFLine> line = in_.Next();
    // Name and brace must agree: a cell has a block even when empty, a covered position never has
    // one.
    Require(line && line->Name == (line->OpensBlock ? "cell" : "covered"), "A cell is expected");
    // One flag for each position, in reading order, which is what the index in `ApplyTo` relies
    // on.
    claims.Covered.push_back(!line->OpensBlock);
    if (!line->Values.empty()) {
      Require(line->OpensBlock, "A covered position has spans");
      claims.Merges.push_back({row, col, line->Integer(0), line->Integer(1)});
    }
    if (line->OpensBlock) ReadCell(table.Cell(row, col));
  }

  void ReadCell(TKXTableCellData& cell) {
    TProperties properties;
    std::optional<TKXFLine> line;
    // Properties end at the first paragraph. That line is already consumed, so it is handed on to
    // `ReadItems`; it is empty if the cell has no items.
    while ((line = in_.Next()) && !StartsParagraph(*line)) {
      properties.push_back(in_.ReadProperty(std::move(*line)));
    }
    if (!properties.empty()) LoadProperties(cell, properties);
    cell.Clear();
    ReadItems(cell, std::move(line));
  }

  TKXGraphicFM ReadPicture() {
    const std::optional<TKXFLine> line = in_.Next();
    Require(line && line->Name == "picture", "A picture is expected");
    const int number = line->Integer(0);
    // A block brings a new picture, whose number must be the next free one; a line without a block
    // repeats an earlier picture. After pictures 0 and 1 have been read, `picture 0` gives the
    // first again.
    if (line->OpensBlock) {
      Require(number == std::ssize(pictures_), "The pictures are not numbered in order");
      pictures_.push_back(ReadPictureBytes());
    }
    Require(number >= 0 && number < std::ssize(pictures_), "A picture does not exist");
    return pictures_[number];
  }

  TKXGraphicFM ReadPictureBytes() {
    std::string encoded;
    while (const std::optional<TKXFLine> line = in_.Next()) {
      Require(line->Name == "bytes" && !line->OpensBlock, "A picture's bytes are expected");
      AppendUtf8(encoded, line->Text(0));
    }
    // No bytes stand for an empty picture, which is valid and must not reach the decoder's damage
    // check.
    if (encoded.empty()) return {};
    std::optional<std::string> bytes = DecodeBase64(encoded);
    std::optional<TKXGraphicFM> picture;
    if (bytes) picture = TKXGraphicFM::Load(std::move(*bytes));
    Require(picture.has_value(), "A picture is damaged");
    return *picture;
  }

  TKXFLineReader& in_;
  TKanthexKXData& document_;
  std::vector<TKXGraphicFM> pictures_;
};

}  // namespace

bool IsKXF(std::string_view bytes) {
  constexpr std::string_view kName = "KXF ";
  bytes = WithoutByteOrderMark(bytes);
  if (!bytes.starts_with(kName)) return false;
  const std::size_t end = bytes.find_first_not_of("0123456789", kName.size());
  // "KXF 1" and a line feed pass: the digits end at 5, after the name's 4 characters. Without a
  // digit `end` is 4, and without a line end it is `npos`. The version's value is left to
  // `ReadDocument`, so an unknown one gets its own message.
  return end > kName.size() && end < bytes.size() && (bytes[end] == '\n' || bytes[end] == '\r');
}

void ReadKXF(std::string_view bytes, TKanthexKXData& document) {
  if (!IsKXF(bytes)) throw EReadError("The data is not a document in the native format");
  TKXFLineReader in(WithoutByteOrderMark(bytes));
  try {
    TKXFReader(in, document).ReadDocument();
  } catch (const Exception& error) {
    // Errors from settings, styles and items are caught as well and get a position. It is the line
    // read last, which can lie after the cause, as properties are loaded once their block has been
    // read.
    throw EReadError("Line " + std::to_string(in.LineNumber()) + ": " + error.what());
  }
}

}  // namespace quillmark
