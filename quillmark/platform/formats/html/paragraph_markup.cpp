/*
 * Turns each paragraph into one p element whose classes refer to the rules from style_classes.cpp.
 * `Write` sets the state of the paragraph, finds its lines and hands each to `WriteLine`, which
 * lays out the part at tab stops and passes the rest to `WriteItems`. From there each item goes to
 * the method for its kind. The private methods read the state that `Write` sets, so they work only
 * within it. The list counter and the last picture carry over from one paragraph to the next.
 */
#include "quillmark/platform/formats/html/paragraph_markup.h"

#include "quillmark/platform/document/links.h"
#include "quillmark/platform/document/paragraph_direction.h"
#include "quillmark/platform/document/styles/symbol_fonts.h"
#include "quillmark/platform/formats/html/markup_text.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

bool IsShown(const TCustomKXItemInfo& item) { return !item.Hidden; }

// An empty text item is shown but gives its line no height.
bool HoldsLineOpen(const TCustomKXItemInfo& item) {
  const auto* text = item.As<TKXTextItemInfo>();
  return IsShown(item) && !(text && text->Text.empty());
}

bool IsShownTab(const TCustomKXItemInfo& item) { return item.StyleNo == kxsTab && IsShown(item); }

bool StartsLine(const TCustomKXItemInfo& item) { return item.Start == kxisLineBreak; }

/// The first such item from `first` on, or else `end`.
int Find(const TCustomKXData& data, int first, int end, bool (*is_it)(const TCustomKXItemInfo&)) {
  while (first < end && !is_it(data.GetItem(first))) ++first;
  return first;
}

/// Whether the style has more than a paragraph can hand down to its text.
bool IsDecorated(const TFontInfo& font) {
  // The paragraph's "f" class has just the font's family, size, weight, slant and color, so text
  // with one of these needs more than that class.
  return font.Underline || font.StrikeOut || font.BackColor != kNoColor ||
         font.Script != kxssNormal;
}

const TKXMarkerItemInfo* ShownMarker(const TCustomKXItemInfo& item) {
  return IsShown(item) ? item.As<TKXMarkerItemInfo>() : nullptr;
}

/// The stops to the right of `start`. A hanging indent is one of them.
std::vector<std::pair<float, TKXTabAlign>> StopsAfter(float start, float indent,
                                                      const TKXStyle& style,
                                                      const TParaInfo& para) {
  std::vector<std::pair<float, TKXTabAlign>> stops;
  for (const TKXTabStop& tab : para.Tabs) {
    const float position = style.ToPixels(tab.Position);
    // A stop at the indent itself is skipped, because the indent is added below as a left stop.
    // With a start of 10, an indent of 40 and stops at 5, 40 and 90, the result is 40 and 90.
    if (position > start && position != indent) stops.emplace_back(position, tab.Align);
  }
  if (indent > start) stops.emplace_back(indent, kxtaLeft);
  std::ranges::sort(stops);
  return stops;
}

}  // namespace

// `counter_` is built from `style_`, so `style_` must stay declared before it.
TParagraphMarkup::TParagraphMarkup(const TKanthexKXData& document, TOutputBuffer& out)
    : style_(document.Style),
      out_(out),
      text_width_(static_cast<float>(document.Page.Printable().TextWidth() / kMillimetersPerInch *
                                     kStandardPixelsPerInch)),
      counter_(style_) {}

void TParagraphMarkup::Write(const TCustomKXData& data, int first, int end,
                             TAlphaColor back_color) {
  // The first item speaks for the paragraph: its number, page break and marker are read from it.
  // The range must therefore not be empty.
  const TCustomKXItemInfo& head = data.GetItem(first);
  const TKXMarkerItemInfo* marker = ShownMarker(head);
  data_ = &data;
  para_ = &style_.ParaStyles[head.ParaNo];
  // With a shown marker, the indents of the list level replace the paragraph's own, as the "l"
  // class does in the style sheet.
  starts_ =
      marker ? TLineStarts::Of(style_, style_.ListStyles[marker->ListNo].Level(marker->ListLevel))
             : TLineStarts::Of(style_, *para_);
  back_color_ = back_color;
  // Reads `data_`, so it must come after that is set.
  base_style_no_ = SmallestTextStyle(first, end);

  const bool hidden = Find(data, first, end, IsShown) == end;
  WriteStartTag(first, end, hidden);
  int shown_line = first;  // Where the last line that a browser shows begins.
  for (int line = first; line < end;) {
    // The search starts one item on, because the item at `line` may itself be marked as the start
    // of a line.
    const int line_end = Find(data, line + 1, end, StartsLine);
    if (line > first) {
      const bool shown = Find(data, line, line_end, IsShown) < line_end;
      // A line whose items are all hidden gets a hidden break, so that it leaves no blank line on
      // the page.
      out_ << (shown ? "<br>" : "<br hidden>");
      if (shown) shown_line = line;
    }
    WriteLine(line, line_end, line == first ? starts_.First : starts_.Others);
    line = line_end;
  }
  // Browsers give no height to an empty paragraph or to an empty line after the last break. A
  // paragraph of "a" and an empty second line thus ends in two breaks: one ends the first line,
  // the other holds the second open.
  if (!hidden && Find(data, shown_line, end, HoldsLineOpen) == end) out_ << "<br>";
  out_ << "</p>";
}

void TParagraphMarkup::WriteStartTag(int first, int end, bool hidden) {
  const TCustomKXItemInfo& head = data_->GetItem(first);
  out_ << "<p class=\"p" << head.ParaNo << " f" << base_style_no_;
  // A page can break before a paragraph of the document itself, but not before one inside a cell.
  if (head.PageBreakBefore && data_->IsTopLevel()) out_ << " page";
  if (const TKXMarkerItemInfo* marker = ShownMarker(head)) {
    out_ << ' ';
    WriteLevelClass('l', *marker);
    // The level counts from 0 here and from 1 in the attribute. The literal first closes the class
    // attribute and leaves its own last one open.
    out_ << R"(" role="listitem" aria-level=")"
         << std::clamp(marker->ListLevel, 0, kMaxListLevels - 1) + 1;
  }
  // The style classes align by the sides of the page, which the other direction swaps.
  const TKXParaDirection direction = DirectionToState(para_->Direction, *data_, first, end);
  // Each piece closes the quote before it and leaves its own open; the end of this method closes
  // the last. A new attribute has to keep to that.
  constexpr std::string_view kDirections[] = {"", "\" dir=\"ltr", "\" dir=\"rtl"};
  out_ << kDirections[direction];
  const TKXAlignment on_page = AlignmentOnPage(para_->Alignment, direction == kxpdRightToLeft);
  // Written only where the direction changes the side, since the "p" class has the alignment
  // already.
  if (on_page != para_->Alignment) out_ << "\" style=\"text-align:" << kCssAlignments[on_page];
  out_ << (hidden ? "\" hidden>" : "\">");
}

// No line is lower than its paragraph's own font, so that must be the smallest.
int TParagraphMarkup::SmallestTextStyle(int first, int end) const {
  int smallest = -1;
  for (int item_no = first; item_no < end; ++item_no) {
    const int style_no = data_->GetItemStyle(item_no);
    // Items without a text style have a negative number. If there are no others, the result is
    // style 0.
    if (style_no < 0) continue;
    if (smallest < 0 || style_.TextStyles[style_no].Size < style_.TextStyles[smallest].Size) {
      smallest = style_no;
    }
  }
  return std::max(smallest, 0);
}

void TParagraphMarkup::WriteLine(int first, int end, float start) {
  // What `WriteAtStops` leaves over, such as tabs beyond the last stop, is written as plain items
  // and falls under the paragraph's own tab size.
  if (Find(*data_, first, end, IsShownTab) < end) first = WriteAtStops(first, end, start);
  WriteItems(first, end);
}

// CSS has no tab stops. What precedes a tab gets a box that reaches to the stop, and what is
// centered on a stop or ends at it hangs out of a box without width.
int TParagraphMarkup::WriteAtStops(int first, int end, float start) {
  // The marker has a box of its own that reaches to where the other lines start, so the stops are
  // counted from there on.
  if (ShownMarker(data_->GetItem(first))) {
    WriteItems(first, first + 1);
    ++first;
    start = std::max(start, starts_.Others);
  }
  // A stop farther right than this is pulled in, to one pixel before the right indent.
  const float right = text_width_ - style_.ToPixels(std::max(para_->RightIndent, 0)) - 1;
  for (const auto& [position, align] : StopsAfter(start, starts_.Others, style_, *para_)) {
    const int tab = Find(*data_, first, end, IsShownTab);
    if (tab == end) break;
    // The width cannot be negative. With a start of 30, a right edge of 500 and stops at 100, 600
    // and 700, the boxes are 70, 400 and 0 wide.
    const float stop = std::max(start, std::min(position, right));
    out_ << R"(<span class="stop" style="min-width:)" << CssPixels(stop - start) << "\">";
    // The tab goes into the box too, where the "stop" class makes it one blank wide.
    WriteItems(first, tab + 1);
    out_ << "</span>";
    start = stop;
    first = tab + 1;
    if (align == kxtaLeft) continue;

    const int next_tab = Find(*data_, first, end, IsShownTab);
    out_ << R"(<span class="at" style="justify-content:)"
         << (align == kxtaCenter ? "center" : "flex-end") << "\"><span>";
    WriteItems(first, next_tab);
    out_ << "</span></span>";
    // The tab found here is left for the next round. `start` stays at the stop, because a box
    // without width doesn't move what follows.
    first = next_tab;
  }
  return first;
}

void TParagraphMarkup::WriteItems(int first, int end) {
  for (int item_no = first; item_no < end; ++item_no) {
    const TCustomKXItemInfo& item = data_->GetItem(item_no);
    if (const auto* text = item.As<TKXTextItemInfo>()) {
      WriteText(item, item.StyleNo, text->Text);
    } else if (const auto* tab = item.As<TKXTabItemInfo>()) {
      WriteText(item, tab->TextStyleNo, {});
    } else if (const auto* marker = item.As<TKXMarkerItemInfo>()) {
      WriteMarker(*marker);
    } else if (const auto* rect = item.As<TKXRectItemInfo>()) {
      WritePicture(*rect);
    }
  }
}

// The start tag is left without its closing bracket so that the caller can add a class. Each
// caller must write that bracket, then the content and the returned end tag.
std::string_view TParagraphMarkup::OpenItem(const TCustomKXItemInfo& item) {
  const TKXItemStrings& strings = *item.Strings;
  // A target that fails this test is left out, and the item becomes a span that keeps its bookmark
  // and hint.
  const bool is_link = IsHarmlessLink(strings.LinkTarget);
  out_ << (is_link ? "<a" : "<span");
  if (is_link) WriteAttribute(out_, "href", Trim(strings.LinkTarget));
  WriteAttribute(out_, "id", strings.Bookmark);
  WriteAttribute(out_, "title", strings.Hint);
  if (item.Hidden) out_ << " hidden";
  return is_link ? "</a>" : "</span>";
}

void TParagraphMarkup::WriteLevelClass(char kind, const TKXMarkerItemInfo& marker) {
  const int last = static_cast<int>(style_.ListStyles[marker.ListNo].Levels.size()) - 1;
  // Levels beyond the last use the last one's class. A list without levels gives -1 for `last` and
  // so level 0, for which `WriteList` writes a rule in that case too.
  out_ << kind << marker.ListNo << '-' << std::max(0, std::min(marker.ListLevel, last));
}

// The marker is text, because a browser can neither count on across lists nor show "2.b)".
void TParagraphMarkup::WriteMarker(const TKXMarkerItemInfo& marker) {
  // Hidden markers come through here as well, so they take part in the count.
  const TKXListNumber number = counter_.Next(marker);
  const std::string_view end_tag = OpenItem(marker);
  out_ << " class=\"";
  WriteLevelClass('m', marker);
  // List, level and number as plain figures. `FilterHtml` keeps this attribute.
  out_ << "\" data-marker=\"" << marker.ListNo << ' ' << marker.ListLevel << ' ' << number.Value
       << "\">";
  const TFontInfo& font = style_.ListStyles[marker.ListNo].Level(marker.ListLevel).Font;
  WriteEscaped(out_, WithSymbolCharacters(font.FontName, number.Text));
  out_ << end_tag;
}

void TParagraphMarkup::WriteText(const TCustomKXItemInfo& item, int style_no,
                                 std::u16string_view text) {
  const TFontInfo& font = style_.TextStyles[style_no];
  std::string_view end_tag;
  // Plain text in the paragraph's base style needs no element, and `end_tag` then stays empty.
  if (style_no != base_style_no_ || IsDecorated(font) || item.Hidden || !item.Strings.IsDefault()) {
    end_tag = OpenItem(item);
    out_ << " class=\"t" << style_no << "\">";
  }
  // Without its opening bracket the name serves for both the start and the end tag.
  const std::string_view script = font.Script == kxssSubscript ? "sub>" : "sup>";
  if (font.Script != kxssNormal) out_ << '<' << script;
  if (item.StyleNo == kxsTab) out_ << '\t';
  // Few browsers have the font, and none needs it for its symbols' own characters.
  if (HasSymbolCharacters(font.FontName)) {
    WriteEscaped(out_, WithSymbolCharacters(font.FontName, text));
  } else {
    WriteEscaped(out_, text);
  }
  if (font.Script != kxssNormal) out_ << "</" << script;
  out_ << end_tag;
}

void TParagraphMarkup::WritePicture(const TKXRectItemInfo& item) {
  TKXExportPicture exported = item.GetExportPicture(style_, back_color_);
  // The same picture is known by the address of its bytes, without comparing them, and its long
  // base64 text is then used again.
  if (exported.Picture.Bytes().data() != last_picture_.Bytes().data()) {
    last_picture_ = exported.Picture;
    last_address_ = DataAddress(last_picture_);
  }
  if (exported.Picture.IsEmpty()) return;
  if (TSizeF& size = exported.Size; size.Width > text_width_) {
    // Shrinks in proportion: 1200 by 600 on a text width of 600 becomes 600 by 300. The new value
    // is built in full from the old size before it is assigned.
    size = {text_width_, size.Height * (text_width_ / size.Width)};
  }

  const std::string_view end_tag = OpenItem(item);
  out_ << '>';
  // If the picture has no address, its alternative text takes its place.
  if (last_address_.empty()) {
    WriteEscaped(out_, item.Alt);
  } else {
    out_ << "<img alt=\"";
    WriteEscaped(out_, item.Alt);
    out_ << "\" style=\"";
    WritePictureStyle(item, exported);
    out_ << "\" src=\"" << last_address_ << "\">";
  }
  out_ << end_tag;
}

void TParagraphMarkup::WritePictureStyle(const TKXRectItemInfo& item,
                                         const TKXExportPicture& picture) {
  out_ << "width:" << CssPixels(picture.Size.Width) << ";height:" << CssPixels(picture.Size.Height);
  if (picture.Padding > 0) out_ << ";padding:" << CssPixels(picture.Padding);
  if (item.OuterVSpacing > 0 || item.OuterHSpacing > 0) {
    out_ << ";margin:" << CssLength(style_, item.OuterVSpacing) << ' '
         << CssLength(style_, item.OuterHSpacing);
  }
  if (item.HasBorder()) {
    out_ << ";border:" << CssBorder(style_, {item.BorderWidth, item.BorderColor});
  }
  if (item.BackgroundColor != kNoColor) {
    out_ << ";background-color:" << CssColor(item.BackgroundColor);
  }
  // By `TKXVAlign`.
  constexpr std::string_view kPlaces[] = {"",
                                          ";vertical-align:",
                                          ";vertical-align:top",
                                          ";vertical-align:bottom",
                                          ";vertical-align:middle",
                                          ";float:left",
                                          ";float:right"};
  out_ << kPlaces[item.VAlign];
  // Completes the entry that ends in a colon. A height of 40 pixels gives -20px, which lowers the
  // picture by half its height.
  if (item.VAlign == kxvaMiddle) out_ << CssPixels(-item.GetSize(style_, {}).Height / 2);
}

}  // namespace quillmark
