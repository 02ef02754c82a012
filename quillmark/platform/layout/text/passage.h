#pragma once

#include <optional>
#include <span>
#include <vector>

#include "quillmark/platform/layout/text/piece.h"
#include "quillmark/platform/layout/text/text_analyzer.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

class TCustomKXData;
class TKXMarkerItemInfo;
class TKXRectItemInfo;
class TKXTextItemInfo;
class TLayoutContext;

struct TPieceCut {
  TPiece Head;  ///< What ends a line.
  TPiece Rest;  ///< What begins the next.
};

/// The items from the start of a paragraph or a line break to the next one, as measured pieces.
/// Most passages are plain text that fits on one line, so the search for words waits until somebody
/// needs them. One object serves for passage after passage, to reuse its memory.
class TPassage {
 public:
  explicit TPassage(TLayoutContext& context) : context_(context) {}

  /// Reads from item `first` up to a line break or `end`, and returns where it stopped. What
  /// follows a list marker stands at least `hanging` from the marker's start.
  int Load(const TCustomKXData& data, int first, int end, float hanging,
           TKXParaDirection direction);

  /// In reading order. Empty when nothing shows in the lines.
  std::span<TPiece> Pieces() { return pieces_; }
  /// The boxes that stand beside the lines.
  std::span<const TPiece> Floats() const { return floats_; }
  bool IsRightToLeft() const { return right_to_left_; }

  /// Cuts the pieces wherever a line may end.
  void SplitIntoWords();
  /// The widest stretch in which no line may end.
  float LongestWord();
  /// Lets a line end anywhere in the words that are wider than `room`: their text pieces may be
  /// cut by `CutToFit`.
  void BreakWordsWiderThan(float room);
  /// Cuts a piece that breaks anywhere, from its place in a line, after as many characters as end
  /// by `right`, and after the first at least when `take_one`. It never takes the last one. Nothing
  /// when none is taken.
  std::optional<TPieceCut> CutToFit(const TPiece& piece, float right, bool take_one);

 private:
  void AddText(const TKXTextItemInfo& item);
  void AddMarker(const TKXMarkerItemInfo& marker);
  void MeasureMarker(TPiece& piece, std::u16string_view text) const;
  void AddBox(const TKXRectItemInfo& box);
  void AnalyzeText();
  void AppendWords(const TPiece& piece, std::span<const TCharacterTraits> traits);

  TLayoutContext& context_;
  TTextAnalyzer analyzer_;
  std::vector<TPiece> pieces_;
  std::vector<TPiece> floats_;
  std::vector<TPiece> uncut_;  // The former pieces, while they are being cut.
  TKXUnicodeString text_;
  std::vector<TCharacterTraits> traits_;
  bool needs_shaping_ = false;
  bool is_split_ = false;
  bool right_to_left_ = false;
  TKXParaDirection direction_ = kxpdFromText;
  float hanging_ = 0;
};

}  // namespace quillmark
