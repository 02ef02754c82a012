/*
 * Keeps one process-wide list of languages behind a mutex and looks up messages in it. A language
 * is known by its position; entries are only appended or all cleared together, so an index keeps
 * its meaning until the registry is emptied. Lookups copy what they need under the lock and go on
 * without it. The message tables themselves are not copied, only pointed to. The text functions
 * build on QMA_GetPC, which also supplies the English fallback.
 */
#include "quillmark/engine/language/languages.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "quillmark/engine/language/generator_texts.h"
#include "quillmark/engine/language/tables/english.h"
#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

// Messages is null only in the default-made entry that stands for a negative index; registration
// always stores the address of a table.
struct TQMLanguageInfo {
  TKXALanguageName LanguageNameEnglish;
  const TQMAMessages* Messages = nullptr;
};

struct TRegistry {
  std::mutex Mutex;
  std::vector<TQMLanguageInfo> Languages;
};

TRegistry& Registry() {
  // A local static is created on first use, and its initialization is thread-safe, so languages
  // can be registered at any point of start-up.
  static TRegistry registry;
  return registry;
}

/// A copy, so that it outlives the lock. Without name and table for a negative index.
TQMLanguageInfo LanguageOf(const IKXLocalizable* generator) {
  const int index = generator ? generator->LanguageIndex() : KXADefaultLanguageIndex.load();
  if (index < 0) return {};
  auto& [mutex, languages] = Registry();
  const std::scoped_lock lock(mutex);
  // Checked under the same lock as the access, so the list cannot shrink in between. With 34
  // languages the indexes 0 to 33 pass.
  CheckIndex(index, static_cast<int>(languages.size()));
  return languages[index];
}

// Returns a snapshot so that callers can work without the lock. The callback of KXA_EnumLanguages
// may therefore call back into the registry; with the lock held, the non-recursive mutex would
// block it.
std::vector<TQMLanguageInfo> AllLanguages() {
  auto& [mutex, languages] = Registry();
  const std::scoped_lock lock(mutex);
  return languages;
}

// kxrgtiKXF and kxrgtiInvalidFunctionResult have no message here, so localizing leaves these two
// texts as they are.
constexpr std::pair<TKXReportGeneratorTextItem, TQMMessageID> kGeneratorMessages[] = {
    {kxrgtiUnknownVariable, qmm_gen_UnknownVariable},
    {kxrgtiInvalidVariableValue, qmm_gen_InvalidVariableValue},
    {kxrgtiUnknownTableGenerationRule, qmm_gen_UnknownTableGenerationRule},
    {kxrgtiUnknownField, qmm_gen_UnknownField},
    {kxrgtiInvalidFieldValue, qmm_gen_InvalidFieldValue},
    {kxrgtiUnsupportedFieldType, qmm_gen_UnsupportedFieldType},
    {kxrgtiTypeOrFormatError, qmm_gen_TypeOrFormatError},
    {kxrgtiErrorInExpression, qmm_gen_ErrorInExpression},
    {kxrgtiTrue, qmm_gen_True},
    {kxrgtiFalse, qmm_gen_False},
};

}  // namespace

std::atomic<int> KXADefaultLanguageIndex = -1;

void QMA_RegisterLanguage(std::u16string_view english_name, const TQMAMessages& messages) {
  auto& [mutex, languages] = Registry();
  const std::scoped_lock lock(mutex);
  languages.push_back({TKXALanguageName(english_name), &messages});
  // The entry is already in the list, so its index is the size less one. Registering "English
  // (US)" replaces a default chosen earlier, even one set through KXA_SwitchLanguage.
  if (KXADefaultLanguageIndex < 0 || english_name == u"English (US)") {
    KXADefaultLanguageIndex = static_cast<int>(languages.size()) - 1;
  }
}

void UnregisterLanguages() {
  auto& [mutex, languages] = Registry();
  const std::scoped_lock lock(mutex);
  // Only the default is reset. A generator that holds an index of its own keeps it, and the index
  // check then rejects it while the list is empty.
  KXADefaultLanguageIndex = -1;
  languages.clear();
}

void KXA_EnumLanguages(const std::function<void(const TKXALanguageName&)>& callback) {
  for (const TQMLanguageInfo& language : AllLanguages()) callback(language.LanguageNameEnglish);
}

void KXA_SwitchLanguage(std::u16string_view name, IKXLocalizable* generator) {
  const std::vector<TQMLanguageInfo> languages = AllLanguages();
  const auto found = std::ranges::find(languages, name, &TQMLanguageInfo::LanguageNameEnglish);
  if (found == languages.end()) throw Exception("Invalid language: " + ToUtf8(name));
  // The position in the snapshot is also the position in the registry, because later registrations
  // only append.
  const auto index = static_cast<int>(found - languages.begin());
  if (generator) {
    generator->SetLanguageIndex(index);
  } else {
    KXADefaultLanguageIndex = index;
  }
}

TKXALanguageName KXA_GetLanguageName(const IKXLocalizable* generator) {
  return LanguageOf(generator).LanguageNameEnglish;
}

const char16_t* QMA_GetPC(TQMMessageID id, const IKXLocalizable* generator) {
  CheckIndex(id, kMessageCount);
  const TQMAMessages* messages = LanguageOf(generator).Messages;
  if (!messages) return nullptr;
  const char16_t* own_text = (*messages)[id];
  // The fallback works per message, so a partly translated table mixes its own texts with English
  // ones.
  return own_text ? own_text : kEnglishMessages[id];
}

TKXUnicodeString QMA_GetS(TQMMessageID id, const IKXLocalizable* generator) {
  const char16_t* text = QMA_GetPC(id, generator);
  // QMA_GetPC may give null, from which no string can be built, so an empty literal takes its
  // place.
  return text ? text : u"";
}

TKXUnicodeString QMA_GetUS(TQMMessageID id, const IKXLocalizable* generator) {
  return QMA_GetS(id, generator);
}

TKXUnicodeString QMA_GetSAsIs(TQMMessageID id, const IKXLocalizable* generator) {
  return QMA_GetS(id, generator);
}

TKXUnicodeString QMA_GetUSH(TQMMessageID id, const IKXLocalizable* generator) {
  return u' ' + QMA_GetS(id, generator) + u' ';
}

TKXUnicodeString QMA_GetSHAsIs(TQMMessageID id, const IKXLocalizable* generator) {
  return QMA_GetUSH(id, generator);
}

char16_t QMA_GetListSeparator(const IKXLocalizable* generator) {
  const TKXALanguageName name = KXA_GetLanguageName(generator);
  if (name == u"Chinese (Simplified)" || name == u"Chinese (Big5)") return u'\uFF0C';
  if (name == u"Farsi") return u'\u060C';
  // A negative index gives an empty name, which matches none of the names above and ends with the
  // plain comma.
  return name == u"Armenian" ? u'\u055D' : u',';
}

void QMA_LocalizeReportGenerator(IKXLocalizable& target, const IKXLocalizable* generator) {
  for (const auto& [item, message] : kGeneratorMessages) {
    // Overwrites the texts in the target, including any set by hand. With a negative index in the
    // source generator the messages are empty, and so are the texts set here.
    target.GeneratorTexts().SetText(item, QMA_GetUS(message, generator));
  }
}

}  // namespace quillmark
