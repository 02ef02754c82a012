#pragma once

#include <variant>

#include "quillmark/platform/document/document_builder.h"
#include "quillmark/platform/formats/complex_script.h"
#include "quillmark/platform/formats/link_budget.h"
#include "quillmark/platform/formats/link_field.h"
#include "quillmark/platform/formats/rtf/rtf_lists.h"
#include "quillmark/platform/formats/rtf/rtf_picture_reader.h"
#include "quillmark/platform/formats/rtf/rtf_table_reader.h"

namespace quillmark::rtf {

/// All formatting that a group inherits.
struct TFormat {
  TCharacterFormat Characters;
  TParagraphFormat Paragraph;
  std::shared_ptr<const TKXLink> Link;
};

/// Builds the document from what the reader meets. Only the end of a paragraph tells its style and
/// the cell that it lies in, so its content waits until then.
class TBody {
 public:
  TBody(TKanthexKXData& document, const THeader& header, TLists& lists);

  /// May hold tabs, and line feeds for line breaks.
  void AddText(std::u16string_view text, const TFormat& format);
  void AddPicture(TPicturePtr picture, const TFormat& format);
  void AddBookmark(TKXUnicodeString name);
  void AddPageBreak();

  void EndParagraph(const TFormat& format);
  /// The next section starts a page, unless it cancels that before its first paragraph ends.
  void EndSection(const TFormat& format);
  void CancelSectionBreak() { section_break_pending_ = false; }
  /// `depth` is 1 for the outermost table.
  void EndCell(const TFormat& format, int depth);
  void EndRow(const TRowDefinition& definition, int depth);
  void Finish(const TFormat& format);

 private:
  struct Bookmark {
    TKXUnicodeString name;
  };
  struct PageBreak {};

  struct Piece {
    std::variant<TKXUnicodeString, TPicturePtr, Bookmark, PageBreak> content;
    int style_no = 0;
    bool hidden = false;
    std::shared_ptr<const TKXLink> link;
  };

  /// The document, or a cell.
  struct Flow {
    explicit Flow(TCustomKXData& data) : builder(data) {}

    TKXDocumentBuilder builder;
    int space_before_table = 0;
  };

  struct OpenTable {
    OpenTable(TKanthexKXData& document, TKXTableBudget& budget, const THeader& header)
        : reader(document, budget, header) {}

    TTableReader reader;
    std::optional<Flow> cell;
    bool has_cells = false;  // Finished ones, in the current row.
  };

  int StyleOf(const TCharacterFormat& format, bool is_link);
  void AddRun(std::u16string_view text, const TCharacterFormat& format,
              const std::shared_ptr<const TKXLink>& link);
  void EndParagraphAt(const TFormat& format, int depth);
  void ClaimLink(const Piece& piece);
  void AddPieces(TKXDocumentBuilder& builder, int depth);
  void ApplySpacer(Flow& flow, const TParaInfo& spacer);
  /// Opens or closes tables until that many are open.
  Flow& FlowAt(int depth);
  Flow& InnermostFlow();
  void CloseTable();

  TKanthexKXData& document_;
  const THeader& header_;
  TLists& lists_;
  TKXTableBudget budget_;
  TKXLinkBudget link_budget_;
  Flow root_;
  std::vector<std::unique_ptr<OpenTable>> tables_;
  std::vector<Piece> pieces_;
  std::optional<TCharacterFormat> first_run_;  // Set once the paragraph has content.
  TCharacterFormat last_text_;
  TScriptSplitter scripts_;
  bool section_break_pending_ = false;
};

}  // namespace quillmark::rtf
