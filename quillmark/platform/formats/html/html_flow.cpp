/*
 * Turns a stream of blocks, text, breaks, pictures and tables into calls to the document builder.
 * Paragraphs begin late, when content arrives, and until then margins and padding gather for the
 * space above the next one. A space or a line break waits likewise until BeginContent finds that
 * something follows it, and is dropped if the paragraph ends first. EndParagraph stores the
 * paragraph's style and clears the state that belongs to it.
 */
#include "quillmark/platform/formats/html/html_flow.h"

#include <algorithm>

#include "quillmark/platform/formats/html/css_values.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

bool BreaksPage(const TStyledElement& element, TCss property) {
  constexpr std::string_view kBreaks[] = {"always", "page", "left", "right"};
  return ParseKeyword(element.Css[property], kBreaks).has_value();
}

bool IsSpace(char c) { return kHtmlSpaces.find(c) != std::string_view::npos; }

/// The words, with one space between them.
std::string Collapse(std::string_view text) {
  std::string words;
  for (const char c : TrimSpaces(text)) {
    if (!IsSpace(c)) {
      // The trimmed text starts with a word, so there is a last character to look at here.
      words += c;
    } else if (words.back() != ' ') {
      words += ' ';
    }
  }
  return words;
}

}  // namespace

void THtmlFlow::OpenBlock(const TStyledElement& block) {
  // A paragraph with only a marker stays open, so that the first block inside a list item
  // continues on the marker's line.
  EndParagraphWithContent();
  if (BreaksPage(block, TCss::kBreakBefore)) AddPageBreak();
  if (block.Tag == "body") return;
  AddMargin(block.Space(TCss::kMargin, kxsdTop));
  AddPadding(block.Space(TCss::kPadding, kxsdTop));
}

void THtmlFlow::CloseBlock(const TStyledElement& block) {
  if (block.Tag == "body") return;
  const TKXStyleLength padding = block.Space(TCss::kPadding, kxsdBottom);
  // The padding goes into the paragraph's own style, so it must be set before the paragraph ends.
  // With no paragraph open it adds to the space above the next one.
  if (has_content_) {
    para_.SpaceAfter = padding;
  } else {
    AddPadding(padding);
  }
  EndParagraphWithContent();
  AddMargin(block.Space(TCss::kMargin, kxsdBottom));
  if (BreaksPage(block, TCss::kBreakAfter)) AddPageBreak();
}

// Starting from 0, a margin of 200 followed by one of 300 leaves 300, and a negative one has no
// effect.
void THtmlFlow::AddMargin(TKXStyleLength margin) { margin_ = std::max(margin_, margin); }

void THtmlFlow::AddPadding(TKXStyleLength padding) {
  padding_ = std::min(padding_ + padding, kMaxLayoutLength * kTwipsPerInch);
}

TKXMarkerItemInfo& THtmlFlow::AddMarker(int list_no, int level, const TInheritedStyle& style) {
  // Unlike the blocks, this also ends a paragraph that has only a marker, so an empty list item
  // keeps its line.
  EndParagraph();
  para_ = style.Para;
  has_marker_ = true;
  Use(FormatOf(style));
  TKXMarkerItemInfo& marker = builder_.SetMarker(list_no, level);
  marker.Hidden = style.Hidden;
  return marker;
}

void THtmlFlow::KeepParagraph() {
  if (!has_content_) BeginParagraph(para_);
}

void THtmlFlow::AddBookmark(std::string_view name) {
  if (!name.empty()) builder_.AddBookmark(FromUtf8(name));
}

void THtmlFlow::AddText(std::string_view text, const TInheritedStyle& style) {
  if (style.WhiteSpace != TWhiteSpace::kCollapse) {
    for (std::size_t end = 0; (end = text.find('\n')) != std::string_view::npos;) {
      AddLine(text.substr(0, end), style);
      AddLineBreak(style);
      text.remove_prefix(end + 1);
    }
  }
  AddLine(text, style);
}

void THtmlFlow::AddLine(std::string_view line, const TInheritedStyle& style) {
  if (line.empty()) return;
  const bool collapses = style.WhiteSpace != TWhiteSpace::kKeep;
  const auto note_space = [&](char c) {
    // The exchange lets just the first of several spaces through: "a " followed by " b" in another
    // element gives "a b". The waiting format holds views of the link target and hint, whose text
    // must last until the space is written.
    if (collapses && IsSpace(c) && std::exchange(takes_space_, false)) {
      waiting_space_ = FormatOf(style);
    }
  };
  note_space(line.front());
  const TKXUnicodeString text = collapses ? FromUtf8(Collapse(line)) : FromUtf8(line);
  if (text.empty()) return;
  BeginContent(style);
  // Each tab is an item, and so is the text after it.
  link_budget_.Claim(2 * std::ranges::count(text, u'\t') *
                     (style.LinkTarget.size() + style.Hint.size()));
  Use(FormatOf(style));
  builder_.AddText(text);
  note_space(line.back());
}

// A break at the end of a block adds no line, so it waits to see what follows.
void THtmlFlow::AddLineBreak(const TInheritedStyle& style) {
  // Spaces before a break are not shown. BeginContent then writes a break that was already
  // waiting, so of two breaks in a row the first becomes real.
  waiting_space_.reset();
  BeginContent(style);
  Use(FormatOf(style));
  break_is_waiting_ = true;
  takes_space_ = false;
}

void THtmlFlow::AddPageBreak() {
  EndParagraphWithContent();
  builder_.AddPageBreak();
}

void THtmlFlow::AddPicture(std::unique_ptr<TKXRectItemInfo> picture, const TInheritedStyle& style) {
  BeginContent(style);
  // BeginContent may have switched to the format of a waiting space, so the format is set after
  // it.
  Use(FormatOf(style));
  builder_.AddItem(std::move(picture));
}

void THtmlFlow::AddTable(std::unique_ptr<TKXTableItemInfo> table, const TInheritedStyle& style) {
  EndParagraph();
  BeginParagraph({.Alignment = style.Para.Alignment, .LeftIndent = style.Para.LeftIndent});
  Use(FormatOf(style));
  table_ = &builder_.AddItem(std::move(table));
}

THtmlFlow::Format THtmlFlow::FormatOf(const TInheritedStyle& style) {
  return {builder_.Data().GetStyle().TextStyles.FindOrAdd(style.Font), style.Hidden,
          style.LinkTarget, style.Hint};
}

void THtmlFlow::Use(const Format& format) {
  link_budget_.Claim(format.link_target.size() + format.hint.size());
  builder_.StyleNo = format.style_no;
  builder_.Hidden = format.hidden;
  builder_.LinkTarget = FromUtf8(format.link_target);
  builder_.Hint = FromUtf8(format.hint);
}

void THtmlFlow::BeginParagraph(const TParaInfo& para) {
  para_ = para;
  // With a padding of 100 and a margin of 240 this gives 340, but 100 for the flow's first
  // paragraph.
  para_.SpaceBefore = padding_ + (is_first_ ? 0 : margin_);
  padding_ = margin_ = 0;
  is_first_ = false;
  has_content_ = true;
}

void THtmlFlow::BeginContent(const TInheritedStyle& style) {
  // A table fills its paragraph alone, so whatever comes next needs a new one.
  if (table_) EndParagraph();
  if (!has_content_) BeginParagraph(style.Para);
  if (std::exchange(break_is_waiting_, false)) builder_.AddLineBreak();
  if (const std::optional<Format> space = std::exchange(waiting_space_, std::nullopt)) {
    Use(*space);
    builder_.AddText(u" ");
  }
  takes_space_ = true;
}

void THtmlFlow::EndParagraphWithContent() {
  if (has_content_) EndParagraph();
}

void THtmlFlow::EndParagraph() {
  if (!has_content_ && !has_marker_) return;
  KeepParagraph();
  // The list's level has the indents.
  if (has_marker_) para_.LeftIndent = para_.FirstIndent = 0;
  // The style is looked up last, once the spacing and indents are final.
  const int para_no = builder_.Data().GetStyle().ParaStyles.FindOrAdd(para_);
  if (table_) {
    table_->ParaNo = para_no;
  } else {
    builder_.SetParaNo(para_no);
    builder_.EndParagraph();
  }
  table_ = nullptr;
  has_content_ = has_marker_ = takes_space_ = break_is_waiting_ = false;
  waiting_space_.reset();
}

}  // namespace quillmark
