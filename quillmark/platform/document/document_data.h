#pragma once

#include <functional>

#include "quillmark/platform/document/items/item_list.h"
#include "quillmark/platform/document/items/text_item.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/stream.h"

namespace quillmark {

class TCustomKanthex;
class TCustomKXData;
class TKanthexKXData;
class TKXTableItemInfo;

/// Where `EnumItemsEx` stands, and what its callback wants next.
struct TKXEnumStep {
  /// The callback may move it on to the last item that it has dealt with.
  int ItemNo = 0;
  /// Cleared to keep the walk out of the table that it is visiting.
  bool Descend = true;
  /// Set when the item now at `ItemNo` is still to be visited, as after a deletion.
  bool StopItem = false;
};

/// Returns false to end the walk.
using TKXEnumItemsProc = std::function<bool(TCustomKXData& data, TKXEnumStep& step)>;

/// A sequence of items: a whole document, or the content of one table cell. It may be empty. An
/// index out of range throws `EListError`.
class TCustomKXData : public TPersistent {
 public:
  /// As a paragraph number: go on in the current paragraph.
  static constexpr int kSameParagraph = -1;

  TCustomKXData& operator=(const TCustomKXData&) = delete;

  // Where it belongs

  /// For a cell its table; null for a top-level document.
  virtual TKXTableItemInfo* GetTable() const { return nullptr; }
  bool IsTopLevel() const { return GetTable() == nullptr; }
  /// Null inside a table that is not in a document yet.
  virtual TKanthexKXData* GetAbsoluteRootData() const = 0;
  /// The control of the top-level document; null when it has none.
  TCustomKanthex* GetParentControl() const;
  /// The top-level document's style sheet; throws `EKanthexError` when there is none.
  TKXStyle& GetStyle();
  const TKXStyle& GetStyle() const;
  /// How many tables lie around it.
  int NestingDepth() const;

  // Reading

  int GetItemCount() const { return items_.Count(); }
  TCustomKXItemInfo& GetItem(int item_no) {
    CheckIndex(item_no, GetItemCount());
    return items_[item_no];
  }
  const TCustomKXItemInfo& GetItem(int item_no) const {
    CheckIndex(item_no, GetItemCount());
    return items_[item_no];
  }
  int GetItemStyle(int item_no) const { return GetItem(item_no).StyleNo; }
  /// Throws `EInvalidCast` when the item is not text.
  TKXTextItemInfo& GetTextItem(int item_no);

  /// Besides the items marked so: the first, a list marker, a table, and the item after a table.
  bool IsParaStart(int item_no) const;
  /// The first item of the item's paragraph.
  int ParagraphStart(int item_no) const;
  /// The index after the last item of the item's paragraph.
  int ParagraphEnd(int item_no) const;

  /// The style of the first text or tab, and of the first paragraph; 0 when there is none.
  int GetFirstTextStyleNo() const;
  int GetFirstParaStyleNo() const;
  /// Whether it holds nothing, or nothing but one empty text.
  bool IsEmpty() const;

  /// The visible text: "\n" between lines and between a table's rows, "\t" for a tab and between
  /// cells. List markers and pictures are left out.
  TKXUnicodeString GetAllText() const;

  /// Visits the items from `first` on, and the cells of each table after it, row by row. A table
  /// that the callback has inserted is not entered. Returns false when the callback did.
  bool EnumItemsEx(int first, const TKXEnumItemsProc& callback);

  // Adding at the end

  /// One text item, as a new paragraph of that style or in the `kSameParagraph`.
  TKXTextItemInfo& AddNL(std::u16string_view text, int style_no = 0, int para_no = 0);
  /// Text that may hold tabs and line breaks. Its first line goes where `AddNL` would put it; each
  /// further one is a paragraph of the style `other_para_no`.
  void AddTextNLW(std::u16string_view text, int style_no, int first_para_no, int other_para_no);

  /// Any item, as a new paragraph of that style or in the `kSameParagraph`.
  template <std::derived_from<TCustomKXItemInfo> Item>
  Item& AddItem(std::unique_ptr<Item> item, int para_no = 0) {
    return static_cast<Item&>(Append(std::move(item), para_no));
  }

  // Editing. None of it is recorded for undo, and none changes the flags of other items.

  /// Throws `EKanthexError` when tables would nest beyond `kMaxNestingDepth`.
  TCustomKXItemInfo& InsertItem(int item_no, TKXItemPtr item);
  TKXItemPtr ExtractItem(int item_no);
  void DeleteItems(int first, int count);
  void Clear();

  /// Replaces the content by a text, in the styles that it begins with now.
  void SetText(std::u16string_view text);
  /// Gives the paragraph style to the items from `item_no` to the end of its paragraph.
  void SetParaNoFrom(int item_no, int para_no);
  /// Makes the item start a paragraph on a new page.
  void SetPageBreakBefore(int item_no);

  // Saved ranges. A memory stream gets a snapshot, which turns into the native format only if its
  // bytes are read; whatever it held before is replaced. A range carries its styles, but neither
  // page setup nor document objects.

  void SaveKXFItemRangeToStream(TKXMemoryStream& stream, int first, int count) const;
  void SaveKXFToStream(TKXMemoryStream& stream) const;

  /// Inserts a saved range, or the items of a whole native document, before `item_no`, matching
  /// styles and units to this document's. Reads from the start of the stream. Returns the number of
  /// items; damaged data throws `EReadError` and changes nothing.
  int InsertKXFFromStream(TStream& stream, int item_no);

 protected:
  TCustomKXData() = default;
  /// Clones the items.
  TCustomKXData(const TCustomKXData& other);

  /// Exchanges the items with another's, whose tables must lie equally deep.
  void SwapItems(TCustomKXData& other);

 private:
  TCustomKXItemInfo& Append(TKXItemPtr item, int para_no);
  /// `InsertItem` without its checks.
  TCustomKXItemInfo& Adopt(int item_no, TKXItemPtr item);
  void CheckRange(int first, int count) const;

  TKXItemList items_;
};

/// Calls `visit` for every item, and for those in the cells of its tables, in reading order.
void ForEachItem(TCustomKXData& data, const std::function<void(TCustomKXItemInfo&)>& visit);
void ForEachItem(const TCustomKXData& data,
                 const std::function<void(const TCustomKXItemInfo&)>& visit);

}  // namespace quillmark
