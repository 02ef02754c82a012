/*
 * Reads document items into measured pieces and cuts them finer on demand. `Load` makes large
 * pieces and splits them at once only if some text needs shaping or the paragraph runs from right
 * to left; otherwise `SplitIntoWords` waits for a caller. Splitting joins the pieces into one
 * text, has it analyzed, and deals the traits back out in the same order. `BreakWordsWiderThan`
 * then marks the text that `CutToFit` may cut. Pieces hold views and pointers into items and
 * fonts, which must outlive them.
 */
#include "quillmark/platform/layout/text/passage.h"

#include <algorithm>

#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/layout/layout_context.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

constexpr char16_t kObjectCharacter = 0xFFFC;

TPiece MakePiece(const TCustomKXItemInfo& item, const TTextFont& font, TPieceKind kind) {
  return {
      .Item = &item, .Font = &font, .Ascent = font.Ascent, .Descent = font.Descent, .Kind = kind};
}

/// False when the text is not plain.
bool SetPlainText(TPiece& piece, std::u16string_view text) {
  const std::optional<float> width = piece.Font->Face.PlainWidth(text);
  piece.Text = text;
  // Text that is not plain has width 0 for now; `SetWord` measures it again by shaping.
  piece.Width = width.value_or(0) * piece.Font->ScaleX;
  return width.has_value();
}

void SetWord(TPiece& piece, std::u16string_view word) {
  const bool is_plain = SetPlainText(piece, word);
  // Spaces are never shaped; text from right to left is, even when it is plain.
  piece.IsShaped = !piece.IsSpace() && (!is_plain || piece.IsRightToLeft());
  if (!piece.IsShaped) return;
  const TTextFont& font = *piece.Font;
  const TShapedText& shaped = font.Face.Shape(word, piece.IsRightToLeft());
  piece.Width = shaped.Width * font.ScaleX;
  const bool as_word_processors = font.SingleLine == kxslAsWordProcessors;
  const TLineExtent extent =
      as_word_processors ? shaped.OthersSingleLine : TLineExtent{shaped.Ascent, shaped.Descent};
  // Shaped glyphs can make a piece taller than its font, but never lower.
  piece.Ascent = std::max(font.Ascent, extent.Ascent * font.ScaleY);
  piece.Descent = std::max(font.Descent, extent.Descent * font.ScaleY);
}

/// The length of the first part of the text that can be measured on its own.
std::size_t WordLength(std::u16string_view text, std::span<const TCharacterTraits> traits) {
  // Expects text that is not empty. A part ends at a possible line break, a change of direction, a
  // change between spaces and other text, or the length limit, which gives way by one unit rather
  // than split a surrogate pair.
  std::size_t length = 1;
  while (
      length < text.size() && !traits[length].CanBreakBefore &&
      traits[length].Level == traits[0].Level &&
      ShowsAsSpace(text[length]) == ShowsAsSpace(text[0]) &&
      (length < kMaxShapedLength || (length == kMaxShapedLength && IsLowSurrogate(text[length])))) {
    ++length;
  }
  return length;
}

/// Calls `visit(word, width)` for the pieces from each possible line break to the next. Spaces at
/// the end take no width.
template <typename Visit>
void ForEachWord(std::span<TPiece> pieces, const Visit& visit) {
  while (!pieces.empty()) {
    std::size_t count = 0;
    float right = 0;
    float width = 0;
    do {
      // A tab has no width of its own until `FillLine` gives it one.
      if (pieces[count].Kind != TPieceKind::kTab) right += pieces[count].Width;
      if (!pieces[count].IsSpace()) width = right;
    } while (++count < pieces.size() && !pieces[count].CanBreakBefore);
    visit(pieces.first(count), width);
    pieces = pieces.subspan(count);
  }
}

}  // namespace

int TPassage::Load(const TCustomKXData& data, int first, int end, float hanging,
                   TKXParaDirection direction) {
  pieces_.clear();
  floats_.clear();
  is_split_ = right_to_left_ = false;
  // Plain text in a paragraph that runs from right to left still changes its order.
  needs_shaping_ = direction == kxpdRightToLeft;
  direction_ = direction;
  hanging_ = hanging;
  int item_no = first;
  for (; item_no < end; ++item_no) {
    const TCustomKXItemInfo& item = data.GetItem(item_no);
    // Comes before the check for a line break, so a hidden item never ends a passage.
    if (item.Hidden) continue;
    // The first item may carry the break that ended the passage before, so it must not stop this
    // one, or loading would never move on.
    if (item_no > first && item.Start == kxisLineBreak) break;
    if (const auto* text = item.As<TKXTextItemInfo>()) {
      AddText(*text);
    } else if (const auto* tab = item.As<TKXTabItemInfo>()) {
      pieces_.push_back(MakePiece(item, context_.Font(tab->TextStyleNo), TPieceKind::kTab));
    } else if (const auto* marker = item.As<TKXMarkerItemInfo>()) {
      AddMarker(*marker);
    } else if (const auto* box = item.As<TKXRectItemInfo>()) {
      AddBox(*box);
    }
  }
  if (needs_shaping_) SplitIntoWords();
  return item_no;
}

void TPassage::AddText(const TKXTextItemInfo& item) {
  const TTextFont& font = context_.Font(item.StyleNo);
  const std::u16string_view text = item.Text;
  std::size_t length = text.size();
  while (length > 0 && ShowsAsSpace(text[length - 1])) --length;
  const auto add = [&](TPieceKind kind, std::u16string_view part) {
    if (!SetPlainText(pieces_.emplace_back(MakePiece(item, font, kind)), part)) {
      needs_shaping_ = true;
    }
  };
  if (length > 0) add(TPieceKind::kText, text.substr(0, length));
  // Final spaces get their own piece, so that they can hang over the edge: "ab  " becomes "ab" and
  // two spaces. Inner spaces stay in the text until it is split. An empty item gives an empty
  // space piece, which still lends the line its font's height.
  if (length < text.size() || text.empty()) add(TPieceKind::kSpace, text.substr(length));
}

void TPassage::AddMarker(const TKXMarkerItemInfo& marker) {
  const TTextFont& font = context_.Font(context_.ListLevel(marker).Font);
  TPiece& piece = pieces_.emplace_back(MakePiece(marker, font, TPieceKind::kMarker));
  // A marker is shaped as a whole, not split like other text, so its length is limited here.
  MeasureMarker(piece, context_.MarkerText(marker).substr(0, kMaxShapedLength));
}

void TPassage::MeasureMarker(TPiece& piece, std::u16string_view text) const {
  SetWord(piece, text);
  if (!text.empty()) piece.Width += piece.Font->Face.PlainGlyph(u' ').Advance * piece.Font->ScaleX;
  // With a marker of 12 and a space of 4, a hanging indent of 30 gives 30 and one of 10 gives 16.
  piece.Width = std::max(piece.Width, hanging_);
}

void TPassage::AddBox(const TKXRectItemInfo& box) {
  const TSizeF size = box.GetSize(context_.Style(), context_.Resolution());
  // Floating boxes stay out of `pieces_`, and so out of line filling and text analysis.
  const bool floats = box.VAlign == kxvaLeft || box.VAlign == kxvaRight;
  (floats ? floats_ : pieces_)
      .push_back({.Item = &box,
                  .Width = std::max(0.0F, size.Width),
                  .Ascent = std::max(0.0F, size.Height),
                  .Kind = TPieceKind::kBox});
}

void TPassage::AnalyzeText() {
  text_.clear();
  for (const TPiece& piece : pieces_) {
    if (piece.IsText()) {
      // Replaces one unit by one, so that indexes into `text_` and `traits_` still match the
      // pieces' text.
      for (const char16_t c : piece.Text) text_ += ShowsAsSpace(c) ? u' ' : c;
    } else {
      text_ += piece.Kind == TPieceKind::kBox ? kObjectCharacter : u'\t';
    }
  }
  right_to_left_ = analyzer_.Analyze(text_, direction_, traits_);
  const bool has_marker = !pieces_.empty() && pieces_.front().Kind == TPieceKind::kMarker;
  // Index 1 is the character right after the marker. Without this, a line could end there and
  // leave the marker alone.
  if (has_marker && traits_.size() > 1) traits_[1].CanBreakBefore = false;
}

void TPassage::SplitIntoWords() {
  // Splitting again would do harm: `traits_` belongs to the pieces as they were first read. `Load`
  // resets the flag.
  if (std::exchange(is_split_, true)) return;
  AnalyzeText();
  uncut_.swap(pieces_);
  pieces_.clear();
  // Moves along with the pieces, by the text's length or by one for anything else. This must agree
  // with how `AnalyzeText` built the text.
  std::span<const TCharacterTraits> traits = traits_;
  for (TPiece& piece : uncut_) {
    if (piece.IsText()) {
      AppendWords(piece, traits);
      traits = traits.subspan(piece.Text.size());
    } else {
      if (piece.Kind == TPieceKind::kBox) piece.Level = traits.front().Level;
      if (piece.Kind == TPieceKind::kMarker && right_to_left_) {
        // It reads in the paragraph's direction: "1." from right to left shows the point first.
        piece.Level = traits.front().Level;
        // The level changes how the text is shaped, so the width from `AddMarker` no longer holds.
        MeasureMarker(piece, piece.Text);
      }
      piece.CanBreakBefore = traits.front().CanBreakBefore;
      pieces_.push_back(piece);
      traits = traits.subspan(1);
    }
  }
}

void TPassage::AppendWords(const TPiece& piece, std::span<const TCharacterTraits> traits) {
  // An empty piece uses up no traits. It borrows the level of what follows, if anything does.
  if (piece.Text.empty()) {
    pieces_.push_back(piece);
    if (!traits.empty()) pieces_.back().Level = traits.front().Level;
  }
  for (std::u16string_view text = piece.Text; !text.empty();) {
    const std::size_t length = WordLength(text, traits);
    // `piece` lies in `uncut_`, so it stays valid while `pieces_` grows.
    TPiece& word = pieces_.emplace_back(piece);
    // Decided afresh for each part, as a text piece may hold spaces: "ab cd" gives "ab", a space
    // and "cd".
    word.Kind = ShowsAsSpace(text.front()) ? TPieceKind::kSpace : TPieceKind::kText;
    word.Level = traits.front().Level;
    word.CanBreakBefore = traits.front().CanBreakBefore;
    SetWord(word, text.substr(0, length));
    text.remove_prefix(length);
    traits = traits.subspan(length);
  }
}

float TPassage::LongestWord() {
  SplitIntoWords();
  float longest = 0;
  ForEachWord(pieces_, [&](auto /*word*/, float width) { longest = std::max(longest, width); });
  return longest;
}

void TPassage::BreakWordsWiderThan(float room) {
  // `LongestWord` also splits the pieces, which the loop below depends on.
  if (LongestWord() <= room + kWidthTolerance) return;
  // Cut only as lines need it: a piece for each character would take many times the memory of
  // the text.
  ForEachWord(pieces_, [&](std::span<TPiece> word, float width) {
    if (width <= room + kWidthTolerance) return;
    for (TPiece& piece : word) {
      if (piece.Kind == TPieceKind::kText) piece.CanBreakBefore = piece.BreaksAnywhere = true;
    }
  });
}

std::optional<TPieceCut> TPassage::CutToFit(const TPiece& piece, float right, bool take_one) {
  const std::vector<std::u16string_view> graphemes = analyzer_.Graphemes(piece.Text);
  std::size_t length = 0;
  float x = piece.X;
  TPiece part = piece;
  // Stops before the last character, so `Rest` is never empty; a single character can't be cut,
  // even with `take_one`. From X 80 with `right` at 100, characters of 8 end at 88, 96 and 104, so
  // two are taken.
  for (std::size_t i = 0; i + 1 < graphemes.size(); ++i) {
    SetWord(part, graphemes[i]);
    if (x + part.Width > right + kWidthTolerance && !(take_one && i == 0)) break;
    x += part.Width;
    length += graphemes[i].size();
  }
  if (length == 0) return std::nullopt;
  TPieceCut cut = {piece, piece};
  SetWord(cut.Head, piece.Text.substr(0, length));
  cut.Head.Width = x - piece.X;  // As measured character by character, to end where it was to.
  // `Rest` keeps the flags of `piece`, so it can be cut again on the next line.
  SetWord(cut.Rest, piece.Text.substr(length));
  return cut;
}

}  // namespace quillmark
