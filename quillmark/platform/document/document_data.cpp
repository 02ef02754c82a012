#include "quillmark/platform/document/document_data.h"

#include "quillmark/platform/document/plain_text.h"
#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/document/snapshot.h"
#include "quillmark/platform/document/tables/nesting.h"
#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/runtime/heap_advice.h"

namespace quillmark {
namespace {

/// By index, not with `ForEachCell`: an event handler may change the table under the walk.
bool EnumCells(TKXTableItemInfo& table, const TKXEnumItemsProc& callback) {
  for (int row = 0; row < table.GetRowCount(); ++row) {
    for (int col = 0; col < table.GetColCount(); ++col) {
      TKXTableCellData* cell = table.GetCells(row, col);
      if (cell && !cell->EnumItemsEx(0, callback)) return false;
    }
  }
  return true;
}

/// Adds one line of text, with an item for each tab.
void AddLine(TCustomKXData& data, std::u16string_view line, int style_no, int para_no) {
  for (std::size_t tab = 0; (tab = line.find(u'\t')) != std::u16string_view::npos;) {
    if (tab > 0) {
      data.AddNL(line.substr(0, tab), style_no, para_no);
      para_no = TCustomKXData::kSameParagraph;
    }
    data.AddItem(std::make_unique<TKXTabItemInfo>(style_no), para_no);
    para_no = TCustomKXData::kSameParagraph;
    line.remove_prefix(tab + 1);
  }
  if (!line.empty() || para_no != TCustomKXData::kSameParagraph) {
    data.AddNL(line, style_no, para_no);
  }
}

}  // namespace

TCustomKXData::TCustomKXData(const TCustomKXData& other) : TPersistent(other) {
  for (int i = 0; i < other.GetItemCount(); ++i) Adopt(i, other.items_[i].Clone());
}

TCustomKanthex* TCustomKXData::GetParentControl() const {
  const TKanthexKXData* root = GetAbsoluteRootData();
  return root ? root->Control() : nullptr;
}

TKXStyle& TCustomKXData::GetStyle() {
  return const_cast<TKXStyle&>(std::as_const(*this).GetStyle());
}

const TKXStyle& TCustomKXData::GetStyle() const {
  const TKanthexKXData* root = GetAbsoluteRootData();
  if (!root) throw EKanthexError("The table is not in a document");
  return root->Style;
}

int TCustomKXData::NestingDepth() const {
  const TKXTableItemInfo* table = GetTable();
  if (!table) return 0;
  return 1 + (table->GetParentData() ? table->GetParentData()->NestingDepth() : 0);
}

TKXTextItemInfo& TCustomKXData::GetTextItem(int item_no) {
  auto* text = GetItem(item_no).As<TKXTextItemInfo>();
  if (!text) throw EInvalidCast("The item is not text");
  return *text;
}

bool TCustomKXData::IsParaStart(int item_no) const {
  const TCustomKXItemInfo& item = GetItem(item_no);
  if (item_no == 0 || item.Start == kxisParagraph) return true;
  const TKXItemKind kind = item.Kind();
  return kind == TKXItemKind::kMarker || kind == TKXItemKind::kTable ||
         items_[item_no - 1].Kind() == TKXItemKind::kTable;
}

int TCustomKXData::ParagraphStart(int item_no) const {
  while (!IsParaStart(item_no)) --item_no;
  return item_no;
}

int TCustomKXData::ParagraphEnd(int item_no) const {
  CheckIndex(item_no, GetItemCount());
  int end = item_no + 1;
  while (end < GetItemCount() && !IsParaStart(end)) ++end;
  return end;
}

int TCustomKXData::GetFirstTextStyleNo() const {
  for (int i = 0; i < GetItemCount(); ++i) {
    if (items_[i].Kind() == TKXItemKind::kText) return items_[i].StyleNo;
    if (const auto* tab = items_[i].As<TKXTabItemInfo>()) return tab->TextStyleNo;
  }
  return 0;
}

int TCustomKXData::GetFirstParaStyleNo() const { return GetItemCount() > 0 ? items_[0].ParaNo : 0; }

bool TCustomKXData::IsEmpty() const {
  if (GetItemCount() != 1) return GetItemCount() == 0;
  const auto* text = items_[0].As<TKXTextItemInfo>();
  return text && text->Text.empty();
}

TKXUnicodeString TCustomKXData::GetAllText() const {
  TKXUnicodeString text;
  EnumPlainText(*this, {}, [&](std::u16string_view piece) { text += piece; });
  return text;
}

bool TCustomKXData::EnumItemsEx(int first, const TKXEnumItemsProc& callback) {
  for (int item_no = first; item_no < GetItemCount();) {
    auto* table = GetItem(item_no).As<TKXTableItemInfo>();
    TKXEnumStep step{item_no};
    if (!callback(*this, step)) return false;
    item_no = step.ItemNo;
    if (step.StopItem) continue;

    const bool descend =
        table && step.Descend && item_no < GetItemCount() && &GetItem(item_no) == table;
    if (descend && !EnumCells(*table, callback)) return false;
    ++item_no;
  }
  return true;
}

TKXTextItemInfo& TCustomKXData::AddNL(std::u16string_view text, int style_no, int para_no) {
  return AddItem(std::make_unique<TKXTextItemInfo>(TKXUnicodeString(text), style_no), para_no);
}

void TCustomKXData::AddTextNLW(std::u16string_view text, int style_no, int first_para_no,
                               int other_para_no) {
  if (text.empty()) AddLine(*this, text, style_no, first_para_no);
  int para_no = first_para_no;
  for (const std::u16string_view line : SplitLines(text)) {
    AddLine(*this, line, style_no, std::exchange(para_no, other_para_no));
  }
}

TCustomKXItemInfo& TCustomKXData::Append(TKXItemPtr item, int para_no) {
  const int count = GetItemCount();
  const bool continues = para_no < 0 && count > 0;
  item->Start = continues ? kxisSameAsPrev : kxisParagraph;
  item->ParaNo = continues ? items_[count - 1].ParaNo : std::max(para_no, 0);
  return InsertItem(count, std::move(item));
}

TCustomKXItemInfo& TCustomKXData::InsertItem(int item_no, TKXItemPtr item) {
  CheckRange(item_no, 0);
  if (item->Kind() == TKXItemKind::kTable) CheckNestingDepth(NestingDepth() + TableDepthOf(*item));
  return Adopt(item_no, std::move(item));
}

TCustomKXItemInfo& TCustomKXData::Adopt(int item_no, TKXItemPtr item) {
  if (auto* table = item->As<TKXTableItemInfo>()) {
    table->parent_ = this;
    table->last_item_no_ = item_no;
  }
  NoteHeapGrowth(item.get());
  items_.Insert(item_no, std::move(item));
  return items_[item_no];
}

TKXItemPtr TCustomKXData::ExtractItem(int item_no) {
  if (auto* table = GetItem(item_no).As<TKXTableItemInfo>()) table->parent_ = nullptr;
  return items_.Extract(item_no);
}

void TCustomKXData::DeleteItems(int first, int count) {
  CheckRange(first, count);
  items_.Erase(first, count);
}

void TCustomKXData::Clear() { items_ = {}; }

void TCustomKXData::SwapItems(TCustomKXData& other) {
  std::swap(items_, other.items_);
  for (TCustomKXData* data : {this, &other}) {
    for (int i = 0; i < data->GetItemCount(); ++i) {
      if (auto* table = data->items_[i].As<TKXTableItemInfo>()) table->parent_ = data;
    }
  }
}

void TCustomKXData::SetText(std::u16string_view text) {
  const TKXUnicodeString kept(text);  // The view may be of an item that is about to go.
  const int style_no = GetFirstTextStyleNo();
  const int para_no = GetFirstParaStyleNo();
  Clear();
  AddTextNLW(kept, style_no, para_no, para_no);
}

void TCustomKXData::SetParaNoFrom(int item_no, int para_no) {
  for (const int end = ParagraphEnd(item_no); item_no < end; ++item_no) {
    items_[item_no].ParaNo = para_no;
  }
}

void TCustomKXData::SetPageBreakBefore(int item_no) {
  TCustomKXItemInfo& item = GetItem(item_no);
  item.Start = kxisParagraph;
  item.PageBreakBefore = true;
}

void TCustomKXData::SaveKXFItemRangeToStream(TKXMemoryStream& stream, int first, int count) const {
  CheckRange(first, count);
  std::vector<TKXItemPtr> items;
  items.reserve(count);
  for (int i = first; i < first + count; ++i) {
    items.push_back(items_[i].Clone());
    // Wherever it is pasted, a copy starts a paragraph, as a document does.
    if (i == first || IsParaStart(i)) items.back()->Start = kxisParagraph;
  }
  stream.SetDeferredContent(std::make_shared<const TKXSnapshot>(std::move(items), GetStyle()));
}

void TCustomKXData::SaveKXFToStream(TKXMemoryStream& stream) const {
  SaveKXFItemRangeToStream(stream, 0, GetItemCount());
}

int TCustomKXData::InsertKXFFromStream(TStream& stream, int item_no) {
  CheckRange(item_no, 0);
  const std::shared_ptr<const TKXSnapshot> snapshot = TKXSnapshot::Of(stream);
  CheckNestingDepth(NestingDepth() + snapshot->TableDepth());
  const TKXStyleMapping mapping = snapshot->Styles().MapTo(GetStyle());
  for (const TKXItemPtr& item : snapshot->Items()) mapping.Apply(Adopt(item_no++, item->Clone()));
  return static_cast<int>(snapshot->Items().size());
}

void TCustomKXData::CheckRange(int first, int count) const {
  CheckIndex(first, GetItemCount() + 1);
  CheckIndex(count, GetItemCount() - first + 1);
}

void ForEachItem(TCustomKXData& data, const std::function<void(TCustomKXItemInfo&)>& visit) {
  data.EnumItemsEx(0, [&](TCustomKXData& holder, const TKXEnumStep& step) {
    visit(holder.GetItem(step.ItemNo));
    return true;
  });
}

void ForEachItem(const TCustomKXData& data,
                 const std::function<void(const TCustomKXItemInfo&)>& visit) {
  for (int i = 0; i < data.GetItemCount(); ++i) {
    const TCustomKXItemInfo& item = data.GetItem(i);
    visit(item);
    if (const auto* table = item.As<TKXTableItemInfo>()) {
      table->ForEachCell([&](const TCustomKXData& cell, int, int) { ForEachItem(cell, visit); });
    }
  }
}

}  // namespace quillmark
