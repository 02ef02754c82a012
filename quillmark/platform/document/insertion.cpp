#include "quillmark/platform/document/insertion.h"

namespace quillmark {
namespace {

bool OwnsItsParagraph(const TCustomKXItemInfo& item) {
  return item.Kind() == TKXItemKind::kMarker || item.Kind() == TKXItemKind::kTable;
}

/// Puts `heir` where `item` stands in its paragraph and on its page.
void TakeOverStart(TCustomKXItemInfo& heir, const TCustomKXItemInfo& item) {
  if (!OwnsItsParagraph(heir)) heir.Start = item.Start;
  heir.PageBreakBefore = heir.PageBreakBefore || item.PageBreakBefore;
}

/// Deletes an item in favor of the one after it.
void GiveWay(TCustomKXData& data, int item_no) {
  const TCustomKXItemInfo& item = data.GetItem(item_no);
  TCustomKXItemInfo& heir = data.GetItem(item_no + 1);
  TakeOverStart(heir, item);
  if (!item.Strings->Bookmark.empty()) heir.Strings.Edit().Bookmark = item.Strings->Bookmark;
  data.DeleteItems(item_no, 1);
}

/// Makes the inserted items from `first` to `end` part of the paragraph that they were put into.
void JoinParagraphs(TCustomKXData& data, int first, int end, int para_no) {
  TCustomKXItemInfo& first_item = data.GetItem(first);
  if (OwnsItsParagraph(first_item)) {
    first_item.Start = kxisParagraph;
  } else {
    first_item.Start = kxisSameAsPrev;
    first_item.PageBreakBefore = false;
    first_item.ParaNo = para_no;
    for (int i = first + 1; i < end && !data.IsParaStart(i); ++i) data.GetItem(i).ParaNo = para_no;
  }
  const int last_para_no = data.GetItem(end - 1).ParaNo;
  if (last_para_no != para_no) data.SetParaNoFrom(end - 1, last_para_no);
}

/// Drops the empty halves around the items from `first` to `end`. Returns the new `end`.
int DropEmptyHalves(TCustomKXData& data, int first, int end) {
  const TKXItemKind last_kind = data.GetItem(end - 1).Kind();
  if (data.GetTextItem(end).Text.empty() && last_kind != TKXItemKind::kMarker) {
    data.DeleteItems(end, 1);
  }
  const int head = first - 1;
  if (!data.GetTextItem(head).Text.empty()) return end;

  const bool replaces_marker = OwnsItsParagraph(data.GetItem(first)) && !data.IsParaStart(head) &&
                               data.GetItem(head - 1).Kind() == TKXItemKind::kMarker;
  GiveWay(data, head);
  if (!replaces_marker) return end - 1;
  GiveWay(data, head - 1);
  return end - 2;
}

/// Gives a new item what the rest of the item at its place has, apart from the bookmark.
void InheritFrom(const TCustomKXItemInfo& origin, TCustomKXItemInfo& item) {
  item.Hidden = origin.Hidden;
  item.Strings = origin.Strings;
  if (!item.Strings->Bookmark.empty()) item.Strings.Edit().Bookmark.clear();
}

TKXPosition InsertOneItem(TCustomKXData& data, TKXPosition position, TKXItemPtr item) {
  if (const auto* text = data.GetItem(position.ItemNo).As<TKXTextItemInfo>()) {
    item->Hidden = text->Hidden;
    if (item->Strings.IsDefault()) InheritFrom(*text, *item);
  }
  const TKXInsertionState state = KXBeforeInsertInTextItem(data, position);
  data.InsertItem(state.Index, std::move(item));
  return KXAfterInsertInTextItem(data, state, 1);
}

}  // namespace

TKXPosition PositionAfter(const TCustomKXData& data, int item_no) {
  const auto* text = data.GetItem(item_no).As<TKXTextItemInfo>();
  return {item_no, text ? static_cast<int>(text->Text.size()) + 1 : 1};
}

TKXInsertionState KXBeforeInsertInTextItem(TCustomKXData& data, TKXPosition position) {
  auto* head = data.GetItem(position.ItemNo).As<TKXTextItemInfo>();
  if (!head) return {position, position.ItemNo + (position.Offs > 0 ? 1 : 0), false};

  if (position.Offs < 1 || position.Offs > std::ssize(head->Text) + 1) {
    ThrowIndexOutOfRange(position.Offs);
  }
  // The tail gets the buffer, or every head cut off a long text would keep one of that length.
  const std::size_t head_length = position.Offs - 1;
  auto tail = std::make_unique<TKXTextItemInfo>(head->Text.substr(0, head_length), head->StyleNo);
  tail->Text.swap(head->Text);
  tail->Text.erase(0, head_length);
  tail->ParaNo = head->ParaNo;
  tail->Start = kxisSameAsPrev;
  InheritFrom(*head, *tail);
  data.InsertItem(position.ItemNo + 1, std::move(tail));
  return {position, position.ItemNo + 1, true};
}

TKXPosition KXAfterInsertInTextItem(TCustomKXData& data, const TKXInsertionState& state,
                                    int count) {
  const int first = state.Index;
  if (count == 0) {
    if (state.WasText) {
      data.GetTextItem(first - 1).Text += data.GetTextItem(first).Text;
      data.DeleteItems(first, 1);
    }
    return state.Origin;
  }

  int end = first + count;
  const bool before_origin = first == state.Origin.ItemNo;
  TCustomKXItemInfo& origin = data.GetItem(before_origin ? end : first - 1);
  JoinParagraphs(data, first, end, origin.ParaNo);
  if (before_origin) {
    TakeOverStart(data.GetItem(first), origin);
    origin.Start = kxisSameAsPrev;
    origin.PageBreakBefore = false;
  }
  if (state.WasText) end = DropEmptyHalves(data, first, end);
  // What follows a table must still start a paragraph if the table is deleted.
  if (end < data.GetItemCount() && data.IsParaStart(end)) data.GetItem(end).Start = kxisParagraph;
  return PositionAfter(data, end - 1);
}

TKXPosition KXInsertStringW(TCustomKXData& data, TKXPosition position, std::u16string_view text,
                            int style_no) {
  return InsertOneItem(data, position,
                       std::make_unique<TKXTextItemInfo>(TKXUnicodeString(text), style_no));
}

TKXPosition KXInsertGraphic(TCustomKXData& data, TKXPosition position,
                            std::unique_ptr<TKXGraphicItemInfo> item) {
  return InsertOneItem(data, position, std::move(item));
}

}  // namespace quillmark
