/*
 * Writes text into a text item at a position and moves the position behind it. A single line goes
 * into the item itself when the style agrees, and is otherwise inserted in a style of its own.
 * Text with line breaks cuts the item in two: `TLineAppender` adds the lines behind the first
 * part, and the second part follows the last line.
 */
#include "quillmark/engine/generator/fields/text_insertion.h"

#include <algorithm>

#include "quillmark/platform/document/styles/style_sheet.h"

namespace quillmark {
namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

/// Adds lines behind a text item, in its formatting.
class TLineAppender {
 public:
  TLineAppender(TCustomKXData& data, int item_no)
      : data_(data), origin_(data.GetTextItem(item_no)), open_(&origin_), item_no_(item_no) {}

  int LastItemNo() const { return item_no_; }

  void AddLine(std::u16string_view line) {
    for (std::size_t tab = line.find(u'\t'); tab != line.npos; tab = line.find(u'\t')) {
      AddText(line.substr(0, tab));
      Add(std::make_unique<TKXTabItemInfo>(origin_.StyleNo));
      line.remove_prefix(tab + 1);
    }
    AddText(line);
  }

  void AddText(std::u16string_view text) {
    if (text.empty()) return;
    if (!open_) AddTextItem();
    open_->Text += text;
  }

  /// Gives a paragraph that has nothing yet its empty item.
  void EndLine() {
    // `start_` is still set when no item has taken it, so a blank line yields an empty text item
    // instead of vanishing.
    if (start_ == kxisParagraph) AddTextItem();
  }

  void StartParagraph() {
    EndLine();
    start_ = kxisParagraph;
    open_ = nullptr;
  }

 private:
  void AddTextItem() {
    Add(std::make_unique<TKXTextItemInfo>(TKXUnicodeString(), origin_.StyleNo));
  }

  void Add(TKXItemPtr item) {
    item->ParaNo = origin_.ParaNo;
    // The first item after a break starts the paragraph, and those behind it continue it. For
    // "a\tb" these are a text item, a tab and another text item.
    item->Start = std::exchange(start_, kxisSameAsPrev);
    InheritSurroundings(*item, origin_);
    open_ = data_.InsertItem(++item_no_, std::move(item)).As<TKXTextItemInfo>();
  }

  TCustomKXData& data_;
  TKXTextItemInfo& origin_;
  TKXTextItemInfo* open_;
  int item_no_;
  TKXItemStart start_ = kxisSameAsPrev;
};

}  // namespace

void InsertSingleLineText(TCustomKXData& data, TKXPosition& position, std::u16string_view text,
                          TAlphaColor text_color, TAlphaColor back_color) {
  if (text.empty()) return;
  TKXStyle& sheet = data.GetStyle();
  int style_no = data.GetTextItem(position.ItemNo).StyleNo;
  const TFontInfo& font = sheet.TextStyles[style_no];
  if (text_color == kNoColor) text_color = font.Color;
  if (back_color == kNoColor) back_color = font.BackColor;
  if (text_color != font.Color || back_color != font.BackColor) {
    style_no = sheet.FindStyleWithColor(style_no, text_color, back_color);
  }
  InsertSingleLineTextEx(data, position, text, style_no);
}

void InsertSingleLineTextEx(TCustomKXData& data, TKXPosition& position, std::u16string_view text,
                            int style_no) {
  if (text.empty()) return;
  TKXTextItemInfo& item = data.GetTextItem(position.ItemNo);
  // An item without text can take on the wanted style itself, which avoids leaving an empty item
  // in front.
  if (item.Text.empty()) item.StyleNo = style_no;
  if (item.StyleNo == style_no) {
    // Offsets count from 1: at offset 3, the text goes in before index 2.
    item.Text.insert(position.Offs - 1, text);
    position.Offs += static_cast<int>(text.size());
  } else {
    position = KXInsertStringW(data, position, text, style_no);
  }
}

void InsertMultilineText(TCustomKXData& data, TKXPosition& position, std::u16string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(1);
  if (text.empty()) return;
  // Must live as long as `lines`, whose views may point into it.
  TKXUnicodeString with_spaces;
  if (const int spaces = data.GetStyle().SpacesInTab; spaces > 0) {
    with_spaces = ReplaceAll(text, u"\t", TKXUnicodeString(spaces, u' '));
    text = with_spaces;
  }
  std::vector<std::u16string_view> lines = SplitLines(text);
  if (text.ends_with(u"\r\n")) lines.emplace_back();

  TKXUnicodeString& head = data.GetTextItem(position.ItemNo).Text;
  // Cut off first, or the text behind the position would stay in the first paragraph. With "abcd",
  // offset 3 and the lines x and y, the paragraphs become "abx" and "ycd".
  const TKXUnicodeString tail = head.substr(position.Offs - 1);
  head.resize(position.Offs - 1);

  TLineAppender appender(data, position.ItemNo);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) appender.StartParagraph();
    appender.AddLine(lines[i]);
  }
  appender.AddText(tail);
  appender.EndLine();
  position = PositionAfter(data, appender.LastItemNo());
  // The position belongs before the old text: behind "ycd" the offset is 4, and 4 - 2 = 2 lies
  // between y and c.
  position.Offs -= static_cast<int>(tail.size());
}

bool IsPlainLine(std::u16string_view text) {
  return !text.starts_with(kByteOrderMark) && std::ranges::none_of(text, [](char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r';
  });
}

void InheritSurroundings(TCustomKXItemInfo& item, const TCustomKXItemInfo& surroundings) {
  if (surroundings.Hidden) item.Hidden = true;
  for (const auto member : {&TKXItemStrings::Hint, &TKXItemStrings::LinkTarget}) {
    const TKXUnicodeString& inherited = (*surroundings.Strings).*member;
    if (!inherited.empty() && ((*item.Strings).*member).empty()) {
      item.Strings.Edit().*member = inherited;
    }
  }
}

}  // namespace quillmark
