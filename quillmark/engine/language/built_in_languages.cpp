/*
 * Fills the language registry from one constant table, walked from first to last. In a registry
 * that starts empty, the position of an entry here becomes its language index, so inserting or
 * moving an entry shifts the indexes after it.
 */
#include "quillmark/engine/language/languages.h"
#include "quillmark/engine/language/tables/brazilian_portuguese.h"
#include "quillmark/engine/language/tables/catalan.h"
#include "quillmark/engine/language/tables/danish.h"
#include "quillmark/engine/language/tables/english.h"
#include "quillmark/engine/language/tables/european_portuguese.h"
#include "quillmark/engine/language/tables/finnish.h"
#include "quillmark/engine/language/tables/german.h"
#include "quillmark/engine/language/tables/hindi.h"
#include "quillmark/engine/language/tables/hungarian.h"
#include "quillmark/engine/language/tables/japanese.h"
#include "quillmark/engine/language/tables/korean.h"
#include "quillmark/engine/language/tables/lithuanian.h"
#include "quillmark/engine/language/tables/norwegian.h"
#include "quillmark/engine/language/tables/russian.h"
#include "quillmark/engine/language/tables/simplified_chinese.h"
#include "quillmark/engine/language/tables/spanish.h"
#include "quillmark/engine/language/tables/thai.h"
#include "quillmark/engine/language/tables/traditional_chinese.h"
#include "quillmark/engine/language/tables/turkish.h"
#include "quillmark/engine/language/tables/ukrainian.h"

namespace quillmark {
namespace {

// Pairs a registered name with its messages. Languages that share the English table still need
// entries of their own, because the name also matters: the list separator is chosen by it, so
// "Farsi" and "Armenian" get their own separator although their messages are English.
struct TBuiltInLanguage {
  std::u16string_view Name;
  const TQMAMessages& Messages;
};

// Applications may keep language indexes, so the order stays. A translation covers the file filter
// and the messages that the engine reads; a language without one answers in English.
constexpr TBuiltInLanguage kBuiltInLanguages[] = {
    {u"Japanese", kJapaneseMessages},
    {u"Korean", kKoreanMessages},
    {u"Danish", kDanishMessages},
    {u"Malay", kEnglishMessages},
    {u"Catalan", kCatalanMessages},
    {u"Thai", kThaiMessages},
    {u"Armenian", kEnglishMessages},
    {u"Hindi", kHindiMessages},
    {u"Bulgarian", kEnglishMessages},
    {u"Finnish", kFinnishMessages},
    {u"Romanian", kEnglishMessages},
    {u"Chinese (Big5)", kTraditionalChineseMessages},
    {u"Polish", kEnglishMessages},
    {u"Hungarian", kHungarianMessages},
    {u"Chinese (Simplified)", kSimplifiedChineseMessages},
    {u"Byelorussian", kEnglishMessages},
    {u"Turkish", kTurkishMessages},
    {u"Ukrainian", kUkrainianMessages},
    {u"Spanish", kSpanishMessages},
    {u"Lithuanian", kLithuanianMessages},
    {u"Farsi", kEnglishMessages},
    {u"Slovenian", kEnglishMessages},
    {u"Slovak", kEnglishMessages},
    {u"Dutch (NL)", kEnglishMessages},
    {u"Czech", kEnglishMessages},
    {u"Portuguese (Portuguese)", kEuropeanPortugueseMessages},
    {u"Portuguese (Brazilian)", kBrazilianPortugueseMessages},
    {u"French", kEnglishMessages},
    {u"Italian", kEnglishMessages},
    {u"German", kGermanMessages},
    {u"Norwegian", kNorwegianMessages},
    {u"Swedish", kEnglishMessages},
    {u"Russian", kRussianMessages},
    {u"English (US)", kEnglishMessages},
};

}  // namespace

void RegisterBuiltInLanguages() {
  // The registry keeps the address of each message table, not a copy. Starting from an empty
  // registry, "Japanese" becomes the default at index 0 for a while, until "English (US)", the
  // last of the 34, takes over with index 33. A second call without UnregisterLanguages in between
  // appends all of them again; a search by name would still find the earlier ones.
  for (const auto& [name, messages] : kBuiltInLanguages) QMA_RegisterLanguage(name, messages);
}

}  // namespace quillmark
