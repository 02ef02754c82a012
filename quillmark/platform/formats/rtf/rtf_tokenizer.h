#pragma once

#include <optional>
#include <unordered_map>

#include "quillmark/platform/runtime/strings.h"

namespace quillmark::rtf {

enum class TTokenKind : std::uint8_t { kGroupStart, kGroupEnd, kWord, kBytes, kUnicode, kBinary };

struct TToken {
  TTokenKind Kind = TTokenKind::kWord;
  /// A control word or symbol without its backslash, or bytes, which last until the next token.
  std::string_view Text;
  /// A word's number, 1 when it has none; or a UTF-16 unit.
  int Number = 1;
  /// The word opens a `{\*` group, which is to be skipped by those who do not know it.
  bool IsOptional = false;
  /// The word comes first in its group, or first behind its `\*`: only there may it start a
  /// destination.
  bool OpensGroup = false;

  bool Is(std::string_view word) const { return Kind == TTokenKind::kWord && Text == word; }
  bool IsText() const { return Kind == TTokenKind::kBytes || Kind == TTokenKind::kUnicode; }
};

/// The characters of a token that `IsText`.
TKXUnicodeString Decode(const TToken& token, int code_page);

/// Words that the body's paragraphs have, and no table of the header.
bool IsParagraphWord(std::string_view word);

/// Cuts RTF into tokens. It resolves `\'hh`, `\bin`, `\uc` and `\u`, whose substitutes it drops.
/// Data that ends inside a group or nests beyond `kMaxRtfGroupDepth` throws `EReadError`.
class TTokenizer {
 public:
  explicit TTokenizer(std::string_view bytes) : rest_(bytes) {}

  /// How many groups are open.
  int Depth() const { return static_cast<int>(substitute_lengths_.size()) - 1; }

  TToken Next();
  /// The name of the control word that comes next; empty if something else does.
  std::string_view PeekWord();

  // These three consume the rest of the current group, its closing brace included.

  /// Calls `visit` for the tokens, also for those of inner groups that it does not consume itself.
  template <typename Visit>
  void ReadGroup(const Visit& visit) {
    for (const int depth = Depth(); Depth() >= depth;) visit(Next());
  }
  /// As `ReadGroup`, for a table of the header. That never holds the body's paragraphs, so it ends
  /// before one at its own level: a damaged table runs on into the body, which is left to the
  /// caller.
  template <typename Visit>
  void ReadTable(const Visit& visit) {
    for (const int depth = Depth(); Depth() >= depth;) {
      if (Depth() == depth && IsParagraphWord(PeekWord())) return;
      visit(Next());
    }
  }
  void SkipGroup();
  /// The text, without that of optional groups.
  TKXUnicodeString ReadText(int code_page);
  /// How many of the words taken are `IsParagraphWord`.
  int ParagraphWords() const { return paragraph_words_; }

 private:
  void SkipLineEnds();
  char Take();
  bool AtEscapedByte() const;
  char TakeByte();
  TToken TakeBytes();
  TToken TakeWord();
  int TakeNumber();
  void SkipSubstitute();

  std::string_view rest_;
  std::string bytes_;
  std::vector<int> substitute_lengths_ = {1};  // `\uc` outside all groups, then in each open one.
  bool at_group_start_ = false;
  int paragraph_words_ = 0;
};

/// What control words do to a `Target`, given their number.
template <typename Target>
class TWordTable {
 public:
  using Action = void (*)(Target&, int);

  TWordTable(std::initializer_list<std::pair<const std::string_view, Action>> actions)
      : actions_(actions) {}

  /// False when the token is none of the table's words.
  bool Apply(const TToken& token, Target& target) const {
    if (token.Kind != TTokenKind::kWord) return false;
    const auto found = actions_.find(token.Text);
    if (found != actions_.end()) found->second(target, token.Number);
    return found != actions_.end();
  }

 private:
  std::unordered_map<std::string_view, Action> actions_;
};

/// -1 for any other character.
int HexDigitValue(char c);

}  // namespace quillmark::rtf
