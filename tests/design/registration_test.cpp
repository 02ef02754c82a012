/*
 * Checks what Register puts into a design registry: components offered by the kind of form, and
 * property editors chosen by the name of a property's type. An editor reaches its property only
 * through the getter and setter of a TStringAccess, so the tests can join one to a generator or to
 * nothing at all.
 */
#include "quillmark/design/registration.h"

#include <gmock/gmock.h>

#include "quillmark/engine/generator/report_generator.h"
#include "quillmark/platform/controls/control.h"
#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

using testing::ElementsAre;

// Gathers the values in the order in which the editor hands them out, which the tests rely on.
std::vector<std::string> ValuesOf(const TStringProperty& editor) {
  std::vector<std::string> values;
  editor.GetValues([&](const TKXUnicodeString& value) { values.push_back(ToUtf8(value)); });
  return values;
}

TEST(RegistrationTest, GroupedComponentsAreOfferedOnlyForFormsOfControls) {
  TDesignRegistry registry;
  Register(registry);
  registry.RegisterComponents<TComponent>(u"Ungrouped");

  EXPECT_EQ(registry.PaletteFor(typeid(TControl)).size(), 5);
  const auto elsewhere = registry.PaletteFor(typeid(TComponent));
  ASSERT_EQ(elsewhere.size(), 1);
  EXPECT_EQ(elsewhere[0]->Page, u"Ungrouped");
}

TEST(RegistrationTest, TheLanguageEditorListsAndSetsLanguages) {
  TDesignRegistry registry;
  Register(registry);
  TKXReportGenerator generator;
  // Both functions hold the generator by reference, so it has to outlive the editor made from
  // them.
  const TStringAccess access{[&] { return generator.Language(); },
                             [&](const auto& name) { generator.SetLanguage(name); }};
  // The type name alone decides: the same access under the plain string type gets no editor, which
  // is reported as null.
  EXPECT_EQ(registry.CreateEditor("TKXUnicodeString", access), nullptr);
  const auto editor = registry.CreateEditor("TKXALanguageName", access);
  ASSERT_NE(editor, nullptr);

  EXPECT_TRUE(editor->GetAttributes()[paValueList]);
  EXPECT_FALSE(editor->GetAttributes()[paSortList]);
  ASSERT_EQ(ValuesOf(*editor).size(), 34);
  EXPECT_EQ(ValuesOf(*editor).back(), "English (US)");

  editor->SetValue(u"German");
  // A refused name must leave the property as it was, so German is still there afterwards.
  EXPECT_THROW(editor->SetValue(u"Klingon"), Exception);
  EXPECT_EQ(editor->GetValue(), u"German");
}

TEST(RegistrationTest, AListEditorLeavesSortingToTheDesigner) {
  struct TeaProperty : TKXReportStringProperty {
    using TKXReportStringProperty::TKXReportStringProperty;
    void GetValueList(TStrings& list) const override { list = {u"Sencha", u"Assam"}; }
  };
  const TeaProperty editor(TStringAccess{});
  // Pins the whole set of attributes: 41 is 32 + 8 + 1, so exactly three are set, and one more or
  // less changes the number.
  EXPECT_EQ(editor.GetAttributes().to_ulong(), 41);
  // Sencha stays ahead of Assam, as the list was given. The empty access is enough because no
  // value is read or set.
  EXPECT_THAT(ValuesOf(editor), ElementsAre("Sencha", "Assam"));
}

}  // namespace
}  // namespace quillmark
