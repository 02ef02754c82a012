/*
 * Checks the built designer plugin from both sides: as a palette for a form editor, and as the
 * source of widgets for a form loaded at run time. SetUp loads the plugin and keeps its palette,
 * which the first two tests walk through. The third lets QUiLoader find the plugin by its folder
 * and then looks at the components that the loaded form has configured.
 */
#include <QDesignerFormEditorInterface>
#include <QDesignerTaskMenuExtension>
#include <QExtensionManager>
#include <QFileInfo>
#include <QMenu>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <gmock/gmock.h>

#include "quillmark/widgets/generator_widget.h"
#include "quillmark/widgets/provider_widgets.h"
#include "quillmark/widgets/shape_widget.h"
#include "tests/support/widget_application.h"

namespace quillmark {
namespace {

using testing::ElementsAre;

class DesignerPluginTest : public WidgetTest {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can rely on a loaded
  // plugin. The loader may go out of scope: QPluginLoader leaves a plugin in memory unless unload
  // is called, so the pointers in palette_ stay valid.
  void SetUp() override {
    QPluginLoader loader(QUILLMARK_PLUGIN);
    auto* plugin = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    ASSERT_NE(plugin, nullptr) << loader.errorString().toStdString();
    palette_ = plugin->customWidgets();
  }

  QList<QDesignerCustomWidgetInterface*> palette_;
};

TEST_F(DesignerPluginTest, PresentsTheRegisteredPages) {
  std::vector<std::string> entries;
  for (QDesignerCustomWidgetInterface* entry : palette_) {
    entries.push_back((entry->group() + ": " + entry->name()).toStdString());
    // Made without a parent, so the test owns the widget and must delete it.
    const std::unique_ptr<QWidget> widget(entry->createWidget(nullptr));
    EXPECT_EQ(widget->metaObject()->className(), entry->name());
    EXPECT_FALSE(entry->icon().isNull());
    // Drops the delimiter at each end of the include name. What is left must be a path from the
    // parent of the tests directory to a header that exists.
    const QString header = entry->includeFile().mid(1).chopped(1);
    EXPECT_TRUE(QFileInfo::exists(QUILLMARK_TESTS_DIR "/../" + header)) << entries.back();
  }
  EXPECT_THAT(entries,
              ElementsAre("Quillmark: quillmark::TKXReportGeneratorWidget",
                          "Kanthex Misc: quillmark::TKXShapeWidget",
                          "Quillmark Data: quillmark::TKXReportBindSourceDataProviderWidget",
                          "Quillmark Data: quillmark::TKXReportDBDataProviderWidget"));
}

TEST_F(DesignerPluginTest, TheGeneratorsMenuChoosesALanguage) {
  // The setter is protected in Qt's class; the using declaration opens it to the test, which needs
  // no other part of a designer.
  struct Designer : QDesignerFormEditorInterface {
    using QDesignerFormEditorInterface::setExtensionManager;
  } core;
  QExtensionManager manager;
  core.setExtensionManager(&manager);
  // Must come before the menu is asked for: the manager has no extensions of its own, and the
  // entries get at it through core.
  for (QDesignerCustomWidgetInterface* entry : palette_) entry->initialize(&core);

  TKXReportGeneratorWidget generator;
  const auto* extension = qt_extension<QDesignerTaskMenuExtension*>(&manager, &generator);
  ASSERT_NE(extension, nullptr);
  ASSERT_EQ(extension->taskActions().size(), 1);
  QMenu& menu = *extension->taskActions()[0]->menu();
  EXPECT_EQ(menu.title(), "Language");

  // A popup makes QMenu emit aboutToShow, where a menu can fill itself or update its check marks,
  // so the actions are examined only afterwards. Unlike exec, popup returns at once.
  menu.popup({});
  menu.hide();
  ASSERT_EQ(menu.actions().size(), 34);
  EXPECT_EQ(menu.actions().back()->text(), "English (US)");
  EXPECT_TRUE(menu.actions().back()->isChecked());
  // Makes sure that triggering this action below is a real change of language. Its position in the
  // menu must also be the language's index.
  EXPECT_FALSE(menu.actions()[5]->isChecked());

  menu.actions()[5]->trigger();
  EXPECT_EQ(generator.Component().LanguageIndex(), 5);
}

TEST_F(DesignerPluginTest, ASavedFormConfiguresItsComponentsAndShowsOnlyTheShape) {
  QUiLoader loader;
  // Leaves the folder of the plugin under test as the only one searched, so an installed copy
  // can't supply the widgets instead.
  loader.clearPluginPaths();
  loader.addPluginPath(QFileInfo(QUILLMARK_PLUGIN).path());
  QFile file(QUILLMARK_TESTS_DIR "/design/report_form.ui");
  const std::unique_ptr<QWidget> form(loader.load(&file));
  ASSERT_NE(form, nullptr) << loader.errorString().toStdString();
  // A child counts as visible only once its form is shown. Without this call the two checks for
  // hidden widgets would pass for the wrong reason.
  form->show();

  auto* shape = form->findChild<TKXShapeWidget*>();
  auto* provider = form->findChild<TKXReportDBDataProviderWidget*>();
  auto* generator_widget = form->findChild<TKXReportGeneratorWidget*>();
  ASSERT_TRUE(shape && provider && generator_widget);
  EXPECT_TRUE(shape->isVisible());
  EXPECT_FALSE(provider->isVisible());
  EXPECT_FALSE(generator_widget->isVisible());

  EXPECT_EQ(shape->Component().ShapeProperties.Shape(), kxrshStar);
  EXPECT_EQ(shape->grab().toImage().pixel(shape->rect().center()), 0xFFF2A93B);
  EXPECT_EQ(provider->Component().UseRecordCount, kxrrcmUseAlways);

  const TKXReportGenerator& generator = generator_widget->Component();
  // Compares addresses: the form must link the generator to the very provider that lies on it, not
  // to an equal one.
  EXPECT_EQ(generator.DataProvider, &provider->Component());
  EXPECT_EQ(generator.Language(), u"German");
  EXPECT_EQ(generator.Variables.Value(u"Shop"), u"Tea House");
  EXPECT_EQ(generator.Texts.TrueText, u"ja");
  EXPECT_EQ(generator.ErrorColor, 0xFF0000FF);
  EXPECT_EQ(generator.SynchronizedEvents, TKXReportGeneratorEventIds().set(kxrgeOnError));
}

}  // namespace
}  // namespace quillmark
