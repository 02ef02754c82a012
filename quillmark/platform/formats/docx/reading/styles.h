#pragma once

#include "quillmark/platform/formats/docx/reading/formatting.h"

namespace quillmark {

/// The parts of a table that a style may format on their own, the weakest first.
enum class TDocXTableRegion : std::uint8_t {
  kWhole,
  kOddColumns,
  kEvenColumns,
  kOddRows,
  kEvenRows,
  kFirstColumn,
  kLastColumn,
  kFirstRow,
  kLastRow,
};

struct TDocXStyle {
  TDocXFormat Format;
  std::map<TDocXTableRegion, TDocXFormat> Regions;
};

/// The named styles of a file, each with all that it inherits.
class TDocXStyles {
 public:
  TDocXStyles(TXmlElement styles, TXmlElement theme);

  const TDocXThemeFonts& Theme() const { return theme_; }

  /// An unknown id gives a style that sets nothing. Throws `EReadError` beyond
  /// `kMaxDocXStyleChain`.
  const TDocXStyle& Find(std::string_view id) { return Resolve(id, 1); }
  /// These two take the file's default style for an unknown id.
  const TDocXStyle& ForTable(std::string_view id);
  /// The document's defaults, then what a table's style gives the cell, then the paragraph's style.
  TDocXFormat ForParagraph(std::string_view id, const TDocXFormat& of_cell);

 private:
  const TDocXStyle& Resolve(std::string_view id, int depth);

  TDocXThemeFonts theme_;
  TDocXFormat defaults_;
  std::string_view default_paragraph_id_;
  std::string_view default_table_id_;
  std::map<std::string_view, TXmlElement> definitions_;
  std::map<std::string_view, TDocXStyle> resolved_;
  const TDocXStyle no_style_{};
};

}  // namespace quillmark
