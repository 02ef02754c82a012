#include "quillmark/platform/formats/markdown/markdown_reader.h"

#include <md4c-html.h>

#include <optional>
#include <string>
#include <utility>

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

/// The renderer percent-encodes braces in link targets, where they begin and end fields. So the
/// braces that are no escapes pass it as brackets that the text lacks, raw or percent-encoded, and
/// come back in the page. Brackets are punctuation like braces, so emphasis beside them reads the
/// same.
class TBraces {
 public:
  explicit TBraces(std::string_view markdown) {
    constexpr std::pair<std::string_view, std::string_view> kStandIns[] = {
        {"\u2983", "\u2984"}, {"\u2E28", "\u2E29"}, {"\u27E6", "\u27E7"}, {"\u3016", "\u3017"}};
    for (const auto& [open, close] : kStandIns) {
      const TStandIn standing_open{open, '{'};
      const TStandIn standing_close{close, '}'};
      if (!standing_open.OccursIn(markdown) && !standing_close.OccursIn(markdown)) {
        stand_ins_ = {standing_open, standing_close};
        return;
      }
    }
  }

  /// Unchanged when the text holds every pair of brackets.
  std::string Hide(std::string_view markdown) const {
    if (!stand_ins_) return std::string(markdown);
    std::string hidden;
    hidden.reserve(markdown.size());
    std::size_t backslashes = 0;
    for (const char c : markdown) {
      const bool escaped = backslashes % 2 == 1;
      backslashes = c == '\\' ? backslashes + 1 : 0;
      if (!escaped && c == '{') {
        hidden += stand_ins_->first.Raw;
      } else if (!escaped && c == '}') {
        hidden += stand_ins_->second.Raw;
      } else {
        hidden += c;
      }
    }
    return hidden;
  }

  void Restore(std::string& html) const {
    if (!stand_ins_) return;
    for (const TStandIn* stand_in : {&stand_ins_->first, &stand_ins_->second}) {
      stand_in->PutBack(html, stand_in->Raw);
      stand_in->PutBack(html, stand_in->Encoded);
    }
  }

 private:
  struct TStandIn {
    TStandIn(std::string_view raw, char brace) : Raw(raw), Brace(brace) {
      constexpr std::string_view kDigits = "0123456789ABCDEF";
      for (const unsigned char byte : raw) {
        Encoded.append(1, '%').append(1, kDigits[byte >> 4]).append(1, kDigits[byte & 15]);
      }
    }

    bool OccursIn(std::string_view text) const {
      return text.find(Raw) != text.npos || text.find(Encoded) != text.npos;
    }

    void PutBack(std::string& html, std::string_view form) const {
      std::string restored;
      restored.reserve(html.size());
      std::size_t start = 0;
      for (std::size_t at = 0; (at = html.find(form, start)) != html.npos;
           start = at + form.size()) {
        restored.append(html, start, at - start) += Brace;
      }
      html = std::move(restored.append(html, start));
    }

    std::string_view Raw;
    std::string Encoded;
    char Brace;
  };

  std::optional<std::pair<TStandIn, TStandIn>> stand_ins_;
};

/// Stops just beyond the size that the HTML reader takes.
void AppendHtml(const MD_CHAR* text, MD_SIZE size, void* page) {
  auto& html = *static_cast<std::string*>(page);
  if (html.size() <= kMaxHtmlBytes) html.append(text, size);
}

}  // namespace

void ReadMarkdown(std::u16string_view text, TKanthexKXData& document) {
  const std::string markdown = ToUtf8(text);
  if (markdown.size() > kMaxHtmlBytes || !TGrowthCheck::Passes(markdown)) {
    throw EReadError("The Markdown text is too large");
  }
  const TBraces braces(markdown);
  const std::string hidden = braces.Hide(markdown);
  std::string html(kPrologue);
  if (md_html(hidden.data(), static_cast<MD_SIZE>(hidden.size()), &AppendHtml, &html, kDialect,
              0) != 0) {
    throw EReadError("The Markdown text is too large");
  }
  braces.Restore(html);
  ReadHtml(html, document);
}

}  // namespace quillmark
