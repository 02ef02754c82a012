/*
 * Converts an HTML page into a document: the bytes become UTF-8, are filtered and parsed into a
 * tree, and THtmlReader walks that tree recursively. Each element takes its style from its
 * parent's and sends its text, pictures and tables to the THtmlFlow of its TPlace. A table cell
 * gets a flow of its own, so its paragraphs land in the cell. The list state and the budgets for
 * links and tables are shared by the whole walk.
 */
#include "quillmark/platform/formats/html/html_reader.h"

#include "quillmark/platform/formats/html/css_values.h"
#include "quillmark/platform/formats/html/html_charset.h"
#include "quillmark/platform/formats/html/html_lists.h"
#include "quillmark/platform/formats/html/html_picture.h"
#include "quillmark/platform/formats/html/html_table.h"
#include "quillmark/platform/formats/html/markup_filter.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

/// Around a list that is in no other, in twips.
constexpr TKXStyleLength kListMargin = 120;

// Lengths are parsed as pixels and stored in millimeters. A value that ParseLength does not accept
// leaves the field at its default.
TKXPageSetup PageSetupOf(const TCssDeclarations& rule) {
  const auto read = [](std::string_view value, double& millimeters) {
    if (const std::optional<double> pixels = ParseLength(value, 0, 0)) {
      millimeters = *pixels / kStandardPixelsPerInch * kMillimetersPerInch;
    }
  };
  TKXPageSetup page;
  const std::vector<std::string_view> size = SplitCss(rule[TCss::kPageSize]);
  if (!size.empty()) {
    // With a single value, front and back are the same, so one length makes a square page.
    read(size.front(), page.Width);
    read(size.back(), page.Height);
    // Swaps the sizes set so far, so it has to follow both reads.
    if (size.back() == "landscape") std::swap(page.Width, page.Height);
  }
  read(rule[OnSide(TCss::kMargin, kxsdLeft)], page.LeftMargin);
  read(rule[OnSide(TCss::kMargin, kxsdTop)], page.TopMargin);
  read(rule[OnSide(TCss::kMargin, kxsdRight)], page.RightMargin);
  read(rule[OnSide(TCss::kMargin, kxsdBottom)], page.BottomMargin);
  return page.Printable();
}

/// Where in the page the reader stands.
struct TPlace {
  // A place is passed by value, so a new depth or list ends with the call that set it, while all
  // copies write to the same flow.
  THtmlFlow& Flow;
  // Points into the stack frame of the ReadList call that is running; null outside a list and
  // again at the start of a caption or a cell.
  TOpenList* List = nullptr;
  int Depth = 0;
  int TableDepth = 0;
};

class THtmlReader {
 public:
  THtmlReader(std::string_view style_sheet, TKanthexKXData& document)
      : sheet_(style_sheet), document_(document) {}

  void Read(THtmlNode root) {
    document_.Style = TKXStyle(kxsuTwips);
    document_.Page = PageSetupOf(sheet_.Page());
    THtmlFlow flow(document_, link_budget_);
    ReadElement(root, {}, {flow});
    flow.EndParagraph();
    // Comes after the walk, since that is what feeds lists_.
    lists_.StoreStyles(document_.Style);
  }

 private:
  // Nodes that are neither elements nor text, such as comments, have an empty tag and an empty
  // text, so they add nothing.
  void ReadContent(const TStyledElement& element, TPlace place) {
    // The parser adds elements of its own, such as <tbody>, to those that the filter has counted.
    if (++place.Depth > 2 * kMaxHtmlDepth) throw EReadError("HTML elements are nested too deeply");
    for (const THtmlNode child : element.Node.Children()) {
      if (child.Tag().empty()) {
        place.Flow.AddText(child.Text(), element.Style);
      } else {
        ReadElement(child, element.Style, place);
      }
    }
  }

  void ReadElement(THtmlNode node, const TInheritedStyle& parent, TPlace place) {
    // On the heap, so that deep nesting takes little stack.
    const auto element = std::make_unique<TStyledElement>(node, parent, sheet_);
    // A br is kept out of the blocks whatever its style says, as ReadBreak alone turns it into a
    // break.
    const bool is_block = element->IsBlock() && element->Tag != "br";
    if (is_block) place.Flow.OpenBlock(*element);
    // Set after OpenBlock, so that a link to the id leads into the block and not to what precedes
    // it.
    place.Flow.AddBookmark(node.Attribute("id"));
    if (element->Tag == "a") place.Flow.AddBookmark(node.Attribute("name"));
    if (element->Tag == "table") {
      // The parent's alignment is passed because the table stands in the parent's text; its own
      // text-align is for the cells.
      ReadTable(*element, TableAlignment(*element, parent.Para.Alignment), place);
    } else {
      ReadByTag(*element, place);
    }
    if (is_block) place.Flow.CloseBlock(*element);
  }

  void ReadByTag(const TStyledElement& element, TPlace place) {
    const std::string_view tag = element.Tag;
    if (tag == "br") {
      ReadBreak(element, place.Flow);
    } else if (tag == "img") {
      ReadImage(element, place.Flow);
    } else if (tag == "hr") {
      place.Flow.AddTable(MakeRule(document_.Style), element.Style);
    } else if (tag == "ol" || tag == "ul" || tag == "menu" || tag == "dir") {
      ReadList(element, place);
    } else if (tag == "li" && element.IsBlock()) {
      // An li that is styled as something other than a block falls through to the last branch and
      // gets no item.
      ReadListItem(element, place);
    } else if (tag == "q") {
      place.Flow.AddText("“", element.Style);
      ReadContent(element, place);
      place.Flow.AddText("”", element.Style);
    } else if (!lists_.AddWrittenMarker(element, place.Flow)) {
      // When AddWrittenMarker returns true it has dealt with the element, and the content is not
      // read.
      ReadContent(element, place);
    }
  }

  static void ReadBreak(const TStyledElement& element, THtmlFlow& flow) {
    if (element.Css.Is(TCss::kBreakBefore, "always")) {
      flow.AddPageBreak();
    } else {
      flow.AddLineBreak(element.Style);
    }
  }

  void ReadImage(const TStyledElement& element, THtmlFlow& flow) {
    if (auto picture = ReadHtmlPicture(element, document_.Omissions())) {
      flow.AddPicture(std::move(picture), element.Style);
    } else {
      // A picture that cannot be shown leaves its description in the text.
      flow.AddText(element.Node.Attribute("alt"), element.Style);
    }
  }

  void ReadList(const TStyledElement& element, TPlace place) {
    const bool has_own_margins = !element.Css[OnSide(TCss::kMargin, kxsdTop)].empty();
    // Just the outermost list gets the default margin, and then only if it names no top margin
    // itself: a list inside another adds 0 above and below, not 120.
    const TKXStyleLength margin = place.List || has_own_margins ? 0 : kListMargin;
    // Needs the enclosing list, so it has to run before place.List is replaced.
    TOpenList list = TOpenList::Of(element.Node, place.List);
    place.List = &list;
    place.Flow.AddMargin(margin);
    ReadContent(element, place);
    place.Flow.AddMargin(margin);
  }

  void ReadListItem(const TStyledElement& element, TPlace place) {
    // An li outside any list is numbered or marked by a list of its own, which ends with the item.
    TOpenList own_list;
    lists_.AddItem(element, place.List ? *place.List : own_list, place.Flow);
    ReadContent(element, place);
    // Keeps text that follows the item from running on in its last paragraph.
    place.Flow.EndParagraph();
  }

  void ReadTable(const TStyledElement& element, TKXAlignment alignment, TPlace place) {
    if (place.TableDepth >= kMaxNestingDepth) throw EReadError("Tables are nested too deeply");
    const TPlace inside = {place.Flow, nullptr, place.Depth + 1, place.TableDepth + 1};
    // Captions go to the surrounding flow before the table is added, so they end up above it
    // wherever they stand in the markup.
    for (const THtmlNode child : element.Node.Children()) {
      if (child.Tag() == "caption") ReadElement(child, element.Style, inside);
    }
    const auto read_cell = [&](const TStyledElement& cell, TCustomKXData& data) {
      // The cell's flow draws on the same link budget as the page, so splitting links over many
      // cells gains no extra room.
      THtmlFlow flow(data, link_budget_);
      flow.AddBookmark(cell.Node.Attribute("id"));
      ReadContent(cell, {flow, nullptr, inside.Depth, inside.TableDepth});
      flow.EndParagraph();
    };
    auto table = ReadHtmlTable(element, sheet_, {document_, table_budget_}, read_cell);
    if (!table) return;
    TInheritedStyle style = element.Style;
    style.Para.Alignment = alignment;
    place.Flow.AddTable(std::move(table), style);
  }

  const TCssSheet sheet_;
  TKanthexKXData& document_;
  // Initialized from document_, so it must be declared after it.
  THtmlLists lists_{document_.Omissions()};
  TKXTableBudget table_budget_;
  TKXLinkBudget link_budget_;
};

}  // namespace

void ReadHtml(std::string_view bytes, TKanthexKXData& document) {
  // Checked before decoding, so an oversized page costs no further work.
  if (bytes.size() > kMaxHtmlBytes) throw EReadError("The HTML page is too large");
  const TFilteredHtml page = FilterHtml(HtmlToUtf8(bytes));
  const THtmlTree tree(page.Markup);
  THtmlReader(page.StyleSheet, document).Read(tree.Root());
  document.Omissions().Add(kxokDrawings, page.Drawings);
  // Embedded documents without an address are noted as a plain count, the others one by one: 5
  // embedded with 2 addresses gives 3 without a name and 2 with one.
  document.Omissions().Add(kxokEmbeddedDocuments,
                           page.Embedded - std::ssize(page.EmbeddedAddresses));
  for (const std::string& address : page.EmbeddedAddresses) {
    document.Omissions().Add(kxokEmbeddedDocuments, 1, FromUtf8(address));
  }
}

}  // namespace quillmark
