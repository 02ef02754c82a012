#pragma once

// The language registry and message lookup. Everything here may be called from several threads.
// Where a function takes a generator, null stands for the default language.

#include <atomic>
#include <functional>

#include "quillmark/engine/language/localizable.h"
#include "quillmark/engine/language/message_table.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// The English name under which a language is registered, such as "English (US)".
using TKXALanguageName = TKXUnicodeString;

/// The language that new generators start with; -1 while none is registered.
extern std::atomic<int> KXADefaultLanguageIndex;

/// Appends a language, even under a name that is taken. The first one becomes the default, as does
/// "English (US)". The table and its texts must stay for as long as it is registered.
void QMA_RegisterLanguage(std::u16string_view english_name, const TQMAMessages& messages);

/// Appends the 34 languages of the library, "English (US)" last. Start-up does this.
void RegisterBuiltInLanguages();

/// Empties the registry. Shutdown does this.
void UnregisterLanguages();

/// Calls back with every name, in the order of registration.
void KXA_EnumLanguages(const std::function<void(const TKXALanguageName&)>& callback);

/// Chooses the first language of exactly that name; throws `Exception` when there is none.
void KXA_SwitchLanguage(std::u16string_view name, IKXLocalizable* generator = nullptr);

// For a negative language index the following give an empty text, and `QMA_GetPC` gives null. An
// index beyond the registered languages throws `EListError`.

TKXALanguageName KXA_GetLanguageName(const IKXLocalizable* generator = nullptr);

/// The table's own text, without a copy.
const char16_t* QMA_GetPC(TQMMessageID id, const IKXLocalizable* generator = nullptr);

/// The text of a message. The three names are synonyms.
TKXUnicodeString QMA_GetS(TQMMessageID id, const IKXLocalizable* generator = nullptr);
TKXUnicodeString QMA_GetUS(TQMMessageID id, const IKXLocalizable* generator = nullptr);
TKXUnicodeString QMA_GetSAsIs(TQMMessageID id, const IKXLocalizable* generator = nullptr);

/// The text between two spaces, as for the heading of a group box. The two names are synonyms.
TKXUnicodeString QMA_GetUSH(TQMMessageID id, const IKXLocalizable* generator = nullptr);
TKXUnicodeString QMA_GetSHAsIs(TQMMessageID id, const IKXLocalizable* generator = nullptr);

/// What the language writes between the items of a list; a comma in most.
char16_t QMA_GetListSeparator(const IKXLocalizable* generator = nullptr);

/// Sets the target's error texts, `TrueText` and `FalseText` from the language of `generator`.
void QMA_LocalizeReportGenerator(IKXLocalizable& target, const IKXLocalizable* generator);

}  // namespace quillmark
