#pragma once

#include "quillmark/engine/generator/fields/field_target.h"

namespace quillmark {

/// Fills one text item. It takes the template's text out of the item, and what is written goes to
/// the end of the item, or of those that values add behind it. So the cost is linear however many
/// fields there are, and all that follows `LastItemNo` is still template.
class TKXItemRewriter final : public TKXFieldTarget {
 public:
  TKXItemRewriter(TCustomKXData& data, int item_no);
  TKXItemRewriter(const TKXItemRewriter&) = delete;
  TKXItemRewriter& operator=(const TKXItemRewriter&) = delete;

  TCustomKXData& Data() const { return data_; }
  /// The last item written so far; the one before, when the item has been removed.
  int LastItemNo() const { return item_no_; }

  /// The template's text that has not been dealt with.
  std::u16string_view Pending() const { return std::u16string_view(source_).substr(cursor_); }
  void Skip(std::size_t length) { cursor_ += length; }
  /// Costs as much as `start` is large, whatever follows.
  void ErasePending(std::size_t start, std::size_t end);
  /// Removes the item, when it has no text and none is pending.
  void RemoveIfEmpty();
  /// Puts back what is pending. Must be called at the end, also after a stop or an exception.
  void Finish();

  void WriteLine(std::u16string_view text, TAlphaColor color) override;
  void WriteLines(std::u16string_view text) override;
  void WriteValue(TKXUnicodeString&& text, TAlphaColor color) override;
  void WriteValueLines(TKXUnicodeString&& text) override;
  bool AllowBlobs() const override { return true; }
  void InsertBlob(const Insertion& insert) override;

 private:
  /// The item to append to, which is added behind a value that ends in another kind of item.
  TKXTextItemInfo& Open();
  template <typename Insert>
  void InsertAtEnd(const Insert& insert);
  void MoveTo(int item_no);

  TCustomKXData& data_;
  int item_no_;
  TKXTextItemInfo* open_;  // Null while the last item is not in the template's formatting.
  TKXUnicodeString source_;
  std::size_t cursor_ = 0;
  TKXTextItemInfo formatting_;  // The template's item, without its text.
};

/// Removes a text item that has become empty, unless it holds a list paragraph open. The next item
/// takes over its place in the paragraph, its page break and its bookmark.
void RemoveEmptiedItem(TCustomKXData& data, int item_no);

}  // namespace quillmark
