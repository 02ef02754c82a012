#pragma once

#include "quillmark/platform/document/omissions.h"
#include "quillmark/platform/formats/rtf/rtf_formatting.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark::rtf {

struct TMarker {
  int ListNo = 0;
  int Level = 0;
  std::optional<int> Restart;
};

/// The lists of an RTF file: those of its tables, and those that older programs describe again in
/// each paragraph. The three `Read` methods consume the rest of a group, or of a table up to the
/// body that a damaged one runs on into.
class TLists {
 public:
  explicit TLists(const THeader& header) : header_(header) {}

  void ReadListTable(TTokenizer& tokens);
  void ReadOverrideTable(TTokenizer& tokens);
  /// A `\pn` group; nothing when it asks for no marker.
  std::optional<int> ReadOldNumbering(TTokenizer& tokens);

  /// The marker of a paragraph, if it has one. Call it for every paragraph, in order. A level takes
  /// from its first paragraph the indents, and what it does not say of its font.
  std::optional<TMarker> NextMarker(const TParagraphFormat& paragraph,
                                    const TCharacterFormat& text);

  /// Gives a sheet without lists those to which the markers refer, and notes the numberings of
  /// used levels that count in decimal.
  void AddUsedTo(TKXListInfos& styles, TKXOmissions& omissions) const;

 private:
  struct Level {
    TKXListLevel info;
    TCharacterFormat font;
    bool is_used = false;
    std::optional<int> decimal_for;  // The `\levelnfc` that the file asks for, where lists lack it.
  };

  struct List {
    std::vector<Level> levels;
    std::optional<int> style_no;
    bool restarts_after_gap = false;
  };

  struct Override {
    int list = 0;  // In `lists_`.
    std::array<std::optional<int>, kMaxListLevels> restarts;
  };

  Level ReadLevel(TTokenizer& tokens) const;
  void ReadList(TTokenizer& tokens);
  void ReadOverride(TTokenizer& tokens);
  int Add(List list);
  std::optional<TMarker> Use(int list_index, const TParagraphFormat& paragraph,
                             const TCharacterFormat& text);
  TKXListLevel Complete(const Level& level, const TParagraphFormat& paragraph,
                        const TCharacterFormat& text) const;

  const THeader& header_;
  std::vector<List> lists_;
  std::vector<int> used_;  // By style number.
  std::unordered_map<int, int> by_id_;
  std::unordered_map<TKXUnicodeString, int> old_by_look_;
  std::unordered_map<int, Override> overrides_;
  std::optional<int> previous_old_;
};

}  // namespace quillmark::rtf
