#pragma once

#include <unordered_map>

#include "quillmark/engine/generator/fields/field_syntax.h"
#include "quillmark/engine/generator/fields/parsed_field.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

/// What a run has parsed, by its text. Each method calls `use` with the parsed form and returns
/// its result; `use` may come back here. Nothing is ever evicted: beyond `kMaxCachedFields`, a new
/// text is parsed each time.
class TKXFieldCache {
 public:
  explicit TKXFieldCache(std::u16string_view kxf_text) : kxf_text_(kxf_text) {}

  template <typename Use>
  auto WithField(std::u16string_view text, const Use& use) {
    return With(fields_, use, text, kxf_text_);
  }

  template <typename Use>
  auto WithField(const TKXTemplatePiece& piece, const Use& use) {
    return piece.HasDoubledBraces ? WithField(ReplaceAll(piece.Text, u"}}", u"}"), use)
                                  : WithField(piece.Text, use);
  }

  template <typename Use>
  auto WithFieldName(std::u16string_view text, const Use& use) {
    return With(names_, use, text);
  }

 private:
  template <typename Parsed>
  using Map = std::unordered_map<TKXUnicodeString, const Parsed, TStringHash, std::equal_to<>>;

  template <typename Parsed, typename Use, typename... Args>
  static auto With(Map<Parsed>& map, const Use& use, std::u16string_view text,
                   const Args&... args) {
    auto found = map.find(text);
    if (found == map.end()) {
      if (map.size() >= kMaxCachedFields) return use(Parsed(text, args...));
      found = map.try_emplace(TKXUnicodeString(text), text, args...).first;
    }
    return use(found->second);
  }

  TKXUnicodeString kxf_text_;
  Map<TKXParsedField> fields_;
  Map<TKXFieldName> names_;
};

}  // namespace quillmark
