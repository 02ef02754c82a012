#include "quillmark/engine/language/languages.h"
#include "quillmark/engine/language/tables/english.h"

namespace quillmark {
namespace {

struct TBuiltInLanguage {
  std::u16string_view Name;
  const TQMAMessages& Messages;
};

// Applications may keep language indexes, so the order stays. A translation covers the file filter
// and the messages that the engine reads; a language without one answers in English.
constexpr TBuiltInLanguage kBuiltInLanguages[] = {
    {u"Japanese", kEnglishMessages},
    {u"Korean", kEnglishMessages},
    {u"Danish", kEnglishMessages},
    {u"Malay", kEnglishMessages},
    {u"Catalan", kEnglishMessages},
    {u"Thai", kEnglishMessages},
    {u"Armenian", kEnglishMessages},
    {u"Hindi", kEnglishMessages},
    {u"Bulgarian", kEnglishMessages},
    {u"Finnish", kEnglishMessages},
    {u"Romanian", kEnglishMessages},
    {u"Chinese (Big5)", kEnglishMessages},
    {u"Polish", kEnglishMessages},
    {u"Hungarian", kEnglishMessages},
    {u"Chinese (Simplified)", kEnglishMessages},
    {u"Byelorussian", kEnglishMessages},
    {u"Turkish", kEnglishMessages},
    {u"Ukrainian", kEnglishMessages},
    {u"Spanish", kEnglishMessages},
    {u"Lithuanian", kEnglishMessages},
    {u"Farsi", kEnglishMessages},
    {u"Slovenian", kEnglishMessages},
    {u"Slovak", kEnglishMessages},
    {u"Dutch (NL)", kEnglishMessages},
    {u"Czech", kEnglishMessages},
    {u"Portuguese (Portuguese)", kEnglishMessages},
    {u"Portuguese (Brazilian)", kEnglishMessages},
    {u"French", kEnglishMessages},
    {u"Italian", kEnglishMessages},
    {u"German", kEnglishMessages},
    {u"Norwegian", kEnglishMessages},
    {u"Swedish", kEnglishMessages},
    {u"Russian", kEnglishMessages},
    {u"English (US)", kEnglishMessages},
};

}  // namespace

void RegisterBuiltInLanguages() {
  for (const auto& [name, messages] : kBuiltInLanguages) QMA_RegisterLanguage(name, messages);
}

}  // namespace quillmark
