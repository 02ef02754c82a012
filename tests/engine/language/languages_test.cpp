/*
 * Exercises the process-wide list of languages, the lookup of messages through it and the texts
 * that a generator stores. A lookup works with an index into the list, held by the generator
 * passed to the call or, when none is passed, by the process. Switching by name sets one of these
 * two indices, and a new generator starts with the index of the process. Since registering and
 * switching change state that outlives a test, the fixture rebuilds the list after each of its
 * tests.
 */
#include "quillmark/engine/language/languages.h"

#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "quillmark/engine/language/generator_texts.h"
#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

struct TFakeGenerator final : IKXLocalizable {
  int LanguageIndex() const override { return Index; }
  void SetLanguageIndex(int index) override { Index = index; }
  TKXReportGeneratorTexts& GeneratorTexts() override { return Texts; }

  int Index = KXADefaultLanguageIndex;
  TKXReportGeneratorTexts Texts;
};

// Each of these sets a single message. The others read as English, so under Welsh qmm_gen_False
// still gives "false".
constexpr TQMAMessages kWelsh = MakeMessages({{qmm_gen_True, u"gwir"}});
constexpr TQMAMessages kIrish = MakeMessages({{qmm_gen_True, u"fíor"}});

std::vector<TKXALanguageName> LanguageNames() {
  std::vector<TKXALanguageName> names;
  KXA_EnumLanguages([&](const TKXALanguageName& name) { names.push_back(name); });
  return names;
}

/// The arguments that a text takes, in order: "ssd".
TKXUnicodeString Placeholders(std::u16string_view text) {
  TKXUnicodeString letters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Takes just the one character after the sign, so "%s: %d" gives "sd". A percent sign at the
    // very end adds nothing, because substr at the end of a text gives an empty view.
    if (text[i] == u'%') letters += text.substr(i + 1, 1);
  }
  return letters;
}

// The ranges include both ends and rest on the order of the enumeration: a message inserted inside
// one of them must then be translated in the languages tested below.
bool IsReadByTheEngine(TQMMessageID id) {
  return (id >= qmm_gen_UnknownVariable && id <= qmm_gen_False) ||
         (id >= qmm_et_RuleError && id <= qmm_eerr_ArgumentOutOfRange) ||
         (id >= qmm_ri_ReportQueries && id <= qmm_ri_Cell);
}

class Languages : public testing::Test {
  void TearDown() override {
    // Registering keeps duplicates, so the list has to be emptied first or the built-in names
    // would be there twice. Emptying also drops the language a test has switched to, and
    // registering the built-in ones makes English current again.
    UnregisterLanguages();
    RegisterBuiltInLanguages();
  }
};

TEST_F(Languages, AreRegisteredAtStartUp) {
  const auto names = LanguageNames();
  ASSERT_EQ(names.size(), 34U);
  EXPECT_EQ(names.front(), u"Japanese");
  EXPECT_EQ(names.back(), u"English (US)");
  EXPECT_EQ(KXA_GetLanguageName(), u"English (US)");
  EXPECT_EQ(QMA_GetS(qmm_flt_QM), u"Quillmark Files (*.qm)|*.qm");
}

TEST_F(Languages, AnswerEveryMessageWithThePlaceholdersOfItsEnglishText) {
  // Stops the build when a message is added or removed, so that the number is changed knowingly.
  static_assert(kMessageCount == 488);
  TFakeGenerator generator;
  for (const TKXALanguageName& name : LanguageNames()) {
    SCOPED_TRACE(ToUtf8(name));
    KXA_SwitchLanguage(name, &generator);
    EXPECT_EQ(QMA_GetSHAsIs(qmm_Empty, &generator), u"  ");
    EXPECT_TRUE(QMA_GetS(qmm_flt_QM, &generator).ends_with(u"(*.qm)|*.qm"));
    for (int number = 1; number < kMessageCount; ++number) {
      const auto id = static_cast<TQMMessageID>(number);
      const TKXUnicodeString text = QMA_GetS(id, &generator);
      EXPECT_FALSE(text.empty()) << number;
      // The lookup without a generator still reads English, because the switch above changed the
      // generator alone. Order matters as well as number: a translation that turned "%s %d" into
      // "%d %s" would give "ds" instead of "sd" and fail.
      EXPECT_EQ(Placeholders(text), Placeholders(QMA_GetS(id))) << number;
    }
  }
}

TEST_F(Languages, NineteenTranslateWhatTheEngineReads) {
  int translated_languages = 0;
  TFakeGenerator generator;
  for (const TKXALanguageName& name : LanguageNames()) {
    KXA_SwitchLanguage(name, &generator);
    // A language whose file filter equals the English one counts as untranslated. This skips 15 of
    // the 34 languages, English among them, and leaves 19.
    if (QMA_GetS(qmm_flt_QM, &generator) == QMA_GetS(qmm_flt_QM)) continue;
    ++translated_languages;
    for (int number = 0; number < kMessageCount; ++number) {
      const auto id = static_cast<TQMMessageID>(number);
      // A true translation of these may equal the English text, as "no" does in Spanish, so
      // likeness proves nothing here.
      const bool may_be_alike = id == qmm_ri_OQ || id == qmm_ri_CQ || id == qmm_ri_No;
      if (!IsReadByTheEngine(id) || may_be_alike) continue;
      EXPECT_NE(QMA_GetS(id, &generator), QMA_GetS(id)) << ToUtf8(name) << ' ' << number;
    }
  }
  EXPECT_EQ(translated_languages, 19);
}

TEST_F(Languages, SwitchForOneGeneratorOrForTheNewOnes) {
  TFakeGenerator chinese;
  const TFakeGenerator older;
  // The first switch touches this generator's index alone. The second sets the index of the
  // process, which generators copy when they are created: "older" was made before it and stays
  // English, "newer" is made after it and starts in German.
  KXA_SwitchLanguage(u"Chinese (Big5)", &chinese);
  KXA_SwitchLanguage(u"German");
  const TFakeGenerator newer;

  EXPECT_EQ(KXA_GetLanguageName(&chinese), u"Chinese (Big5)");
  EXPECT_EQ(QMA_GetListSeparator(&chinese), u'，');
  EXPECT_EQ(QMA_GetListSeparator(), u',');
  EXPECT_EQ(QMA_GetUSH(qmm_ri_Yes, &older), u" yes ");
  EXPECT_EQ(QMA_GetUS(qmm_ri_Yes, &newer), u"ja");
  EXPECT_EQ(QMA_GetSAsIs(qmm_ri_Yes), u"ja");
}

TEST_F(Languages, RefuseAnUnknownNameAndChangeNothing) {
  TFakeGenerator generator;
  // Names are compared with regard to case, so "german" does not find "German". The exception
  // leaves the generator's index as it was.
  EXPECT_THAT([&] { KXA_SwitchLanguage(u"german", &generator); },
              testing::ThrowsMessage<Exception>(testing::StrEq("Invalid language: german")));
  EXPECT_EQ(KXA_GetLanguageName(&generator), u"English (US)");
}

TEST_F(Languages, GiveNothingForANegativeIndexAndThrowBeyondTheLast) {
  TFakeGenerator generator;
  // With 34 languages the valid indices run from 0 to 33, so this is the first one past the end.
  generator.Index = 34;
  EXPECT_THROW(QMA_GetS(qmm_gen_True, &generator), EListError);

  // An empty list is no error: the lookups below answer with an empty text or a null pointer
  // instead of throwing.
  UnregisterLanguages();
  EXPECT_EQ(KXA_GetLanguageName(), u"");
  EXPECT_EQ(QMA_GetS(qmm_gen_True), u"");
  EXPECT_EQ(QMA_GetPC(qmm_gen_True), nullptr);
  EXPECT_TRUE(LanguageNames().empty());
}

TEST_F(Languages, DefaultToTheFirstUntilEnglishIsRegistered) {
  UnregisterLanguages();
  QMA_RegisterLanguage(u"Welsh", kWelsh);
  QMA_RegisterLanguage(u"Irish", kIrish);
  // The first language registered becomes current when there is none. English takes over from it
  // as soon as it is registered, although it comes third.
  EXPECT_EQ(KXA_GetLanguageName(), u"Welsh");
  QMA_RegisterLanguage(u"English (US)", kIrish);
  // A repeated name adds a fourth entry instead of replacing the first. Switching by name then
  // finds the earlier entry, which is why the text below is "gwir" and not "fíor".
  QMA_RegisterLanguage(u"Welsh", kIrish);
  EXPECT_EQ(KXA_GetLanguageName(), u"English (US)");

  EXPECT_EQ(LanguageNames().size(), 4U);
  KXA_SwitchLanguage(u"Welsh");
  EXPECT_EQ(QMA_GetS(qmm_gen_True), u"gwir");
  EXPECT_EQ(QMA_GetS(qmm_gen_False), u"false");
}

TEST_F(Languages, LocalizeTenOfAGeneratorsTexts) {
  TFakeGenerator target;
  TFakeGenerator german;
  KXA_SwitchLanguage(u"German", &german);
  target.Texts.KXF = u"mine";
  // The texts are read in the language of the second generator; the target's own language plays no
  // part.
  QMA_LocalizeReportGenerator(target, &german);

  EXPECT_EQ(target.Texts.ErrorUnknownField, u"Unbekanntes Feld „%s“");
  EXPECT_EQ(target.Texts.ErrorInExpression, u"Fehler im Ausdruck");
  EXPECT_EQ(target.Texts.TrueText, u"wahr");
  EXPECT_EQ(target.Texts.FalseText, u"falsch");
  EXPECT_EQ(target.Texts.KXF, u"mine");
  EXPECT_FALSE(target.Texts.StoreText(kxrgtiInvalidFunctionResult));
  // The ten localized texts and the changed KXF make 11. The text for an invalid function result
  // keeps its default and is therefore not stored.
  EXPECT_EQ(SaveProperties(target.Texts).size(), 11U);
}

TEST_F(Languages, AreReadWhileAnotherThreadRegistersAndSwitches) {
  // The thread is joined when this variable is destroyed, also if an assertion below returns
  // early. That happens before the fixture empties the list, so the writer can't register into a
  // list being rebuilt.
  const std::jthread writer([] {
    for (int i = 0; i < 200; ++i) {
      QMA_RegisterLanguage(u"Welsh", kWelsh);
      KXA_SwitchLanguage(i % 2 == 0 ? u"Welsh" : u"English (US)");
    }
  });
  for (int i = 0; i < 2000; ++i) {
    // The reader may meet either language but must get a whole text from one of them, even while
    // the list grows by 200 entries.
    ASSERT_THAT(ToUtf8(QMA_GetS(qmm_gen_True)), testing::AnyOf("true", "gwir"));
  }
}

TEST(GeneratorTexts, StoreOnlyWhatChangedAndCopyEverything) {
  TKXReportGeneratorTexts texts;
  EXPECT_TRUE(SaveProperties(texts).empty());
  // An empty text is a change like any other: what counts is that it differs from the default.
  texts.SetText(kxrgtiTypeOrFormatError, u"");
  const TProperties saved = SaveProperties(texts);
  ASSERT_EQ(saved.size(), 1U);
  EXPECT_EQ(saved[0].Name, "ErrorFieldTypeOrFormat");

  TKXReportGeneratorTexts copy;
  copy.TrueText = u"yes";
  // Defaults are copied too, so "yes" gives way to the source's "true".
  copy.Assign(texts);
  EXPECT_EQ(copy.ErrorFieldTypeOrFormat, u"");
  EXPECT_EQ(copy.GetText(kxrgtiTrue), u"true");
}

TEST(GeneratorTexts, StoreTheExpressionErrorLast) {
  TKXReportGeneratorTexts texts;
  for (int item = kxrgtiUnknownVariable; item <= kxrgtiInvalidFunctionResult; ++item) {
    texts.SetText(static_cast<TKXReportGeneratorTextItem>(item), u"changed");
  }
  std::vector<std::string> names;
  for (const TProperty& property : SaveProperties(texts)) names.push_back(property.Name);
  // The order is compared as well. It is not that of the items: the loop ends with the invalid
  // function result, yet the expression error is stored after it.
  EXPECT_THAT(names, testing::ElementsAre("ErrorUnknownVariable", "ErrorInvalidVariableValue",
                                          "ErrorUnknownTableGenerationRule", "ErrorUnknownField",
                                          "ErrorInvalidFieldValue", "ErrorUnsupportedFieldType",
                                          "ErrorFieldTypeOrFormat", "KXF", "TrueText", "FalseText",
                                          "InvalidFunctionResult", "ErrorInExpression"));
}

}  // namespace
}  // namespace quillmark
