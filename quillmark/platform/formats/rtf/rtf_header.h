#pragma once

#include "quillmark/platform/document/page_setup.h"
#include "quillmark/platform/document/tables/cell.h"
#include "quillmark/platform/formats/rtf/rtf_tokenizer.h"

namespace quillmark::rtf {

/// Keeps a length from a file within what a layout takes, so that sums of them cannot overflow.
int SafeTwips(int twips);

/// What an RTF file says of itself: code page, fonts, colors and paper.
class THeader {
 public:
  static constexpr int kDefaultFont = -1;

  /// False when the word is none of the header's. A table is consumed up to its closing brace, or
  /// up to the body's first paragraph if that comes before.
  bool Apply(const TToken& word, TTokenizer& tokens);
  /// Only the first section's page setup counts.
  void EndSection() { page_is_final_ = true; }

  int CodePage(int font = kDefaultFont) const;
  /// That of `\ansicpg` and the like, whatever the default font's.
  int DocumentCodePage() const { return code_page_; }
  /// Empty for an unknown font.
  std::u16string_view FontName(int font) const;
  /// Whether the font's bytes are the codes of its symbols, which stand for the private
  /// characters from U+F000 on.
  bool HoldsSymbols(int font) const;
  /// The number of the font of that name, which is added to the table when it is not there.
  int FontNamed(std::u16string_view name);
  /// `automatic` stands for the color of that name, and for unknown numbers.
  TAlphaColor Color(int number, TAlphaColor automatic) const;
  /// Nothing when the file states none.
  std::optional<TKXPageSetup> Page() const;

  /// Consumes the words that describe a border, which follow the one that says where it is.
  TKXBorder ReadBorder(TTokenizer& tokens) const;

 private:
  struct Font {
    TKXUnicodeString name;
    int code_page = 0;  // 0 is the document's.
    bool is_symbol_charset = false;
  };

  const Font* FindFont(int font) const;
  void ReadFontTable(TTokenizer& tokens);
  void ReadColorTable(TTokenizer& tokens);
  bool ApplyPageWord(const TToken& word);

  int code_page_ = 1252;
  int default_font_ = 0;
  int next_added_font_ = kDefaultFont - 1;  // Downwards, below those of the file.
  std::unordered_map<int, Font> fonts_;
  std::vector<TAlphaColor> colors_;
  std::optional<TKXPageSetup> page_;
  bool page_is_final_ = false;
};

}  // namespace quillmark::rtf
