#pragma once

#include <unordered_map>

#include "quillmark/platform/document/list_counter.h"
#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/runtime/output_buffer.h"

namespace quillmark::rtf {

/// The fonts, colors and lists that a document uses, numbered as the header of its RTF file lists
/// them, and the ready codes of its styles. It answers only for what the document holds.
class TCatalog {
 public:
  explicit TCatalog(const TKanthexKXData& document);

  void WriteTables(TOutputBuffer& out) const;

  int ColorNumber(TAlphaColor color) const { return color_numbers_.at(color); }
  std::string BorderCodes(const TKXBorder& border) const;
  /// All but sub- and superscript; ends with a space.
  const std::string& TextCodes(int style_no) const { return text_codes_[style_no]; }
  /// Those of a paragraph that states that direction.
  void WriteParagraphCodes(TOutputBuffer& out, int para_no, TKXParaDirection direction) const;
  /// What follows the paragraph's own codes in a list paragraph.
  std::string ListCodes(const TKXMarkerItemInfo& marker) const;
  /// The marker as text, for the programs that know no lists.
  std::string MarkerText(const TKXMarkerItemInfo& marker) const;

 private:
  using Starts = std::array<int, kMaxListLevels>;

  /// One list of the file. Not every word processor honours a restart within a list, so a list
  /// style goes on in a new one, whose levels start at the numbers that they have reached.
  struct Sequence {
    int list_no = 0;
    Starts starts{};
    int first_level = 0;  // A marker above it would bring back these starts for the levels below.
    int deepest_level = 0;
  };

  struct List {
    std::array<std::string, kMaxListLevels> level_codes;
    Starts counts{};
    int sequence_number = 0;  // The latest, from 1.
  };

  struct Marker {
    int sequence_number = 0;
    TKXUnicodeString text;
  };

  void Collect(const TCustomKXData& data, TAlphaColor behind);
  void CollectTable(const TKXTableItemInfo& table, TAlphaColor behind);
  void CollectMarker(const TKXMarkerItemInfo& marker);
  void CollectTextStyle(int style_no);
  int AddColor(TAlphaColor color);
  std::string FontCodes(const TFontInfo& font);
  std::string LevelCodes(const TKXListLevel& level);
  void WriteListTables(TOutputBuffer& out) const;

  const TKXStyle& style_;
  std::unordered_map<TKXUnicodeString, int> font_numbers_;
  std::string font_table_;
  std::unordered_map<TAlphaColor, int> color_numbers_;
  std::string color_table_;
  std::vector<std::string> text_codes_;  // Empty for the unused.
  // But for the direction and the alignment. Empty for the unused.
  std::vector<std::optional<std::string>> paragraph_codes_;
  TKXListCounter counter_;
  std::unordered_map<int, List> lists_;
  std::vector<Sequence> sequences_;
  std::unordered_map<const TKXMarkerItemInfo*, Marker> markers_;
};

}  // namespace quillmark::rtf
