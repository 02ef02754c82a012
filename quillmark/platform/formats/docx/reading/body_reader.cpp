/*
 * Turns the paragraphs and tables below one XML element into items of a `TCustomKXData`.
 * `TBlockReader` first gathers the blocks, because the spacing of a paragraph depends on its
 * neighbors, and then appends them in order through one builder. A bare paragraph in the spacer
 * style becomes no text but passes its spacing to the tables around it. Text boxes go through the
 * same `Read` after the paragraph that holds them. Open fields, depths and style numbers live in
 * the shared context, so a field can run on from one paragraph to the next.
 */
#include "quillmark/platform/formats/docx/reading/body_reader.h"

#include "quillmark/platform/formats/docx/reading/run_reader.h"
#include "quillmark/platform/formats/docx/reading/table_reader.h"
#include "quillmark/platform/formats/docx/vocabulary.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

std::string_view StyleIdOf(TXmlElement paragraph) { return paragraph["pPr"]["pStyle"].Value(); }

/// Whether the section after the one that this paragraph ends begins on a new page.
bool NextSectionStartsPage(TXmlElement paragraph) {
  // A section's properties stand at its end: in its last paragraph or, for the last section,
  // directly in the body. The first `sectPr` after this paragraph is therefore that of the next
  // section. Any type other than the two below, or none at all, means a new page.
  for (TXmlElement block = paragraph.Next(); block; block = block.Next()) {
    if (const TXmlElement section = block.Is("sectPr") ? block : block["pPr"]["sectPr"]) {
      const std::string_view type = section["type"].Value();
      return type != "continuous" && type != "nextColumn";
    }
  }
  return true;
}

class TBlockReader {
 public:
  TBlockReader(const TDocXFormat& of_cell, TCustomKXData& data, TDocXReadContext& context)
      : of_cell_(of_cell), builder_(data), context_(context) {}

  void Read(TXmlElement parent) {
    std::vector<TXmlElement> blocks;
    context_.ForEachChild(parent, [&](TXmlElement child) {
      if (child.Is("p") || child.Is("tbl") || child.Is("bookmarkStart")) blocks.push_back(child);
      if (child.Is("altChunk")) {
        const std::string_view target = context_.Package.LinkTarget(child.Attribute("id"));
        context_.Document.Omissions().Add(kxokEmbeddedDocuments, 1, FromUtf8(target));
      }
    });
    // `ForEachChild` has put the depth back by now, so this level is counted again while the
    // blocks are read. Otherwise text boxes nested in one another would never add up to the limit.
    const TScopedValue deeper(context_.ElementDepth, context_.ElementDepth + 1);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      if (blocks[i].Is("p")) {
        ReadParagraph(blocks[i], i > 0 ? blocks[i - 1] : TXmlElement(),
                      i + 1 < blocks.size() ? blocks[i + 1] : TXmlElement());
      } else if (blocks[i].Is("tbl")) {
        ReadTable(blocks[i]);
      } else {
        builder_.AddBookmark(FromUtf8(blocks[i].Attribute("name")));
      }
    }
    // A paragraph whose mark was deleted is still open if nothing followed to continue it.
    builder_.EndParagraphIfAny();
  }

 private:
  void ReadParagraph(TXmlElement paragraph, TXmlElement previous, TXmlElement next) {
    const TXmlElement properties = paragraph["pPr"];
    const std::string_view style_id = StyleIdOf(paragraph);
    // The paragraph's own properties are laid over those of its style and of the table, so they
    // win where they are set.
    TDocXFormat format = context_.Styles.ForParagraph(style_id, of_cell_);
    format.Para.Apply(TDocXParaFormat::Read(properties));
    // Clears only this paragraph's share of the gap; the neighbor drops its own share only if it
    // has the property too.
    if (format.Para.ContextualSpacing == true) {
      if (previous.Is("p") && StyleIdOf(previous) == style_id) format.Para.SpaceBefore = 0;
      if (next.Is("p") && StyleIdOf(next) == style_id) format.Para.SpaceAfter = 0;
    }
    const bool is_top_level = context_.TableDepth == 0;
    // Automatic spacing leaves none before the first paragraph, and none after a cell's last.
    if (!previous && format.Para.AutoSpaceBefore == true) {
      format.Para.AutoSpaceBefore = false;
      format.Para.SpaceBefore = 0;
    }
    if (!next && !is_top_level && format.Para.AutoSpaceAfter == true) {
      format.Para.AutoSpaceAfter = false;
      format.Para.SpaceAfter = 0;
    }
    if (format.Para.PageBreakBefore == true && is_top_level) builder_.AddPageBreak();

    // Nothing but the properties is in it. A paragraph in the spacer style that does have content
    // is read as an ordinary one.
    const bool is_bare = *paragraph.begin() == properties && !properties.Next();
    if (is_bare && style_id == kDocXSpacerStyle) return ReadSpacer(format.Para);
    // Spacing left by a spacer is meant for a table directly after it, so an ordinary paragraph in
    // between cancels it.
    space_before_table_ = 0;
    // A cell cannot end with a table, and the paragraph that must follow it takes no room.
    const bool may_vanish = !is_top_level && previous.Is("tbl") && !next;

    builder_.SetParaNo(context_.ParaNo(format.Para.ToParagraph()));
    TDocXRunReader runs(format.Run, builder_, context_);
    const TXmlElement mark = properties["rPr"];
    const TDocXRunFormat mark_format = runs.FormatOf(mark);
    // Without its mark, a paragraph goes on in the next.
    const auto has_mark = [&] {
      // Asked before the runs and again after them, because they can open or finish a field. A
      // mark inside an instruction is not shown and ends nothing.
      return !mark["del"] && !mark["moveFrom"] && !context_.Fields.InInstruction();
    };
    if (has_mark()) context_.Numbering.Apply(format.Para, mark_format, style_id, builder_);
    runs.ReadChildren(paragraph);
    if (has_mark()) {
      // A paragraph that ends a section keeps its line, even when it is empty.
      EndParagraph(mark_format, may_vanish || runs.MetPageBreak());
    }
    // The model gets the content of text boxes as ordinary blocks after the paragraph, in the
    // order in which the runs met them.
    for (const TXmlElement text_box : runs.TextBoxes()) Read(text_box);
    if (is_top_level && properties["sectPr"] && NextSectionStartsPage(paragraph)) {
      builder_.AddPageBreak();
    }
  }

  /// The mark's format is that of an empty last line.
  void EndParagraph(const TDocXRunFormat& mark, bool drop_if_empty) {
    // Replaces what the last run left in the builder, so that an empty last line does not become
    // part of its link.
    builder_.StyleNo = context_.StyleNo(mark.ToFont());
    builder_.Hidden = mark.Hidden.value_or(false);
    builder_.LinkTarget.clear();
    builder_.Hint.clear();
    if (drop_if_empty) return builder_.EndParagraphIfAny();
    builder_.EndParagraph();
  }

  void ReadSpacer(const TDocXParaFormat& format) {
    // The space after the spacer goes before the next table, and the space before it goes after
    // the table just read. Between two tables, a spacer with 120 before and 200 after gives the
    // first table 120 after it and the second 200 before it.
    const TParaInfo spacer = format.ToParagraph();
    space_before_table_ = spacer.SpaceAfter;
    TCustomKXData& data = builder_.Data();
    if (data.GetItemCount() == 0) return;
    if (auto* table = data.GetItem(data.GetItemCount() - 1).As<TKXTableItemInfo>()) {
      // Other items may share this paragraph style, so a copy is changed and looked up under a
      // number of its own.
      TParaInfo para = context_.Document.Style.ParaStyles[table->ParaNo];
      para.SpaceAfter = spacer.SpaceBefore;
      table->ParaNo = context_.ParaNo(para);
    }
  }

  void ReadTable(TXmlElement element) {
    // A paragraph left open by a deleted mark must be closed first, or the table would land inside
    // it.
    builder_.EndParagraphIfAny();
    TDocXTable read = ReadDocXTable(element, context_);
    if (!read.Table) return;
    if (read.StartsPage && context_.TableDepth == 0) builder_.AddPageBreak();
    // Takes the space and resets it, so that only one table gets it.
    read.Paragraph.SpaceBefore = std::exchange(space_before_table_, 0);
    builder_.SetParaNo(context_.ParaNo(read.Paragraph));
    builder_.LinkTarget.clear();
    builder_.Hint.clear();
    builder_.Hidden = read.Hidden;
    builder_.AddItem(std::move(read.Table));
  }

  const TDocXFormat& of_cell_;
  TKXDocumentBuilder builder_;
  TDocXReadContext& context_;
  int space_before_table_ = 0;
};

}  // namespace

void ReadDocXBlocks(TXmlElement parent, const TDocXFormat& of_cell, TCustomKXData& data,
                    TDocXReadContext& context) {
  TBlockReader(of_cell, data, context).Read(parent);
}

}  // namespace quillmark
