#include "quillmark/platform/formats/rtf/rtf_reader.h"

#include <unordered_set>

#include "quillmark/platform/document/styles/symbol_fonts.h"
#include "quillmark/platform/formats/link_field.h"
#include "quillmark/platform/formats/omitted_parts.h"
#include "quillmark/platform/formats/rtf/rtf_body.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark::rtf {
namespace {

/// Groups that are not marked as optional, and whose text is not the document's all the same.
bool IsSkipped(std::string_view word) {
  static const std::unordered_set<std::string_view> kWords = {
      "filetbl",    "revtbl",       "template", "header",      "headerl",  "headerr",    "headerf",
      "footer",     "footerl",      "footerr",  "footerf",     "footnote", "annotation", "ftnsep",
      "ftnsepc",    "ftncn",        "aftnsep",  "aftnsepc",    "aftncn",   "xe",         "tc",
      "tcn",        "bkmkend",      "objdata",  "NeXTGraphic", "pnseclvl", "listtext",   "pntext",
      "nonshppict", "nonesttables", "shprslt"};
  return kWords.contains(word);
}

/// Words that take the rest of their group, as a destination does, beside those that skip it.
bool IsDestination(std::string_view word) {
  static const std::unordered_set<std::string_view> kWords = {
      "stylesheet", "info",    "fonttbl",   "colortbl", "listtable", "listoverridetable",
      "pn",         "fldinst", "bkmkstart", "pict",     "sp"};
  return kWords.contains(word) || IsSkipped(word);
}

/// Skipped groups whose paragraph words are not the body's: those of headers, notes, markers,
/// drawings, and the formatting that a tracked change replaced.
bool HoldsParagraphs(std::string_view word) {
  static const std::unordered_set<std::string_view> kWords = {
      "footnote", "annotation", "shprslt",   "nonesttables", "listtext",
      "pntext",   "do",         "oldpprops", "oldsprops",    "oldtprops"};
  return word.starts_with("header") || word.starts_with("footer") || word.ends_with("ftnsep") ||
         word.ends_with("ftnsepc") || word.ends_with("ftncn") || kWords.contains(word);
}

/// 0 when the word stands for no character.
char16_t CharacterOf(std::string_view word) {
  static const std::unordered_map<std::string_view, char16_t> kCharacters = {
      {"tab", u'\t'},         {"line", u'\n'},        {"~", u'\u00A0'},       {"_", u'\u2011'},
      {"-", u'\u00AD'},       {"emdash", u'—'},       {"endash", u'–'},       {"bullet", u'•'},
      {"lquote", u'‘'},       {"rquote", u'’'},       {"ldblquote", u'“'},    {"rdblquote", u'”'},
      {"enspace", u'\u2002'}, {"emspace", u'\u2003'}, {"qmspace", u'\u2005'}, {"zwnj", u'\u200C'},
      {"zwj", u'\u200D'},     {"ltrmark", u'\u200E'}, {"rtlmark", u'\u200F'}};
  const auto found = kCharacters.find(word);
  return found == kCharacters.end() ? u'\0' : found->second;
}

/// What a skipped group is, when it is noted as left out: a note or a comment always, anything else
/// only when it has text.
std::optional<TKXOmissionKind> OmissionOf(std::string_view word) {
  static const std::unordered_map<std::string_view, TKXOmissionKind> kKinds = {
      {"header", kxokPageHeaders},  {"headerl", kxokPageHeaders}, {"headerr", kxokPageHeaders},
      {"headerf", kxokPageHeaders}, {"footer", kxokPageFooters},  {"footerl", kxokPageFooters},
      {"footerr", kxokPageFooters}, {"footerf", kxokPageFooters}, {"footnote", kxokFootnotes},
      {"annotation", kxokComments}, {"do", kxokDrawingTexts}};
  const auto found = kKinds.find(word);
  if (found == kKinds.end()) return std::nullopt;
  return found->second;
}

/// What the rest of a skipped group held.
struct TSkippedContent {
  bool HasText = false;
  bool IsEndnote = false;  ///< For a footnote.
};

/// Consumes the rest of the group. Text counts where it would show: not in optional groups, shape
/// properties or picture data, but in the text boxes of shapes.
TSkippedContent ReadSkippedContent(TTokenizer& tokens) {
  TSkippedContent content;
  tokens.ReadGroup([&](const TToken& token) {
    if ((token.IsOptional && !token.Is("shpinst")) || (token.OpensGroup && token.Is("sp")) ||
        token.Is("pict")) {
      return tokens.SkipGroup();
    }
    content.IsEndnote = content.IsEndnote || token.Is("ftnalt");
    if (token.Kind == TTokenKind::kUnicode) content.HasText |= token.Number > u' ';
    if (token.Kind == TTokenKind::kBytes) content.HasText |= !IsBlank(FromUtf8(token.Text));
  });
  return content;
}

struct TGroup : TFormat {
  bool IsShape = false;  ///< This very group.
  /// The first word of the instruction of this very group's field, until the field has a result.
  TKXUnicodeString FieldWithoutResult;
  /// The style sheet and the document's information hold nothing that the body needs, in groups
  /// that are skipped. Body text between those is what a damaged one has swallowed, and ends it.
  bool HoldsEntries = false;
  bool InNestedRowDefinition = false;
  /// A text box has no place in the model, so its text runs on in the paragraph that holds it.
  bool InTextBox = false;
  /// In a field whose instruction gives its text, which its result only repeats.
  bool SkipsFieldResult = false;
};

class TReader {
 public:
  TReader(std::string_view bytes, TKanthexKXData& document) : document_(document), tokens_(bytes) {}

  void Read() {
    do {
      ReadToken(tokens_.Next());
      // A word may have consumed the rest of its group.
      if (tokens_.Depth() < std::ssize(groups_)) EndGroup();
    } while (!groups_.empty());
    // A group that lacks its closing brace takes in all that follows, which is then lost.
    if (paragraph_words_ < tokens_.ParagraphWords() && document_.GetAllText().empty()) {
      throw EReadError(
          "The RTF document is damaged: a group that lacks its closing brace holds its paragraphs");
    }
    lists_.AddUsedTo(document_.Style.ListStyles, document_.Omissions());
    document_.Page = header_.Page().value_or(document_.Page);
  }

 private:
  TGroup& Group() { return groups_.back(); }

  void ReadToken(const TToken& token) {
    if (token.Kind == TTokenKind::kGroupStart) {
      const bool is_entry = !groups_.empty() && Group().HoldsEntries;
      groups_.push_back(groups_.empty() ? TGroup() : Group());
      Group().IsShape = false;
      Group().FieldWithoutResult.clear();
      Group().HoldsEntries = false;
      if (is_entry) tokens_.SkipGroup();
    } else if (token.IsText()) {
      if (Group().HoldsEntries && IsBlank(Decode(token, header_.CodePage()))) return;
      Group().HoldsEntries = false;
      AddText(token);
    } else if (token.Kind == TTokenKind::kWord) {
      if (IsParagraphWord(token.Text)) ++paragraph_words_;
      // Elsewhere, a destination's word is one that a careless program has left in the text.
      if (!token.OpensGroup && IsDestination(token.Text)) return;
      if (IsParagraphWord(token.Text)) Group().HoldsEntries = false;
      if (!ApplyWord(token) && (token.IsOptional || IsSkipped(token.Text))) SkipDestination(token);
    }
  }

  /// Skips the rest of a group that the model has no place for, noting what it leaves out.
  void SkipDestination(const TToken& word) {
    const int before = tokens_.ParagraphWords();
    SkipGroup(word);
    if (HoldsParagraphs(word.Text)) paragraph_words_ += tokens_.ParagraphWords() - before;
  }

  void SkipGroup(const TToken& word) {
    const std::optional<TKXOmissionKind> kind = OmissionOf(word.Text);
    if (!kind) return tokens_.SkipGroup();
    const TSkippedContent content = ReadSkippedContent(tokens_);
    if (*kind == kxokFootnotes) {
      document_.Omissions().Add(content.IsEndnote ? kxokEndnotes : kxokFootnotes);
    } else if (*kind == kxokComments || content.HasText) {
      document_.Omissions().Add(*kind);
    } else if (*kind == kxokDrawingTexts) {
      document_.Omissions().Add(kxokDrawings);
    }
  }

  void EndGroup() {
    if (Group().IsShape) {
      // The model draws no shapes: one with neither a picture nor text is left out.
      if (!shape_.HasContent()) document_.Omissions().Add(kxokDrawings);
      body_.AddPicture(shape_.TakePicture(), Group());
    }
    if (!Group().FieldWithoutResult.empty()) {
      NoteFieldWithoutResult(document_.Omissions(), Group().FieldWithoutResult);
    }
    if (groups_.size() == 1) body_.Finish(Group());
    groups_.pop_back();
  }

  void AddText(const TToken& token) {
    const int font = Group().Characters.CodePageFont;
    TKXUnicodeString text = token.Kind == TTokenKind::kBytes && header_.HoldsSymbols(font)
                                ? SymbolCodes(token.Text)
                                : Decode(token, header_.CodePage(font));
    std::ranges::replace(text, u'\u2028', u'\n');
    std::erase_if(text, [](char16_t c) { return c < u' ' && c != u'\t' && c != u'\n'; });
    body_.AddText(text, Group());
  }

  static TKXUnicodeString SymbolCodes(std::string_view bytes) {
    TKXUnicodeString text;
    for (const unsigned char byte : bytes) {
      text += byte <= u' ' ? char16_t{byte} : static_cast<char16_t>(kFirstPrivateSymbol | byte);
    }
    return text;
  }

  bool ApplyWord(const TToken& word) {
    TGroup& group = Group();
    if (group.Characters.Apply(word) || group.Paragraph.Apply(word)) return true;
    if (group.InTextBox && TextBoxWords().Apply(word, *this)) return true;
    if (StructureWords().Apply(word, *this)) return true;
    if (const char16_t c = CharacterOf(word.Text)) {
      body_.AddText({&c, 1}, group);
      return true;
    }
    TRowDefinition& row = group.InNestedRowDefinition || group.InTextBox ? nested_row_ : row_;
    return row.Apply(word, tokens_, header_) || header_.Apply(word, tokens_) ||
           shape_.Apply(word, tokens_, header_.CodePage(), document_.Omissions());
  }

  static const TWordTable<TReader>& StructureWords() {
    using R = TReader;
    static const TWordTable<R> kWords = {
        {"par", [](R& r, int) { r.EndParagraph(); }},
        {"page", [](R& r, int) { r.body_.AddPageBreak(); }},
        {"sect", [](R& r, int) { r.EndSection(); }},
        {"sbknone", [](R& r, int) { r.body_.CancelSectionBreak(); }},
        {"sbkcol", [](R& r, int) { r.body_.CancelSectionBreak(); }},
        {"cell", [](R& r, int) { r.body_.EndCell(r.Group(), 1); }},
        {"row", [](R& r, int) { r.body_.EndRow(r.row_, 1); }},
        {"nestcell", [](R& r, int) { r.body_.EndCell(r.Group(), r.NestedDepth()); }},
        {"nestrow", [](R& r, int) { r.body_.EndRow(r.nested_row_, r.NestedDepth()); }},
        {"nesttableprops", [](R& r, int) { r.Group().InNestedRowDefinition = true; }},
        {"stylesheet", [](R& r, int) { r.Group().HoldsEntries = true; }},
        {"info", [](R& r, int) { r.Group().HoldsEntries = true; }},
        {"listtable", [](R& r, int) { r.lists_.ReadListTable(r.tokens_); }},
        {"listoverridetable", [](R& r, int) { r.lists_.ReadOverrideTable(r.tokens_); }},
        {"pn", [](R& r, int) { r.ReadOldNumbering(); }},
        {"fldinst", [](R& r, int) { r.ReadFieldInstruction(); }},
        {"fldrslt",
         [](R& r, int) {
           r.OuterGroup().FieldWithoutResult.clear();
           if (r.Group().SkipsFieldResult) r.tokens_.SkipGroup();
         }},
        {"bkmkstart", [](R& r, int) { r.body_.AddBookmark(r.ReadText()); }},
        {"chbrdr",
         [](R& r, int) { r.Group().Characters.Border = r.header_.ReadBorder(r.tokens_); }},
        {"pict", [](R& r, int) { r.AddPicture(); }},
        {"shp", [](R& r, int) { r.Group().IsShape = true; }},
        {"shptxt",
         [](R& r, int) {
           r.Group().InTextBox = true;
           r.shape_.NoteText();
         }},
        // Optional groups that are read like any other.
        {"shppict", [](R&, int) {}},
        {"shpinst", [](R&, int) {}},
    };
    return kWords;
  }

  static const TWordTable<TReader>& TextBoxWords() {
    constexpr auto kBreakLine = [](TReader& r, int) { r.body_.AddText(u"\n", r.Group()); };
    constexpr auto kAddTab = [](TReader& r, int) { r.body_.AddText(u"\t", r.Group()); };
    static const TWordTable<TReader> kWords = {{"par", kBreakLine},
                                               {"row", kBreakLine},
                                               {"nestrow", kBreakLine},
                                               {"cell", kAddTab},
                                               {"nestcell", kAddTab}};
    return kWords;
  }

  int NestedDepth() { return std::max(Group().Paragraph.TableDepth(), 2); }

  /// The group around the current one, for which that speaks.
  TGroup& OuterGroup() { return groups_[std::max<std::size_t>(groups_.size(), 2) - 2]; }

  TKXUnicodeString ReadText() {
    return tokens_.ReadText(header_.CodePage(Group().Characters.CodePageFont));
  }

  void EndParagraph() {
    if (!Group().Characters.Deleted) body_.EndParagraph(Group());
  }

  void EndSection() {
    header_.EndSection();
    body_.EndSection(Group());
  }

  void ReadOldNumbering() {
    OuterGroup().Paragraph.OldNumbering = lists_.ReadOldNumbering(tokens_);
  }

  void ReadFieldInstruction() {
    const TKXUnicodeString instruction = ReadText();
    OuterGroup().FieldWithoutResult = FieldName(instruction);
    if (instruction.size() > kMaxRtfLinkLength) return;
    if (const std::optional<TSymbolField> symbol = ParseSymbolField(instruction)) {
      OuterGroup().FieldWithoutResult.clear();  // The symbol is its result.
      AddSymbol(*symbol);
      return;
    }
    if (TKXLink link = ParseLinkField(instruction); !link.Target.empty()) {
      OuterGroup().Link = std::make_shared<const TKXLink>(std::move(link));
    }
  }

  /// In the field's own format, but for what the instruction sets.
  void AddSymbol(const TSymbolField& symbol) {
    TGroup& field = OuterGroup();
    field.SkipsFieldResult = true;
    TGroup format = field;
    if (!symbol.FontName.empty()) {
      format.Characters.Font = format.Characters.CodePageFont = header_.FontNamed(symbol.FontName);
    }
    if (symbol.Size > 0) format.Characters.HalfPoints = static_cast<int>(symbol.Size * 2);
    body_.AddText(symbol.Text, format);
  }

  void AddPicture() {
    body_.AddPicture(ReadPicture(tokens_, header_.CodePage(), document_.Omissions()), Group());
  }

  TKanthexKXData& document_;
  TTokenizer tokens_;
  THeader header_;
  TLists lists_{header_};
  TBody body_{document_, header_, lists_};
  std::vector<TGroup> groups_;
  TRowDefinition row_;
  TRowDefinition nested_row_;
  TShape shape_;
  int paragraph_words_ = 0;  // Of the body, or of a group whose paragraphs are its own.
};

}  // namespace
}  // namespace quillmark::rtf

namespace quillmark {

void ReadRtf(std::string_view bytes, TKanthexKXData& document) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  bytes.remove_prefix(std::min(bytes.find_first_not_of(" \t\r\n"), bytes.size()));
  if (!bytes.starts_with("{\\rtf")) throw EReadError("This is not an RTF document");
  document.Style = TKXStyle(kxsuTwips);
  document.Style.SingleLine = kxslAsWordProcessors;
  rtf::TReader(bytes, document).Read();
}

}  // namespace quillmark
