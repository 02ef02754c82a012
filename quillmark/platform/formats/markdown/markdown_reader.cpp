#include "quillmark/platform/formats/markdown/markdown_reader.h"

#include <md4c-html.h>

#include "quillmark/platform/formats/html/html_reader.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

constexpr unsigned kDialect = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH;

/// The mark says that the page is UTF-8, whatever HTML within the text claims.
constexpr std::string_view kPrologue =
    "\xEF\xBB\xBF"
    R"(<style>
  table { margin: 6pt 0 }
  td, th { border: 1px solid silver; padding: 3px 6px; vertical-align: top }
  th { background-color: #f2f2f2 }
  blockquote { color: #595959 }
</style>)";

/// A short text can stand for an enormous page: one long link may be referred to again and again,
/// and each row of a table gets all its columns. The renderer cannot be stopped, so this parses
/// the text beforehand and gives up in time.
class TGrowthCheck {
 public:
  static bool Passes(std::string_view text) {
    TGrowthCheck check(text.size());
    MD_PARSER parser = {};
    parser.flags = kDialect;
    parser.enter_block = &EnterBlock;
    parser.enter_span = &EnterSpan;
    parser.leave_block = [](MD_BLOCKTYPE, void*, void*) { return 0; };
    parser.leave_span = [](MD_SPANTYPE, void*, void*) { return 0; };
    parser.text = [](MD_TEXTTYPE, const MD_CHAR*, MD_SIZE, void*) { return 0; };
    return md_parse(text.data(), static_cast<MD_SIZE>(text.size()), &parser, &check) == 0;
  }

 private:
  static constexpr int kGiveUp = -1;

  explicit TGrowthCheck(std::size_t text_size)
      : most_blocks_(text_size + kMaxImpliedTablePositions),
        most_link_text_(text_size + kMaxImportedLinkCharacters) {}

  static int EnterBlock(MD_BLOCKTYPE /*type*/, void* /*detail*/, void* self) {
    auto& check = *static_cast<TGrowthCheck*>(self);
    return ++check.blocks_ > check.most_blocks_ ? kGiveUp : 0;
  }

  static int EnterSpan(MD_SPANTYPE type, void* detail, void* self) {
    auto& check = *static_cast<TGrowthCheck*>(self);
    if (type == MD_SPAN_A) {
      const auto& link = *static_cast<const MD_SPAN_A_DETAIL*>(detail);
      check.link_text_ += std::size_t{link.href.size} + link.title.size;
    } else if (type == MD_SPAN_IMG) {
      const auto& image = *static_cast<const MD_SPAN_IMG_DETAIL*>(detail);
      check.link_text_ += std::size_t{image.src.size} + image.title.size;
    }
    return check.link_text_ > check.most_link_text_ ? kGiveUp : 0;
  }

  const std::size_t most_blocks_;
  const std::size_t most_link_text_;
  std::size_t blocks_ = 0;
  std::size_t link_text_ = 0;
};

/// Stops just beyond the size that the HTML reader takes.
void AppendHtml(const MD_CHAR* text, MD_SIZE size, void* page) {
  auto& html = *static_cast<std::string*>(page);
  if (html.size() <= kMaxHtmlBytes) html.append(text, size);
}

}  // namespace

void ReadMarkdown(std::u16string_view text, TKanthexKXData& document) {
  const std::string markdown = ToUtf8(text);
  std::string html(kPrologue);
  if (markdown.size() > kMaxHtmlBytes || !TGrowthCheck::Passes(markdown) ||
      md_html(markdown.data(), static_cast<MD_SIZE>(markdown.size()), &AppendHtml, &html, kDialect,
              0) != 0) {
    throw EReadError("The Markdown text is too large");
  }
  ReadHtml(html, document);
}

}  // namespace quillmark
