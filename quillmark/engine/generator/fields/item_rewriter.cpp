/*
 * Rebuilds one text item while its fields are replaced. The constructor moves the template's text
 * into `source_`, and the write methods append at `item_no_`, the last item written. `Open`
 * supplies a text item in the template's formatting; `InsertAtEnd` hands a position to code that
 * may add items, after which `MoveTo` settles on the new end. `Finish` then appends what is still
 * pending.
 */
#include "quillmark/engine/generator/fields/item_rewriter.h"

#include <algorithm>
#include <utility>

#include "quillmark/engine/generator/fields/text_insertion.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

// A text item that stands alone behind a list marker has to stay even when empty, or the paragraph
// would consist of its marker.
bool HoldsListParagraphOpen(const TCustomKXData& data, int item_no) {
  return item_no > 0 && data.GetItemStyle(item_no - 1) == kxsListMarker &&
         (item_no + 1 == data.GetItemCount() || data.IsParaStart(item_no + 1));
}

void HandOverToNextItem(TCustomKXData& data, int item_no) {
  const TCustomKXItemInfo& item = data.GetItem(item_no);
  TCustomKXItemInfo& next = data.GetItem(item_no + 1);
  // The removed item may be the one that begins a paragraph. Without this, the next item would
  // join the paragraph before.
  if (data.IsParaStart(item_no)) {
    next.Start = kxisParagraph;
  } else if (next.Start == kxisSameAsPrev) {
    next.Start = item.Start;
  }
  if (item.PageBreakBefore) next.PageBreakBefore = true;
  if (!item.Strings->Bookmark.empty() && next.Strings->Bookmark.empty()) {
    next.Strings.Edit().Bookmark = item.Strings->Bookmark;
  }
}

}  // namespace

// The text is exchanged out before `formatting_` copies the item, which relies on the order in
// which the members are declared. The copy then holds the style and the strings, but no text.
TKXItemRewriter::TKXItemRewriter(TCustomKXData& data, int item_no)
    : data_(data),
      item_no_(item_no),
      open_(&data.GetTextItem(item_no)),
      source_(std::exchange(open_->Text, {})),
      formatting_(*open_) {}

void TKXItemRewriter::ErasePending(std::size_t start, std::size_t end) {
  char16_t* const pending = source_.data() + cursor_;
  // Moves the part before the gap up to the gap's end. With "abXXcd", `start` 2 and `end` 4, "ab"
  // lands on "XX" and the cursor advances by 2, leaving "abcd". The ranges may overlap, hence the
  // copying from the back.
  std::copy_backward(pending, pending + start, pending + end);
  cursor_ += end - start;
}

void TKXItemRewriter::RemoveIfEmpty() {
  if (!open_ || !open_->Text.empty() || !Pending().empty()) return;
  // `RemoveEmptiedItem` makes the same test, but by then `item_no_` would have been lowered for an
  // item that stays.
  if (HoldsListParagraphOpen(data_, item_no_)) return;
  // The bookmark has been filled, and is about to join an item that has not.
  if (const TKXUnicodeString& bookmark = open_->Strings->Bookmark; !bookmark.empty()) {
    TKXUnicodeString escaped = ReplaceAll(bookmark, u"{", u"{{");
    open_->Strings.Edit().Bookmark = std::move(escaped);
  }
  RemoveEmptiedItem(data_, item_no_--);
  open_ = nullptr;
}

void TKXItemRewriter::Finish() {
  WriteLine(Pending(), kNoColor);
  cursor_ = source_.size();
}

template <typename Insert>
void TKXItemRewriter::InsertAtEnd(const Insert& insert) {
  // `Open` may add an item and raise `item_no_`, so it has to run before the position is made.
  const int length = static_cast<int>(Open().Text.size());
  TKXPosition position = {item_no_, length + 1};
  // Counting from the end keeps every new item on the written side, even if `insert` throws.
  const int from_end = data_.GetItemCount() - item_no_;
  const TScopeExit catch_up([&] { MoveTo(data_.GetItemCount() - from_end); });
  insert(data_, position);
}

void TKXItemRewriter::WriteLine(std::u16string_view text, TAlphaColor color) {
  if (text.empty()) return;
  if (color != kNoColor) {
    InsertAtEnd(
        [&](auto& data, auto& position) { InsertSingleLineText(data, position, text, color); });
  } else if (Open().Text.empty() && Pending().empty()) {
    // Most cells hold one value. Appending would give each of them room to spare.
    Open().Text = TKXUnicodeString(text);
  } else {
    Open().Text += text;
  }
}

void TKXItemRewriter::WriteLines(std::u16string_view text) {
  if (IsPlainLine(text)) return WriteLine(text, kNoColor);
  InsertAtEnd([&](auto& data, auto& position) { InsertMultilineText(data, position, text); });
}

void TKXItemRewriter::WriteValue(TKXUnicodeString&& text, TAlphaColor color) {
  // A value that has grown by appending may have twice the room it needs; up to one step of the
  // allocator's sizes, keeping it costs no more memory than a copy.
  constexpr std::size_t kMostSpareChars = 8;
  if (!text.empty() && color == kNoColor && text.capacity() - text.size() <= kMostSpareChars &&
      Open().Text.empty() && Pending().empty()) {
    Open().Text = std::move(text);
  } else {
    WriteLine(text, color);
  }
}

void TKXItemRewriter::WriteValueLines(TKXUnicodeString&& text) {
  if (IsPlainLine(text)) return WriteValue(std::move(text), kNoColor);
  WriteLines(text);
}

void TKXItemRewriter::InsertBlob(const Insertion& insert) { InsertAtEnd(insert); }

TKXTextItemInfo& TKXItemRewriter::Open() {
  if (open_) return *open_;
  const TCustomKXItemInfo& last = data_.GetItem(item_no_);
  auto item = std::make_unique<TKXTextItemInfo>(TKXUnicodeString(), formatting_.StyleNo);
  item->Start = kxisSameAsPrev;
  item->ParaNo = last.Kind() == TKXItemKind::kTable ? formatting_.ParaNo : last.ParaNo;
  InheritSurroundings(*item, formatting_);
  data_.InsertItem(item_no_ + 1, std::move(item));
  open_ = &data_.GetTextItem(++item_no_);
  return *open_;
}

void TKXItemRewriter::MoveTo(int item_no) {
  item_no_ = item_no;
  TCustomKXItemInfo& last = data_.GetItem(item_no_);
  // A colored value written to an empty item changes that item's own style. The comparison notices
  // this, and the next plain text goes to a new item.
  const bool looks_the_same = last.StyleNo == formatting_.StyleNo &&
                              last.Hidden == formatting_.Hidden &&
                              last.Strings->Hint == formatting_.Strings->Hint &&
                              last.Strings->LinkTarget == formatting_.Strings->LinkTarget;
  open_ = looks_the_same ? last.As<TKXTextItemInfo>() : nullptr;
}

void RemoveEmptiedItem(TCustomKXData& data, int item_no) {
  if (HoldsListParagraphOpen(data, item_no)) return;
  if (item_no + 1 < data.GetItemCount()) HandOverToNextItem(data, item_no);
  data.DeleteItems(item_no, 1);
}

}  // namespace quillmark
