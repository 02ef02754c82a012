/*
 * Checks the component widgets through Qt's property system as well as through their own methods,
 * comparing what a widget shows with the state of the component it wraps. The shape test walks the
 * meta-object and diffs saved properties, so it needs no list of names. The generator tests cover
 * language, texts and the lookup of a data provider by object name, and the last test compares
 * icons as images. The fixture supplies the `QApplication` that widgets and pixmaps need.
 */
#include <QMetaProperty>

#include "quillmark/engine/providers/mem_provider.h"
#include "quillmark/engine/providers/sqlite_provider.h"
#include "quillmark/widgets/component_icons.h"
#include "quillmark/widgets/generator_widget.h"
#include "quillmark/widgets/provider_widgets.h"
#include "quillmark/widgets/shape_widget.h"
#include "tests/support/widget_application.h"

namespace quillmark {
namespace {

class ComponentWidgetsTest : public WidgetTest {};

// The names of the stored properties that differ, nested ones included.
void AddChanged(const TProperties& before, const TProperties& after, std::string& names) {
  // Names are joined without a separator, so a lone change gives exactly its own name, while a
  // second one makes the string longer and fails the comparison with a single name.
  for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
    if (before[i].Values != after[i].Values) names += after[i].Name;
    AddChanged(before[i].Children, after[i].Children, names);
  }
}

// Gives a value that differs from the current one, since writing an equal value would leave no
// change to find. Enums fall through to the last line and move on by one, for example from 0 to 1.
QVariant OtherValue(const QMetaProperty& property, const QVariant& value) {
  if (property.typeId() == QMetaType::QColor) return QColor(1, 2, 3);
  if (property.typeId() == QMetaType::Bool) return !value.toBool();
  return value.toInt() + 1;
}

TEST_F(ComponentWidgetsTest, EachShapePropertyReachesItsNamesake) {
  const QMetaObject& meta = TKXShapeWidget::staticMetaObject;
  // Starting at `propertyOffset()` leaves out what `QWidget` declares. The fixed count makes a
  // property that is added or dropped show up here.
  ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), 16);
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    // A fresh widget for each property keeps earlier writes out of the diff.
    TKXShapeWidget widget;
    const TProperties before = SaveAllProperties(widget.Component());
    const QVariant value = OtherValue(property, property.read(&widget));
    property.write(&widget, value);

    std::string changed;
    AddChanged(before, SaveAllProperties(widget.Component()), changed);
    EXPECT_EQ(changed, property.name());
    const QVariant read = property.read(&widget);
    // An enum reads back as its own type while `value` holds an int, so it is converted before the
    // two are compared.
    EXPECT_EQ(property.isEnumType() ? QVariant(read.toInt()) : read, value) << property.name();
  }
  EXPECT_EQ(QMetaEnum::fromType<TKXShapeWidget::Kind>().keyCount(), kShapeCount);
}

TEST_F(ComponentWidgetsTest, AnUnknownLanguageChangesNothingAndIsToldToAReceiverInstead) {
  // Static because the handler must be a plain function pointer, so its lambda can't capture a
  // local.
  static QStringList warnings;
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        warnings.append(message);
      });
  TKXReportGeneratorWidget widget;
  widget.setProperty("Language", "German");
  widget.setProperty("Language", "Klingon");
  EXPECT_EQ(widget.Language(), "German");
  EXPECT_EQ(warnings, QStringList({"Invalid language: Klingon"}));

  QStringList problems;
  // With a receiver connected, a failure goes to the signal and not to the message log, so
  // `warnings` stays at one entry. A language that is accepted sends an empty string.
  QObject::connect(&widget, &TKXReportGeneratorWidget::LanguageSet,
                   [&](const QString& problem) { problems.append(problem); });
  widget.setProperty("Language", "Klingon");
  widget.setProperty("Language", "French");
  qInstallMessageHandler(previous);
  EXPECT_EQ(problems, QStringList({"Invalid language: Klingon", ""}));
  EXPECT_EQ(warnings.size(), 1);
  EXPECT_EQ(widget.Language(), "French");
}

TEST_F(ComponentWidgetsTest, TextsAreSetAsAWholeAndShownWhereTheyDiffer) {
  TKXReportGeneratorWidget widget;
  EXPECT_EQ(widget.Texts(), QStringList());
  // An unknown name and an entry without "=" are dropped. The split is at the first "=", so
  // "Fehler = da" keeps its own.
  widget.SetTexts({"TrueText=ja", "Bogus=1", "no separator", "ErrorInExpression=Fehler = da"});
  EXPECT_EQ(widget.Component().Texts.TrueText, u"ja");
  QStringList shown = widget.Texts();
  shown.sort();
  EXPECT_EQ(shown, QStringList({"ErrorInExpression=Fehler = da", "TrueText=ja"}));

  // The new list replaces the old one, so `TrueText`, which it doesn't mention, returns to "true".
  widget.setProperty("Texts", QStringList{"FalseText=nein"});
  EXPECT_EQ(widget.Component().Texts.TrueText, u"true");
  EXPECT_EQ(widget.Component().Texts.FalseText, u"nein");
}

TEST_F(ComponentWidgetsTest, AGeneratorFindsTheProviderOfItsOwnFormOnce) {
  QWidget window;
  QWidget other_form(&window);
  TKXReportDBDataProviderWidget other(&other_form);
  other.setObjectName("data");
  QWidget form(&window);
  TKXReportGeneratorWidget generator(&form);
  // The name is set before `own` exists, so the lookup has to wait until the provider is read. The
  // widget of the same name in `other_form` must not be picked.
  generator.SetDataProvider("data");
  TKXReportBindSourceDataProviderWidget own(&form);
  own.setObjectName("data");
  EXPECT_EQ(generator.Component().DataProvider, &own.Component());

  // Once the name has been resolved, a null set by hand stays; reading again doesn't repeat the
  // lookup.
  generator.Component().DataProvider = nullptr;
  EXPECT_EQ(generator.Component().DataProvider, nullptr);

  generator.SetDataProvider("missing");
  EXPECT_EQ(generator.Component().DataProvider, nullptr);
}

TEST_F(ComponentWidgetsTest, FiveClassesHaveIconsWhichDescendantsInherit) {
  const QIcon icons[] = {
      ComponentIcon(TKXReportGenerator()),
      ComponentIcon(TKXShape()),
      ComponentIcon(TKXReportBindSourceDataProvider()),
      ComponentIcon(TKXReportSQLiteDataProvider(TInMemoryDatabase())),
      ComponentIcon(TKXReportDBDataProvider()),
  };
  QList<QImage> seen;
  for (const QIcon& icon : icons) {
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{24, 24}, {16, 16}}));
    EXPECT_FALSE(seen.contains(icon.pixmap(16).toImage()));
    seen.append(icon.pixmap(16).toImage());
  }
  // `seen.back()` is the icon of `TKXReportDBDataProvider`, the last in the array, so that entry
  // must stay last.
  EXPECT_EQ(ComponentIcon(TKXReportDBMemDataProvider()).pixmap(16).toImage(), seen.back());
  EXPECT_TRUE(ComponentIcon(TComponent()).isNull());
}

}  // namespace
}  // namespace quillmark
