#include "quillmark/engine/generator/scripts/conditions.h"

#include "quillmark/engine/generator/fields/field_syntax.h"
#include "quillmark/engine/generator/fields/item_rewriter.h"

namespace quillmark {
namespace {

/// A place in the template that is still to come. In the rewriter's own item, `offset` counts from
/// the start of the pending text.
struct TPlace {
  int item_no = 0;
  std::size_t offset = 0;
};

struct TFieldExtent {
  TPlace start;
  TPlace end;
};

/// Looks for the else and the endif that belong to a condition.
class TConditionSearch {
 public:
  std::optional<TFieldExtent> Else;
  std::optional<TFieldExtent> EndIf;
  /// What is wrong with one of them, and its text.
  std::optional<TKXReportGeneratorError> Error;
  TKXUnicodeString ErrorText;

  explicit TConditionSearch(const TKXItemRewriter& rewriter) {
    const TCustomKXData& data = rewriter.Data();
    Scan(rewriter.LastItemNo(), rewriter.Pending());
    for (int i = rewriter.LastItemNo() + 1; i < data.GetItemCount() && !IsOver(); ++i) {
      if (const auto* item = data.GetItem(i).As<TKXTextItemInfo>()) Scan(i, item->Text);
    }
  }

 private:
  bool IsOver() const { return EndIf || Error; }

  void Scan(int item_no, std::u16string_view text) {
    for (std::size_t offset = 0; offset < text.size() && !IsOver();) {
      const TKXTemplatePiece piece = FirstPiece(text.substr(offset));
      const TFieldExtent extent = {{item_no, offset}, {item_no, offset + piece.Length}};
      offset += piece.Length;
      if (piece.IsField && piece.Text.starts_with(u'$')) {
        Meet(TKXCommandText(piece.Text.substr(1)), extent);
      }
    }
  }

  void Meet(const TKXCommandText& text, const TFieldExtent& extent) {
    const TKXReportCommand command = GetCommandByName(text.Word);
    if (command == kxrcIf || command == kxrcIfDef || command == kxrcIfNDef) ++depth_;
    if (command != kxrcElse && command != kxrcEndIf) return;
    if (depth_ > 0) {
      if (command == kxrcEndIf) --depth_;
    } else if (command == kxrcElse && Else) {
      Fail(kxrgeCommandUnmatched, text);
    } else if (!IsBlank(text.Rest)) {
      Fail(kxrgeCommandDoesNotNeedParam, text);
    } else {
      (command == kxrcElse ? Else : EndIf) = extent;
    }
  }

  void Fail(TKXReportGeneratorError code, const TKXCommandText& text) {
    Error = code;
    ErrorText = TKXUnicodeString(u"{").append(text.Text);
  }

  int depth_ = 0;
};

/// `end` may lie beyond the text.
void DeleteTextRange(TKXItemRewriter& rewriter, int item_no, std::size_t start, std::size_t end) {
  if (item_no == rewriter.LastItemNo()) {
    return rewriter.ErasePending(start, std::min(end, rewriter.Pending().size()));
  }
  TKXUnicodeString& text = rewriter.Data().GetTextItem(item_no).Text;
  text.erase(start, end - start);
  if (text.empty()) RemoveEmptiedItem(rewriter.Data(), item_no);
}

/// Whether nothing stands before the place in its paragraph, neither template nor values.
bool StartsParagraph(const TKXItemRewriter& rewriter, TPlace place) {
  const TCustomKXData& data = rewriter.Data();
  if (place.offset > 0 || !data.IsParaStart(place.item_no)) return false;
  if (place.item_no != rewriter.LastItemNo()) return true;
  const auto* written = data.GetItem(place.item_no).As<TKXTextItemInfo>();
  return written && written->Text.empty();
}

/// Deletes the items between a place and a later item, whose paragraph then continues that of the
/// place, in its style. Where only whole paragraphs go, the item stays in its own.
void DeleteItemsBetween(TKXItemRewriter& rewriter, TPlace from, int last_no) {
  TCustomKXData& data = rewriter.Data();
  TCustomKXItemInfo& last = data.GetItem(last_no);
  if (data.IsParaStart(last_no)) {
    const bool joins = !StartsParagraph(rewriter, from);
    last.Start = joins ? kxisSameAsPrev : kxisParagraph;
    if (joins) last.PageBreakBefore = false;
  }
  const int next_no = from.item_no + 1;
  data.DeleteItems(next_no, last_no - next_no);
  const int para_no = data.GetItem(from.item_no).ParaNo;
  if (!data.IsParaStart(next_no) && last.ParaNo != para_no) data.SetParaNoFrom(next_no, para_no);
}

void DeleteContentRange(TKXItemRewriter& rewriter, TPlace from, TPlace to) {
  if (from.item_no != to.item_no) {
    DeleteItemsBetween(rewriter, from, to.item_no);
    DeleteTextRange(rewriter, from.item_no + 1, 0, to.offset);
    to.offset = TKXUnicodeString::npos;
  }
  DeleteTextRange(rewriter, from.item_no, from.offset, to.offset);
}

}  // namespace

TKXCommandResult ApplyDocumentCondition(TKXRunContext& run, TKXItemRewriter& rewriter, bool is_true,
                                        std::u16string_view field_text) {
  const TConditionSearch found(rewriter);
  if (found.Error) return FailCommand(run, *found.Error, found.ErrorText);
  if (!found.EndIf) return FailCommand(run, kxrgeCommandUnmatched, field_text);

  const TPlace here = {rewriter.LastItemNo(), 0};
  const TFieldExtent& end_if = *found.EndIf;
  if (is_true) {
    DeleteContentRange(rewriter, found.Else.value_or(end_if).start, end_if.end);
  } else {
    if (found.Else) DeleteContentRange(rewriter, end_if.start, end_if.end);
    DeleteContentRange(rewriter, here, found.Else.value_or(end_if).end);
  }
  rewriter.RemoveIfEmpty();
  return {};
}

}  // namespace quillmark
