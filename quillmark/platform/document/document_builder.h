#pragma once

#include "quillmark/platform/document/document_data.h"
#include "quillmark/platform/document/items/marker_item.h"

namespace quillmark {

/// Appends to a document or a cell in the order in which a reader meets things. Neighbouring texts
/// with the same formatting become one item, because a field never spans two.
class TKXDocumentBuilder {
 public:
  explicit TKXDocumentBuilder(TCustomKXData& data) : data_(data) {}

  /// The formatting of what is added next.
  int StyleNo = 0;
  bool Hidden = false;
  TKXUnicodeString LinkTarget;
  TKXUnicodeString Hint;

  TCustomKXData& Data() const { return data_; }
  /// Whether the current paragraph has any item yet, a marker apart.
  bool HasContent() const;

  /// The style of the current paragraph, also of what it holds already, and of those that follow.
  void SetParaNo(int para_no);
  /// Makes the current paragraph a list item, whether or not it has content yet.
  TKXMarkerItemInfo& SetMarker(int list_no, int level);
  /// Goes to the next item that is added.
  void AddBookmark(std::u16string_view name);

  /// Tabs become items, and line feeds line breaks.
  void AddText(std::u16string_view text);
  void AddTab();
  void AddLineBreak();
  /// Ends the current paragraph if it has content; the next one starts a new page.
  void AddPageBreak();

  /// A table ends the current paragraph if that has content, and is a paragraph of its own.
  template <std::derived_from<TCustomKXItemInfo> Item>
  Item& AddItem(std::unique_ptr<Item> item) {
    return static_cast<Item&>(Add(std::move(item)));
  }

  /// Ends the current paragraph. One without content becomes an empty line.
  void EndParagraph();
  /// The same, but a paragraph with neither content nor marker leaves no trace.
  void EndParagraphIfAny();

 private:
  static constexpr int kNoParagraph = -1;

  TCustomKXItemInfo& Add(TKXItemPtr item);
  TCustomKXItemInfo& Append(TKXItemPtr item);
  void AddRun(std::u16string_view text);
  TKXTextItemInfo* TextToExtend() const;
  void HoldEmptyLineOpen();

  TCustomKXData& data_;
  int para_no_ = 0;
  int paragraph_start_ = kNoParagraph;
  bool line_has_content_ = false;
  bool line_break_pending_ = false;
  bool page_break_pending_ = false;
  TKXUnicodeString bookmark_;
};

}  // namespace quillmark
