#include "quillmark/platform/document/document_builder.h"

namespace quillmark {

bool TKXDocumentBuilder::HasContent() const {
  return paragraph_start_ != kNoParagraph &&
         data_.GetItem(data_.GetItemCount() - 1).Kind() != TKXItemKind::kMarker;
}

void TKXDocumentBuilder::SetParaNo(int para_no) {
  // The items that the paragraph holds already follow when it ends.
  para_no_ = para_no;
  if (paragraph_start_ != kNoParagraph) data_.GetItem(paragraph_start_).ParaNo = para_no;
}

TKXMarkerItemInfo& TKXDocumentBuilder::SetMarker(int list_no, int level) {
  if (paragraph_start_ == kNoParagraph) {
    Append(std::make_unique<TKXMarkerItemInfo>());
  } else if (auto& first = data_.GetItem(paragraph_start_); first.Kind() != TKXItemKind::kMarker) {
    TCustomKXItemInfo& marker =
        data_.InsertItem(paragraph_start_, std::make_unique<TKXMarkerItemInfo>());
    marker.ParaNo = para_no_;
    marker.PageBreakBefore = first.PageBreakBefore;
    first.PageBreakBefore = false;
    first.Start = kxisSameAsPrev;
  }
  auto& marker = *data_.GetItem(paragraph_start_).As<TKXMarkerItemInfo>();
  marker.ListNo = list_no;
  marker.ListLevel = level;
  return marker;
}

void TKXDocumentBuilder::AddBookmark(std::u16string_view name) { bookmark_ = name; }

void TKXDocumentBuilder::AddText(std::u16string_view text) {
  for (std::size_t end = 0; (end = text.find_first_of(u"\t\n")) != std::u16string_view::npos;) {
    AddRun(text.substr(0, end));
    if (text[end] == u'\t') {
      AddTab();
    } else {
      AddLineBreak();
    }
    text.remove_prefix(end + 1);
  }
  AddRun(text);
}

void TKXDocumentBuilder::AddTab() { Add(std::make_unique<TKXTabItemInfo>(StyleNo)); }

void TKXDocumentBuilder::AddLineBreak() {
  HoldEmptyLineOpen();
  line_has_content_ = false;
  line_break_pending_ = true;
}

void TKXDocumentBuilder::AddPageBreak() {
  if (HasContent()) EndParagraph();
  if (paragraph_start_ == kNoParagraph) {
    page_break_pending_ = true;
  } else {
    data_.GetItem(paragraph_start_).PageBreakBefore = true;
  }
}

void TKXDocumentBuilder::EndParagraph() {
  HoldEmptyLineOpen();
  data_.SetParaNoFrom(paragraph_start_, para_no_);
  paragraph_start_ = kNoParagraph;
  line_has_content_ = false;
}

void TKXDocumentBuilder::EndParagraphIfAny() {
  if (paragraph_start_ != kNoParagraph) EndParagraph();
}

TCustomKXItemInfo& TKXDocumentBuilder::Add(TKXItemPtr item) {
  const bool is_table = item->Kind() == TKXItemKind::kTable;
  if (is_table) EndParagraphIfAny();

  item->Hidden = Hidden;
  if (!LinkTarget.empty() || !Hint.empty() || !bookmark_.empty()) {
    item->Strings.Edit() = {Hint, LinkTarget, std::exchange(bookmark_, {})};
  }
  TCustomKXItemInfo& added = Append(std::move(item));
  line_has_content_ = true;

  if (is_table) EndParagraph();
  return added;
}

TCustomKXItemInfo& TKXDocumentBuilder::Append(TKXItemPtr item) {
  const int item_no = data_.GetItemCount();
  TCustomKXItemInfo& added = data_.InsertItem(item_no, std::move(item));
  added.ParaNo = para_no_;
  if (paragraph_start_ == kNoParagraph) {
    paragraph_start_ = item_no;
    added.Start = kxisParagraph;
    added.PageBreakBefore = std::exchange(page_break_pending_, false);
  } else {
    added.Start = std::exchange(line_break_pending_, false) ? kxisLineBreak : kxisSameAsPrev;
  }
  return added;
}

void TKXDocumentBuilder::AddRun(std::u16string_view text) {
  if (text.empty()) return;
  if (TKXTextItemInfo* last = TextToExtend()) {
    last->Text += text;
    // A bookmark must not cut a field in two, so it moves to the start of the text.
    if (!bookmark_.empty() && last->Strings->Bookmark.empty()) {
      last->Strings.Edit().Bookmark = bookmark_;
    }
    bookmark_.clear();
  } else {
    Add(std::make_unique<TKXTextItemInfo>(TKXUnicodeString(text), StyleNo));
  }
}

TKXTextItemInfo* TKXDocumentBuilder::TextToExtend() const {
  if (!line_has_content_) return nullptr;
  auto* last = data_.GetItem(data_.GetItemCount() - 1).As<TKXTextItemInfo>();
  const bool same = last && last->StyleNo == StyleNo && last->Hidden == Hidden &&
                    last->Strings->LinkTarget == LinkTarget && last->Strings->Hint == Hint;
  return same ? last : nullptr;
}

void TKXDocumentBuilder::HoldEmptyLineOpen() {
  if (!line_has_content_) Add(std::make_unique<TKXTextItemInfo>(u"", StyleNo));
}

}  // namespace quillmark
