/*
 * Reads both kinds of RTF numbering, the list tables and the older description inside each
 * paragraph, into one vector of lists, and gives paragraphs their markers from it. The list table
 * has to be read before the override table, which looks lists up by id, and the fonts before both,
 * since level texts are decoded with their code pages. `NextMarker` depends on being called in
 * document order, because it remembers the previous paragraph and hands out each restart once.
 * `AddUsedTo` comes last and exports just the lists that gave a marker.
 */
#include "quillmark/platform/formats/rtf/rtf_lists.h"

#include <algorithm>
#include <variant>

#include "quillmark/platform/document/styles/list_formats.h"
#include "quillmark/platform/formats/bullets.h"
#include "quillmark/platform/formats/rtf/rtf_numbers.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark::rtf {
namespace {

constexpr int kNoNumberFormat = 255;

/// The text begins with its length, and has a level's index in place of its number.
TKXUnicodeString FormatOfLevelText(std::u16string_view text, bool has_numbers) {
  // The characters 2, 0 and "." give "%1.": the first is the length, and index 0 stands for the
  // number of level 1. Whatever follows the stated length, such as a closing semicolon, is cut
  // off. Without numbers the placeholders are dropped and the rest of the text stays.
  TKXUnicodeString format;
  if (text.empty()) return format;
  for (const char16_t c : text.substr(1, std::min<std::size_t>(text[0], kMaxImportedNameLength))) {
    if (c >= u' ') {
      format += c;
    } else if (c < kMaxListLevels && has_numbers) {
      format += {u'%', static_cast<char16_t>(u'1' + c)};
    }
  }
  return format;
}

/// Text whose code page is known only once its group has ended: that of the level's font.
class TEncodedText {
 public:
  // Keeps bytes and Unicode characters as separate pieces in their order. The bytes are copied to
  // wait for their code page, while Unicode characters need none and are decoded at once.
  void Read(TTokenizer& tokens) {
    pieces_.clear();
    tokens.ReadGroup([&](const TToken& token) {
      if (token.IsOptional) tokens.SkipGroup();
      if (token.Kind == TTokenKind::kBytes) pieces_.emplace_back(std::string(token.Text));
      if (token.Kind == TTokenKind::kUnicode) pieces_.emplace_back(rtf::Decode(token, 0));
    });
  }

  TKXUnicodeString Decode(int code_page) const {
    TKXUnicodeString text;
    for (const auto& piece : pieces_) {
      const auto* bytes = std::get_if<std::string>(&piece);
      text += bytes ? rtf::Decode({TTokenKind::kBytes, *bytes}, code_page)
                    : std::get<TKXUnicodeString>(piece);
    }
    return text;
  }

 private:
  std::vector<std::variant<std::string, TKXUnicodeString>> pieces_;
};

// The defaults describe plain decimal numbering from 1, which is what a group without any known
// word gives.
struct TOldNumbering {
  TKXListType Type = kxltDecimal;
  int Start = 1;
  int Font = THeader::kDefaultFont;
  int OutlineLevel = 0;
  bool HasMarker = true;
};

const TWordTable<TOldNumbering>& OldNumberingWords() {
  using Old = TOldNumbering;
  static const TWordTable<Old> kWords = {
      {"pnlvlblt", [](Old& o, int) { o.Type = kxltBullet; }},
      {"pnlvlcont", [](Old& o, int) { o.HasMarker = false; }},
      {"pnlvl", [](Old& o, int n) { o.OutlineLevel = n; }},
      {"pnlcltr", [](Old& o, int) { o.Type = kxltLowerAlpha; }},
      {"pnucltr", [](Old& o, int) { o.Type = kxltUpperAlpha; }},
      {"pnlcrm", [](Old& o, int) { o.Type = kxltLowerRoman; }},
      {"pnucrm", [](Old& o, int) { o.Type = kxltUpperRoman; }},
      {"pnord", [](Old& o, int) { o.Type = kxltOrdinal; }},
      {"pncard", [](Old& o, int) { o.Type = kxltCardinalText; }},
      {"pnordt", [](Old& o, int) { o.Type = kxltOrdinalText; }},
      {"pnstart", [](Old& o, int n) { o.Start = n; }},
      {"pnf", [](Old& o, int n) { o.Font = n; }},
  };
  return kWords;
}

}  // namespace

void TLists::ReadListTable(TTokenizer& tokens) {
  tokens.ReadTable([&](const TToken& token) {
    if (token.Is("list")) ReadList(tokens);
  });
}

void TLists::ReadOverrideTable(TTokenizer& tokens) {
  tokens.ReadTable([&](const TToken& token) {
    if (token.Is("listoverride")) ReadOverride(tokens);
  });
}

// Lists are only ever appended, so an index stays good for the ids, overrides and paragraphs that
// hold it. References into the vector do not survive this call.
int TLists::Add(List list) {
  lists_.push_back(std::move(list));
  return static_cast<int>(lists_.size()) - 1;
}

void TLists::ReadList(TTokenizer& tokens) {
  List list;
  int id = 0;
  tokens.ReadGroup([&](const TToken& token) {
    if (token.Is("listid")) id = token.Number;
    if (token.Is("listlevel") && std::ssize(list.levels) < kMaxListLevels) {
      list.levels.push_back(ReadLevel(tokens));
    }
  });
  // Registered only after the group has ended, because the id may follow the levels. When an id
  // occurs twice, the later list is the one that overrides find.
  by_id_[id] = Add(std::move(list));
}

// Collects everything first and works it out after the group, since the font and the number format
// may come after the text that depends on them.
TLists::Level TLists::ReadLevel(TTokenizer& tokens) const {
  Level level;
  TParagraphFormat paragraph;
  TEncodedText text;
  int number_format = 0;
  tokens.ReadGroup([&](const TToken& token) {
    if (token.Is("leveltext")) text.Read(tokens);
    if (token.Is("levelnfc") || token.Is("levelnfcn")) number_format = token.Number;
    if (token.Is("levelstartat")) level.info.StartFrom = token.Number;
    // Words that are not about characters go to a temporary paragraph, from which only the two
    // indents are kept.
    if (!level.font.Apply(token)) paragraph.Apply(token);
  });
  const std::optional<TKXListType> type = FindListType(&TKXListFormat::RtfNumber, number_format);
  level.info.ListType = type.value_or(kxltDecimal);
  // An unknown format is numbered in decimal, and its code is kept so that `AddUsedTo` can report
  // it if the level is used.
  if (!type) level.decimal_for = number_format;
  // Word processors take the document's code page, not the default font's, for a level without
  // a font of its own.
  const int code_page = level.font.CodePageFont == THeader::kDefaultFont
                            ? header_.DocumentCodePage()
                            : header_.CodePage(level.font.CodePageFont);
  level.info.FormatString =
      FormatOfLevelText(text.Decode(code_page), number_format != kNoNumberFormat);
  level.info.LeftIndent = paragraph.Info->LeftIndent;
  level.info.FirstIndent = paragraph.Info->FirstIndent;
  return level;
}

void TLists::ReadOverride(TTokenizer& tokens) {
  Override entry;
  std::optional<int> list;
  std::optional<List> reshaped;
  int number = 0;
  int level = -1;
  tokens.ReadGroup([&](const TToken& token) {
    if (token.Is("listid") && by_id_.contains(token.Number)) list = by_id_[token.Number];
    if (token.Is("ls")) number = token.Number;
    // Levels are not numbered in the file, so their position counts: the first `\lfolevel` takes
    // the index from -1 to 0. Counting stops at `kMaxListLevels`.
    if (token.Is("lfolevel") && level < kMaxListLevels) ++level;
    // Guards the indexing below: the list must be known already, and the level must exist in it.
    if (!list || level < 0 || level >= std::ssize(lists_[*list].levels)) return;

    std::optional<int>& restart = entry.restarts[level];
    // The word alone restarts at the list's own first number, and a `\levelstartat` after it
    // replaces that.
    if (token.Is("listoverridestartat")) restart = lists_[*list].levels[level].info.StartFrom;
    if (token.Is("levelstartat")) restart = token.Number;
    if (token.Is("listlevel")) {
      // The first redefined level makes a copy of the whole list, so that other overrides of the
      // same list keep the original and the remaining levels still have their definitions.
      if (!reshaped) reshaped = List{lists_[*list].levels};
      if (level < std::ssize(reshaped->levels)) reshaped->levels[level] = ReadLevel(tokens);
      // The redefined level brings its own first number, so a separate restart is not needed.
      restart.reset();
    }
  });
  // An override of an unknown list is dropped, and its paragraphs then get no marker from it.
  if (!list) return;
  entry.list = reshaped ? Add(std::move(*reshaped)) : *list;
  overrides_[number] = entry;
}

std::optional<int> TLists::ReadOldNumbering(TTokenizer& tokens) {
  TOldNumbering old;
  TKXUnicodeString before;
  TKXUnicodeString after;
  tokens.ReadGroup([&](const TToken& token) {
    OldNumberingWords().Apply(token, old);
    // The text is decoded with the font read so far, so `\pnf` counts only when it comes before
    // the text.
    if (!token.Is("pntxtb") && !token.Is("pntxta")) return;
    (token.Is("pntxtb") ? before : after) =
        tokens.ReadText(header_.CodePage(old.Font)).substr(0, kMaxImportedNameLength);
  });
  if (!old.HasMarker) return std::nullopt;

  // "(" before and ")" after give the format "(%1)". A bullet takes the text before it as its
  // symbol, or "•" when there is none.
  Level level = {{old.Type, before + u"%1" + after, old.Start}, {.Font = old.Font}};
  if (old.Type == kxltBullet) level.info.FormatString = before.empty() ? u"•" : before;
  // Each paragraph repeats its whole description, so equal descriptions have to lead to the same
  // list for the count to go on. The key joins format, type, first number and outline level. The
  // font is not part of it, and the first paragraph's font stays.
  TKXUnicodeString look = level.info.FormatString;
  for (const int trait : {int{old.Type}, old.Start, old.OutlineLevel})
    look += u' ' + IntToStr(trait);

  const auto [entry, is_new] = old_by_look_.try_emplace(look);
  if (is_new) {
    entry->second = Add(
        {.levels = {level}, .restarts_after_gap = old.OutlineLevel == 0 && old.Type != kxltBullet});
  }
  return entry->second;
}

std::optional<TMarker> TLists::NextMarker(const TParagraphFormat& paragraph,
                                          const TCharacterFormat& text) {
  // True when the previous paragraph had another old list or none. The exchange has to happen for
  // paragraphs without numbering too: after items 1 and 2 and a plain paragraph, the next item
  // starts again from the first number.
  const bool follows_gap =
      std::exchange(previous_old_, paragraph.OldNumbering) != paragraph.OldNumbering;
  std::optional<TMarker> marker;
  std::optional<int> restart;
  // A list override wins over old numbering, and number 0 means no list even if the table has an
  // entry for it.
  if (const auto found = overrides_.find(paragraph.ListOverride);
      paragraph.ListOverride != 0 && found != overrides_.end()) {
    marker = Use(found->second.list, paragraph, text);
    // Taking the restart clears it, so only the first paragraph at this level restarts and later
    // ones count on.
    restart = std::exchange(found->second.restarts[paragraph.ListLevel], std::nullopt);
  } else if (paragraph.OldNumbering) {
    marker = Use(*paragraph.OldNumbering, paragraph, text);
    const List& list = lists_[*paragraph.OldNumbering];
    if (follows_gap && list.restarts_after_gap) restart = list.levels[0].info.StartFrom;
  }
  if (marker) marker->Restart = restart;
  return marker;
}

std::optional<TMarker> TLists::Use(int list_index, const TParagraphFormat& paragraph,
                                   const TCharacterFormat& text) {
  List& list = lists_[list_index];
  if (list.levels.empty()) return std::nullopt;
  // A level deeper than the list has uses the last one: level 4 in a list with a single level
  // becomes 0.
  const int level_no = std::min(paragraph.ListLevel, static_cast<int>(list.levels.size()) - 1);
  Level& level = list.levels[level_no];
  if (level.info.FormatString.empty()) return std::nullopt;

  // Completed on first use only. The indents and font of that first paragraph hold for all later
  // ones at this level.
  if (!std::exchange(level.is_used, true)) level.info = Complete(level, paragraph, text);
  if (!list.style_no) {
    // Numbers lists by first use, which is also the order in which `AddUsedTo` adds them.
    list.style_no = static_cast<int>(used_.size());
    used_.push_back(list_index);
  }
  return TMarker{*list.style_no, level_no};
}

TKXListLevel TLists::Complete(const Level& level, const TParagraphFormat& paragraph,
                              const TCharacterFormat& text) const {
  TKXListLevel info = level.info;
  // Both indents are replaced together, so `\li` without `\fi` also drops the first-line indent of
  // the level.
  if (paragraph.HasIndent) {
    info.LeftIndent = paragraph.Info->LeftIndent;
    info.FirstIndent = paragraph.Info->FirstIndent;
  }
  TCharacterFormat font = level.font;
  // Only size and font are borrowed from the text. Weight, slant and color remain the level's own.
  if (font.HalfPoints == TCharacterFormat::kUnset) font.HalfPoints = text.HalfPoints;
  if (font.Font == THeader::kDefaultFont) font.Font = text.Font;
  info.Font = font.ToStyle(header_);
  if (info.ListType == kxltBullet && info.Font.IsSymbolFont()) {
    // The format cannot be empty here, as `Use` has returned before that. A byte code such as 0xB7
    // is moved up to the private character U+F0B7, the form in which bullets are looked up.
    char16_t symbol = info.FormatString[0];
    if (symbol <= 0xFF) symbol |= kFirstPrivateSymbol;
    if (const std::optional<char16_t> bullet = PortableBullet({&symbol, 1})) {
      info.FormatString = TKXUnicodeString(1, *bullet);
      // An ordinary character no longer needs the symbol font, so the default one takes over.
      // Bullets with no known equivalent keep both their character and their font.
      info.Font.FontName = TFontInfo().FontName;
    }
  }
  return info;
}

void TLists::AddUsedTo(TKXListInfos& styles, TKXOmissions& omissions) const {
  for (const int index : used_) {
    TKXListInfo info = {.Id = styles.Count()};
    // Unused levels are exported as well, because markers refer to a level by its index. The note
    // about decimal numbering is made only for levels that a paragraph has used.
    for (const Level& level : lists_[index].levels) {
      info.Levels.push_back(level.info);
      if (level.is_used && level.decimal_for) {
        NoteDecimalNumbering(omissions, u"\\levelnfc" + IntToStr(*level.decimal_for));
      }
    }
    styles.Add(info);
  }
}

}  // namespace quillmark::rtf
