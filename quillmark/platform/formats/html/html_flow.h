#pragma once

#include "quillmark/platform/document/document_builder.h"
#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/formats/html/styled_element.h"
#include "quillmark/platform/formats/link_budget.h"

namespace quillmark {

/// Makes paragraphs of nested blocks and their text, in a document or a cell, as a browser would
/// show them. Margins count only between paragraphs, so that a fragment brings no spacing along.
class THtmlFlow {
 public:
  /// All flows of a document share one `link_budget`.
  THtmlFlow(TCustomKXData& data, TKXLinkBudget& link_budget)
      : builder_(data), link_budget_(link_budget) {}

  void OpenBlock(const TStyledElement& block);
  void CloseBlock(const TStyledElement& block);
  /// Room between paragraphs. Of neighbouring margins only the largest counts.
  void AddMargin(TKXStyleLength margin);

  /// Makes the next paragraph a list item.
  TKXMarkerItemInfo& AddMarker(int list_no, int level, const TInheritedStyle& style);
  /// Lets the paragraph end with its block even if nothing follows its marker.
  void KeepParagraph();
  void AddBookmark(std::string_view name);
  void AddText(std::string_view text, const TInheritedStyle& style);
  void AddLineBreak(const TInheritedStyle& style);
  void AddPageBreak();
  void AddPicture(std::unique_ptr<TKXRectItemInfo> picture, const TInheritedStyle& style);
  void AddTable(std::unique_ptr<TKXTableItemInfo> table, const TInheritedStyle& style);

  /// Ends the paragraph, also one that has nothing but its marker. The flow's last call.
  void EndParagraph();

 private:
  struct Format {
    int style_no = 0;
    bool hidden = false;
    std::string_view link_target;
    std::string_view hint;
  };

  Format FormatOf(const TInheritedStyle& style);
  void Use(const Format& format);
  void BeginParagraph(const TParaInfo& para);
  /// Writes the line break or the space that has been waiting for more content.
  void BeginContent(const TInheritedStyle& style);
  void EndParagraphWithContent();
  void AddLine(std::string_view line, const TInheritedStyle& style);
  void AddPadding(TKXStyleLength padding);

  TKXDocumentBuilder builder_;
  TKXLinkBudget& link_budget_;

  // The current paragraph.
  TParaInfo para_;
  bool has_content_ = false;
  bool has_marker_ = false;
  TKXTableItemInfo* table_ = nullptr;
  bool takes_space_ = false;  // Not at the start of a line, nor after another space.
  std::optional<Format> waiting_space_;
  bool break_is_waiting_ = false;

  // Above the next paragraph.
  bool is_first_ = true;
  TKXStyleLength margin_ = 0;
  TKXStyleLength padding_ = 0;
};

}  // namespace quillmark
