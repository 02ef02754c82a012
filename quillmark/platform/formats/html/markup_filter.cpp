/*
 * Rewrites a page in one pass. The scanner hands over text and tags in turn; the text is copied,
 * tags of unknown names are dropped, and the others are written anew with a fixed set of
 * attributes. The stack of open elements decides which end tags are spelled out before a new tag
 * and which stray ones vanish. Style sheets are gathered apart from the markup, and what is drawn
 * or embedded is counted on the way. A filter serves for one run, because its results are moved
 * out at the end.
 */
#include "quillmark/platform/formats/html/markup_filter.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>

#include "quillmark/platform/formats/html/css_values.h"
#include "quillmark/platform/formats/html/tag_scanner.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

/// How a tag nests. From `kBlock` on they are blocks, and from `kCell` on the parts of a table,
/// from the inside out. From `kHeading` on, an end tag closes any element of its kind.
enum class TKind : std::uint8_t {
  kRawText,  // Dropped with its content, in which there are no tags.
  kDropped,  // Dropped with its content.
  kVoid,
  kSpan,
  kFormat,  // Goes on in later paragraphs until it is closed.
  kBlock,
  kList,
  kHeading,
  kParagraph,
  kItem,
  kCell,
  kRow,
  kSection,
  kTable,
};

struct TElement {
  std::string_view Name;
  TKind Kind;
  // Set once a format has been kept open past the end of an element around it. `CloseFrom` limits
  // how many of these there can be.
  bool OutlivedBlock = false;
};

// The name in the result is the table's own literal, so it stays valid on the stack after the tag
// that was looked up is gone. Names are compared as they are, case included.
std::optional<TElement> KnownElement(std::string_view name) {
  static const auto kKinds = [] {
    constexpr std::pair<TKind, std::string_view> kNames[] = {
        {TKind::kRawText, "script style title textarea iframe noembed noframes"},
        {TKind::kDropped, "template svg select datalist annotation annotation-xml xml"},
        {TKind::kVoid, "body br col hr html img"},
        {TKind::kSpan, "abbr cite del dfn ins kbd label mark q samp span sub sup time var"},
        {TKind::kFormat, "a b big code em font i s small strike strong tt u"},
        {TKind::kBlock,
         "address article aside blockquote center details div fieldset figcaption figure footer "
         "header main nav pre section summary"},
        {TKind::kList, "dir dl menu ol ul"},
        {TKind::kHeading, "h1 h2 h3 h4 h5 h6"},
        {TKind::kParagraph, "p"},
        {TKind::kItem, "dd dt li"},
        {TKind::kCell, "td th"},
        {TKind::kRow, "tr"},
        {TKind::kSection, "caption tbody tfoot thead"},
        {TKind::kTable, "table"}};
    std::unordered_map<std::string_view, TKind> kinds;
    for (const auto& [kind, names] : kNames) {
      for (const std::string_view known : SplitCss(names)) kinds[known] = kind;
    }
    return kinds;
  }();
  const auto found = kKinds.find(name);
  if (found == kKinds.end()) return std::nullopt;
  return TElement{found->first, found->second};
}

// The position of a name here is its bit in `WriteStartTag`.
constexpr std::string_view kAttributes[] = {
    "class",  "style",   "href",        "id",      "align",       "alt",  "bgcolor", "border",
    "color",  "colspan", "cellpadding", "face",    "data-marker", "dir",  "height",  "hidden",
    "hspace", "name",    "reversed",    "rowspan", "size",        "span", "src",     "start",
    "title",  "type",    "valign",      "value",   "vspace",      "width"};

/// Whether the search for an open element of that kind gives up at `open`.
bool Shields(TKind open, TKind wanted) {
  // A cell, row or section is looked for up to the nearest table, so a nested table cannot close
  // the cell around it. In the same way an inner list keeps its items from closing the item that
  // holds the list.
  if (wanted >= TKind::kCell) return open == TKind::kTable;
  if (wanted == TKind::kSpan) return open >= TKind::kBlock;
  return open >= TKind::kCell || (wanted == TKind::kItem && open == TKind::kList);
}

/// Follows which elements are open. It spells out the end of each one that it takes for closed, so
/// that the parser cannot be deeper than it thinks.
class TMarkupFilter {
 public:
  explicit TMarkupFilter(std::string_view html) : scanner_(html) {}

  TFilteredHtml Run() {
    // Without a doctype an HTML parser goes into quirks mode, where a table may stand inside a
    // paragraph. `MakeRoomFor` closes the paragraph before a table, so the two would disagree.
    out_ = "<!DOCTYPE html>";
    while (!scanner_.AtEnd()) {
      // A '<' that the scanner takes for text is escaped, or the parser might see a tag that is
      // missing from the stack.
      Copy(scanner_.TakeText(), '<', "&lt;");
      const THtmlTag tag = scanner_.TakeTag();
      // This comes before the lookup, because names such as "canvas" and "object" are not in the
      // table. Their tags vanish, but the text between them stays.
      if (!tag.IsEnd) NoteLeftOut(tag);
      if (const std::optional<TElement> element = KnownElement(tag.Name)) {
        tag.IsEnd ? End(*element) : Start(*element, tag);
      }
    }
    left_out_.Markup = std::move(out_);
    left_out_.StyleSheet = std::move(style_sheet_);
    return std::move(left_out_);
  }

 private:
  void NoteLeftOut(const THtmlTag& tag) {
    constexpr std::string_view kDrawings[] = {"svg", "canvas"};
    constexpr std::string_view kEmbedded[] = {"iframe", "frame", "object",
                                              "embed",  "video", "audio"};
    if (std::ranges::find(kDrawings, tag.Name) != std::end(kDrawings)) ++left_out_.Drawings;
    if (std::ranges::find(kEmbedded, tag.Name) == std::end(kEmbedded)) return;
    ++left_out_.Embedded;
    for (const auto& [name, value] : tag.Attributes) {
      // The limit is on the addresses alone; `Embedded` goes on counting beyond it.
      if ((SameAsciiText(name, "src") || SameAsciiText(name, "data")) && !value.empty() &&
          std::ssize(left_out_.EmbeddedAddresses) < kMaxOmissionNames) {
        left_out_.EmbeddedAddresses.emplace_back(value);
      }
    }
  }

  void Copy(std::string_view text, char special, std::string_view escaped) {
    // `at` is counted from the start of what is left of `text`, which shrinks past each find.
    // Ampersands are copied as they are.
    for (std::size_t at = 0; (at = text.find(special)) != std::string_view::npos;) {
      out_.append(text.substr(0, at)).append(escaped);
      text.remove_prefix(at + 1);
    }
    out_ += text;
  }

  void Start(TElement element, const THtmlTag& tag) {
    if (element.Kind == TKind::kRawText) {
      // Such a tag has no content to drop, so what follows it is read as ordinary markup.
      if (tag.ClosesItself) return;
      const std::string_view content = scanner_.TakeRawText(tag.Name);
      // The line break keeps the last rule of one sheet from running into the first of the next.
      if (tag.Name == "style") style_sheet_.append(content).append("\n");
    } else if (element.Kind == TKind::kDropped) {
      if (!tag.ClosesItself) SkipContent(tag.Name);
    } else if (MakeRoomFor(element)) {
      // Void elements have no end, so on the stack they would stay open and use up the depth.
      if (element.Kind != TKind::kVoid) Push(element);
      WriteStartTag(tag);
      // XHTML writes anchors so.
      if (tag.ClosesItself && tag.Name == "a") End(element);
    }
  }

  void SkipContent(std::string_view name) {
    // Only tags of the same name change the depth: an svg inside an svg takes it from 1 to 2, and
    // two end tags bring it to 0. If the end is missing, the rest of the page is dropped.
    for (std::size_t depth = 1; depth > 0 && !scanner_.AtEnd();) {
      scanner_.TakeText();
      const THtmlTag tag = scanner_.TakeTag();
      if (tag.ClosesItself) continue;
      if (tag.Name == name) depth = tag.IsEnd ? depth - 1 : depth + 1;
      // Script text may hold what looks like an end tag, which must not change the depth.
      if (tag.Name == "script" && !tag.IsEnd) scanner_.TakeRawText(tag.Name);
    }
  }

  /// Closes what the element cannot stand in. False for a part of a table outside any.
  bool MakeRoomFor(TElement element) {
    // A column belongs right inside the table, so it closes an open section, with its rows and
    // cells, just as a new section does.
    if (element.Name == "col") return MakeRoomInTable(TKind::kSection);
    if (element.Kind >= TKind::kCell && element.Kind < TKind::kTable) {
      return MakeRoomInTable(element.Kind);
    }
    // A link ends where the next one starts, and an item where its neighbor does, unless `Shields`
    // stops the search first.
    if (element.Name == "a" || element.Kind == TKind::kItem) CloseOpen(element);
    if (element.Kind >= TKind::kBlock || element.Name == "hr") CloseOpen({"p", TKind::kParagraph});
    return true;
  }

  bool MakeRoomInTable(TKind kind) {
    // The nearest open element that can hold this part: for a row, a section or the table. The
    // distance from `rend` is the index just after it. With table, tr and td open, a new td finds
    // the tr, the distance is 2, and just the old td is closed.
    const auto holder = std::find_if(open_.rbegin(), open_.rend(),
                                     [&](const TElement& open) { return open.Kind > kind; });
    if (holder == open_.rend()) return false;
    CloseFrom(open_.rend() - holder, false);
    // A cell right inside a table or section gets a row of its own, which is put on the stack like
    // one from the page. A caption counts as a section but cannot hold rows, so it is closed
    // first.
    if (kind == TKind::kCell && open_.back().Kind != TKind::kRow) {
      if (open_.back().Name == "caption") CloseFrom(open_.size() - 1, false);
      Push({"tr", TKind::kRow});
      out_ += "<tr>";
    }
    return true;
  }

  void Push(TElement element) {
    // The check is on elements open at one time, so a long but flat page does not reach it.
    if (std::ssize(open_) >= kMaxHtmlDepth) throw EReadError("HTML elements are nested too deeply");
    open_.push_back(element);
  }

  void WriteStartTag(const THtmlTag& tag) {
    out_.append("<").append(tag.Name);
    std::bitset<std::size(kAttributes)> written;
    for (const auto& [name, value] : tag.Attributes) {
      const std::optional<int> index = ParseKeyword(name, kAttributes);
      // The first of several equal attributes counts, as in an HTML parser.
      if (!index || written[*index]) continue;
      written.set(*index);
      out_.append(" ").append(kAttributes[*index]).append("=\"");
      Copy(value, '"', "&quot;");
      out_ += '"';
    }
    out_ += '>';
  }

  void WriteEndTag(TElement element) { out_.append("</").append(element.Name).append(">"); }

  void End(TElement element) {
    // An HTML parser takes a stray end tag of this name for a line break.
    if (element.Name == "br") out_ += "<br>";
    if (element.Kind <= TKind::kVoid) return;
    // An end tag without an open paragraph makes an empty one, as an HTML parser does.
    if (!CloseOpen(element) && element.Kind == TKind::kParagraph) out_ += "<p></p>";
  }

  bool CloseOpen(TElement element) {
    const bool any_of_kind = element.Kind >= TKind::kHeading;
    for (std::size_t index = open_.size(); index-- > 0;) {
      const TElement open = open_[index];
      // The match is tested before `Shields`, so that a table's end tag finds the table that would
      // otherwise stop the search. By kind, the end of an h3 closes an open h1.
      if (any_of_kind ? open.Kind == element.Kind : open.Name == element.Name) {
        if (element.Kind == TKind::kFormat) {
          // The parser sorts out what overlaps it.
          WriteEndTag(open);
          // Formats can overlap: with b and i open, the end of b takes it out from below and
          // leaves i on the stack.
          open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
          CloseFrom(index, element.Kind < TKind::kCell);
        }
        return true;
      }
      if (Shields(open.Kind, element.Kind)) break;
    }
    return false;
  }

  // Closes everything from index `first` up, innermost first. With p, b and i open, closing from p
  // writes just the end of p, and b and i go back on the stack in their old order. At the edges of
  // table parts `formats_go_on` is false and formats end too.
  void CloseFrom(std::size_t first, bool formats_go_on) {
    std::vector<TElement> going_on;
    for (; open_.size() > first; open_.pop_back()) {
      const TElement element = open_.back();
      // Marked formats still on the stack and those already set aside add up to the number that go
      // on. One that is marked already passes without a new check; a new one beyond the limit is
      // ended here.
      if (formats_go_on && element.Kind == TKind::kFormat &&
          (element.OutlivedBlock ||
           std::ranges::count(open_, true, &TElement::OutlivedBlock) + std::ssize(going_on) <
               kMaxHtmlUnclosedFormats)) {
        going_on.push_back({element.Name, element.Kind, true});
      } else {
        WriteEndTag(element);
      }
    }
    open_.insert(open_.end(), going_on.rbegin(), going_on.rend());
  }

  THtmlTagScanner scanner_;
  // Outermost first.
  std::vector<TElement> open_;
  std::string out_;
  std::string style_sheet_;
  TFilteredHtml left_out_;  // All but the markup and the style sheet.
};

}  // namespace

TFilteredHtml FilterHtml(std::string_view html) { return TMarkupFilter(html).Run(); }

}  // namespace quillmark
