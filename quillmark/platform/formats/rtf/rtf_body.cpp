/*
 * Collects the text, pictures, bookmarks and page breaks of a paragraph as pieces, then writes
 * them to the document or to a table cell when the paragraph ends. `EndParagraphAt` does this: it
 * has `FlowAt` open or close tables until the wanted depth is reached, sets the style and list
 * marker, and lets `AddPieces` empty the pieces. `tables_` is a stack with the outermost table
 * first, and `CloseTable` puts a table into the flow around it. `Finish` has to come last, since
 * it closes the tables still open.
 */
#include "quillmark/platform/formats/rtf/rtf_body.h"

#include <algorithm>

#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark::rtf {
namespace {

bool IsTableAt(const TCustomKXData& data, int item_no) {
  return item_no >= 0 && data.GetItem(item_no).Kind() == TKXItemKind::kTable;
}

/// In RTF neither a document nor a cell can end with a table, so such a paragraph means nothing.
void DropEmptyParagraphAfterTable(TCustomKXData& data) {
  const int last = data.GetItemCount() - 1;
  if (!IsTableAt(data, last - 1)) return;
  const auto* text = data.GetItem(last).As<TKXTextItemInfo>();
  if (text && text->Text.empty()) data.DeleteItems(last, 1);
}

}  // namespace

TBody::TBody(TKanthexKXData& document, const THeader& header, TLists& lists)
    : document_(document), header_(header), lists_(lists), root_(document) {}

int TBody::StyleOf(const TCharacterFormat& format, bool is_link) {
  TFontInfo font = format.ToStyle(header_);
  font.IsLink = is_link;
  return document_.Style.TextStyles.FindOrAdd(font);
}

// A run has one size: where the associated words differ, the text splits between the scripts.
void TBody::AddText(std::u16string_view text, const TFormat& format) {
  // Deleted text leaves `first_run_` unset, so a paragraph of nothing else still counts as empty.
  if (text.empty() || format.Characters.Deleted) return;
  if (!first_run_) first_run_ = format.Characters;
  const TCharacterFormat latin = format.Characters.ForScript(false);
  const TCharacterFormat complex = format.Characters.ForScript(true);
  scripts_.Split(text, [&](std::u16string_view piece, bool is_complex) {
    AddRun(piece, is_complex ? complex : latin, format.Link);
  });
}

void TBody::AddRun(std::u16string_view text, const TCharacterFormat& format,
                   const std::shared_ptr<const TKXLink>& link) {
  Piece* last = pieces_.empty() ? nullptr : &pieces_.back();
  auto* last_text = last ? std::get_if<TKXUnicodeString>(&last->content) : nullptr;
  // Joins equal runs without a style lookup. `last_text_` describes the last piece only while that
  // is text, so a bookmark or picture between two runs keeps them apart.
  if (last_text && last->link == link && last_text_ == format) {
    *last_text += text;
    return;
  }
  last_text_ = format;
  pieces_.push_back(
      {TKXUnicodeString(text), StyleOf(format, link != nullptr), format.Hidden, link});
}

void TBody::AddPicture(TPicturePtr picture, const TFormat& format) {
  if (!picture || format.Characters.Deleted) return;
  if (!first_run_) first_run_ = format.Characters;
  if (format.Characters.Border.IsVisible()) {
    picture->BorderWidth = format.Characters.Border.Width;
    picture->BorderColor = format.Characters.Border.Color;
  }
  pieces_.push_back({std::move(picture), 0, format.Characters.Hidden, format.Link});
}

void TBody::AddBookmark(TKXUnicodeString name) { pieces_.push_back({Bookmark{std::move(name)}}); }

void TBody::AddPageBreak() { pieces_.push_back({PageBreak{}}); }

void TBody::EndParagraph(const TFormat& format) {
  // Careless programs do not mark the paragraphs of a row that has begun.
  const bool in_row = !tables_.empty() && tables_[0]->has_cells;
  EndParagraphAt(format, std::max(format.Paragraph.TableDepth(), in_row ? 1 : 0));
}

void TBody::EndSection(const TFormat& format) {
  // Without text or a picture since the last paragraph end no further paragraph is made, as it
  // would show as an empty one.
  if (first_run_) EndParagraph(format);
  FlowAt(0);
  section_break_pending_ = true;
}

void TBody::EndCell(const TFormat& format, int depth) {
  EndParagraphAt(format, depth);
  OpenTable& table = *tables_.back();
  DropEmptyParagraphAfterTable(table.cell->builder.Data());
  table.cell.reset();
  table.has_cells = true;
}

void TBody::EndRow(const TRowDefinition& definition, int depth) {
  while (std::ssize(tables_) > depth) CloseTable();
  if (std::ssize(tables_) < depth) return;
  OpenTable& table = *tables_.back();
  table.cell.reset();
  table.has_cells = false;
  table.reader.EndRow(definition);
}

void TBody::Finish(const TFormat& format) {
  EndSection(format);
  DropEmptyParagraphAfterTable(document_);
}

void TBody::EndParagraphAt(const TFormat& format, int depth) {
  const auto is_page_break = [](const Piece& piece) {
    return std::holds_alternative<PageBreak>(piece.content);
  };
  // The exchange stands first so that the flag is cleared even when another condition holds.
  // Further back, `||` could skip it, and the next paragraph would start a page too.
  const bool starts_page = std::exchange(section_break_pending_, false) ||
                           format.Paragraph.PageBreakBefore ||
                           (!pieces_.empty() && is_page_break(pieces_.front()));
  // Within an open table the break is dropped; ahead of a new table it goes into the document
  // before the table opens.
  if (starts_page && (depth == 0 || tables_.empty())) FlowAt(0).builder.AddPageBreak();

  Flow& flow = FlowAt(depth);
  TKXDocumentBuilder& builder = flow.builder;
  const TParaInfo para = format.Paragraph.ToStyle();
  // A paragraph without a run and in the spacer size gives distances around tables instead of a
  // line of its own. It returns before `space_before_table` is cleared, and its bookmarks still go
  // in.
  if (!first_run_ && format.Characters.HalfPoints == kSpacerFontSize) {
    AddPieces(builder, depth);
    return ApplySpacer(flow, para);
  }
  flow.space_before_table = 0;

  const bool ends_page = depth == 0 && !pieces_.empty() && is_page_break(pieces_.back());
  // The marker looks like the first run, or like the paragraph mark if there is none. The exchange
  // also readies `first_run_` for the next paragraph.
  const TCharacterFormat text = std::exchange(first_run_, {}).value_or(format.Characters);
  scripts_ = {};
  builder.SetParaNo(document_.Style.ParaStyles.FindOrAdd(para));
  if (const std::optional<TMarker> marker = lists_.NextMarker(format.Paragraph, text)) {
    TKXMarkerItemInfo& item = builder.SetMarker(marker->ListNo, marker->Level);
    item.UseStartFrom = marker->Restart.has_value();
    item.StartFrom = marker->Restart.value_or(1);
  }
  AddPieces(builder, depth);
  // Comes after `AddPieces`, which changes `StyleNo`: an empty paragraph takes the style of its
  // mark.
  if (!builder.HasContent()) builder.StyleNo = StyleOf(format.Characters, format.Link != nullptr);
  if (ends_page) {
    builder.EndParagraphIfAny();
  } else {
    builder.EndParagraph();
  }
}

void TBody::ClaimLink(const Piece& piece) {
  // Each tab and line break starts up to two more items.
  const auto splits = [](char16_t c) { return c == u'\t' || c == u'\n'; };
  const auto* text = std::get_if<TKXUnicodeString>(&piece.content);
  // For example, text with one tab and one line feed has two splits, so 1 + 2 * 2 = 5 items; with
  // a target of 20 characters and no hint that claims 100.
  const std::size_t items = 1 + (text ? 2 * std::ranges::count_if(*text, splits) : 0);
  link_budget_.Claim(items * (piece.link->Target.size() + piece.link->Hint.size()));
}

void TBody::AddPieces(TKXDocumentBuilder& builder, int depth) {
  for (Piece& piece : pieces_) {
    if (piece.link) ClaimLink(piece);
    builder.StyleNo = piece.style_no;
    builder.Hidden = piece.hidden;
    builder.LinkTarget = piece.link ? piece.link->Target : u"";
    builder.Hint = piece.link ? piece.link->Hint : u"";
    if (const auto* text = std::get_if<TKXUnicodeString>(&piece.content)) {
      builder.AddText(*text);
    } else if (auto* picture = std::get_if<TPicturePtr>(&piece.content)) {
      builder.AddItem(std::move(*picture));
    } else if (const auto* bookmark = std::get_if<Bookmark>(&piece.content)) {
      builder.AddBookmark(bookmark->name);
    } else if (depth == 0) {
      builder.AddPageBreak();
    }
  }
  pieces_.clear();
  // The builder outlives this paragraph, so a hidden or linked last piece must not affect what is
  // added next.
  builder.Hidden = false;
  builder.LinkTarget.clear();
  builder.Hint.clear();
}

// A spacer's space after waits for the next table in this flow, and its space before becomes the
// space after a table that directly precedes it.
void TBody::ApplySpacer(Flow& flow, const TParaInfo& spacer) {
  flow.space_before_table = spacer.SpaceAfter;
  TCustomKXData& data = flow.builder.Data();
  const int last = data.GetItemCount() - 1;
  if (!IsTableAt(data, last)) return;
  TParaInfo placement = document_.Style.ParaStyles[data.GetItem(last).ParaNo];
  placement.SpaceAfter = spacer.SpaceBefore;
  data.SetParaNoFrom(last, document_.Style.ParaStyles.FindOrAdd(placement));
}

TBody::Flow& TBody::FlowAt(int depth) {
  // Checked before a table is added, so a depth given by a file cannot grow `tables_` beyond the
  // limit.
  if (depth > kMaxNestingDepth) throw EReadError("The tables are nested too deeply");
  while (std::ssize(tables_) > depth) CloseTable();
  while (std::ssize(tables_) < depth) {
    tables_.push_back(std::make_unique<OpenTable>(document_, budget_, header_));
  }
  return InnermostFlow();
}

TBody::Flow& TBody::InnermostFlow() {
  if (tables_.empty()) return root_;
  OpenTable& table = *tables_.back();
  // The cell is added on first use, so a row end right after a cell end leaves no extra empty
  // cell.
  if (!table.cell) table.cell.emplace(table.reader.AddCell());
  return *table.cell;
}

void TBody::CloseTable() {
  const std::unique_ptr<OpenTable> open = std::move(tables_.back());
  // Taken off the stack first, so that `InnermostFlow` below gives the flow around the table and
  // not a cell of the table itself.
  tables_.pop_back();
  // A row that was never ended is kept for what it holds.
  if (open->has_cells || (open->cell && !open->cell->builder.Data().IsEmpty())) {
    open->reader.EndRow({});
  }
  std::unique_ptr<TKXTableItemInfo> table = open->reader.Finish();
  if (!table) return;

  Flow& flow = InnermostFlow();
  TParaInfo placement = open->reader.Placement();
  placement.SpaceBefore = std::exchange(flow.space_before_table, 0);
  flow.builder.SetParaNo(document_.Style.ParaStyles.FindOrAdd(placement));
  flow.builder.AddItem(std::move(table));
}

}  // namespace quillmark::rtf
