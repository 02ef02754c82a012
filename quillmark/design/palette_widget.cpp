/*
 * Links each palette entry to a Qt widget class through a constant table, searched by the type of
 * the entry's sample component. The constructor does that search once, and the descriptions, the
 * form XML and the creation of widgets all draw on the row it found. Widgets created on a form
 * under design also get delayed messages about language problems. `initialize` adds the factory of
 * the context menus that list property values.
 */
#include "quillmark/design/palette_widget.h"

#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QExtensionManager>
#include <QMessageBox>

#include "quillmark/design/problem_notice.h"
#include "quillmark/design/value_list_menu.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/widgets/component_icons.h"
#include "quillmark/widgets/generator_widget.h"
#include "quillmark/widgets/provider_widgets.h"
#include "quillmark/widgets/shape_widget.h"

namespace quillmark {

// A row of the table that ties a component type to its widget class. It holds references and
// pointers only, so what they refer to must have static storage.
struct TWidgetClass {
  const std::type_info& Component;
  const QMetaObject& Meta;
  std::unique_ptr<QWidget> (*Create)(QWidget* parent);
  const char* Header;
  const char* ObjectName;
  const char* Hint;
};

namespace {

template <typename Widget>
constexpr TWidgetClass Describe(const char* header, const char* object_name, const char* hint) {
  // It captures nothing, so it converts to the plain function pointer that `Create` holds.
  const auto create = [](QWidget* parent) -> std::unique_ptr<QWidget> {
    return std::make_unique<Widget>(parent);
  };
  using Component = decltype(std::declval<Widget>().Component());
  // `typeid` ignores a reference and an outer const, so whatever way `Component()` returns its
  // component, the row is keyed by the component's own class.
  return {typeid(Component), Widget::staticMetaObject, create, header, object_name, hint};
}

constexpr TWidgetClass kWidgetClasses[] = {
    Describe<TKXReportGeneratorWidget>("generator_widget.h", "generator",
                                       "Turns a template and data into a report"),
    Describe<TKXShapeWidget>("shape_widget.h", "shape", "Shows a shape"),
    Describe<TKXReportBindSourceDataProviderWidget>("provider_widgets.h", "bindSourceProvider",
                                                    "Serves lists of objects to a generator"),
    Describe<TKXReportDBDataProviderWidget>("provider_widgets.h", "dataSetProvider",
                                            "Serves data sets to a generator"),
};

const TWidgetClass& WidgetClassOf(const TComponent& component) {
  for (const TWidgetClass& widget_class : kWidgetClasses) {
    // Compares the dynamic type exactly. A descendant of a listed component finds no row and ends
    // in the exception, so each registered palette component for these forms needs a row of its
    // own.
    if (widget_class.Component == typeid(component)) return widget_class;
  }
  throw EKanthexError("No widget stands for " + component.ClassName());
}

// Previews and `QUiLoader` get their widgets here too. Designer's own `findFormWindow` would stop
// at a dialog that is still being loaded.
bool IsBeingDesigned(const QObject* object) {
  // The search starts with the object itself and climbs the parents. A null parent ends it at once
  // with false.
  while (object && !qobject_cast<const QDesignerFormWindowInterface*>(object)) {
    object = object->parent();
  }
  return object != nullptr;
}

// Designer sets the language at each keystroke of its name. A message once the name has settled
// stands in for a warning at each.
void NoticeLanguageProblems(QWidget& widget) {
  auto* generator = qobject_cast<TKXReportGeneratorWidget*>(&widget);
  if (!generator) return;
  // The handler below shares ownership of the notice, so its timer and its memory of the last
  // problem last as long as the connection. Since the generator is also the connection's context,
  // its destruction ends both, and the raw pointer captured here is not used afterwards.
  auto notice = std::make_shared<TProblemNotice>([generator](const QString& problem) {
    QWidget* form = QDesignerFormWindowInterface::findFormWindow(generator);
    QMessageBox::warning(form ? form : generator, QStringLiteral("Language"), problem);
  });
  QObject::connect(generator, &TKXReportGeneratorWidget::LanguageSet, generator,
                   [notice](const QString& problem) { notice->Report(problem); });
}

}  // namespace

TPaletteWidget::TPaletteWidget(const TPaletteEntry& entry, const TDesignRegistry& registry)
    : entry_(entry), registry_(registry), class_(WidgetClassOf(*entry.Sample)) {}

QString TPaletteWidget::name() const { return class_.Meta.className(); }

QString TPaletteWidget::group() const { return QString::fromStdU16String(entry_.Page); }

QString TPaletteWidget::toolTip() const { return class_.Hint; }

QString TPaletteWidget::includeFile() const {
  return QString("<quillmark/widgets/%1>").arg(class_.Header);
}

QIcon TPaletteWidget::icon() const { return ComponentIcon(*entry_.Sample); }

QString TPaletteWidget::domXml() const {
  // All three texts go into one `arg` call, so a percent sign within one is not taken for a place
  // marker. For the shape, the new widget is named "shape".
  return QString(R"(<ui language="c++" displayname="%1"><widget class="%2" name="%3"/></ui>)")
      .arg(QString::fromStdString(entry_.Sample->ClassName()), name(), class_.ObjectName);
}

QWidget* TPaletteWidget::createWidget(QWidget* parent) {
  std::unique_ptr<QWidget> widget = class_.Create(parent);
  // The parent is tested, not the new widget, which has no other ancestors. Elsewhere, language
  // problems bring up no message from here.
  if (IsBeingDesigned(parent)) {
    widget->show();
    NoticeLanguageProblems(*widget);
  }
  // Ownership passes to the caller, or to the parent if there is one.
  return widget.release();
}

void TPaletteWidget::initialize(QDesignerFormEditorInterface* core) {
  // Sets the flag while testing it, so a repeated call does not register a second factory.
  if (std::exchange(initialized_, true)) return;
  QExtensionManager* manager = core->extensionManager();
  auto factory = std::make_unique<TValueListMenuFactory>(class_.Meta, registry_, manager);
  // The factory was constructed with the manager as its parent, which deletes it; hence the
  // release.
  manager->registerExtensions(factory.release(), Q_TYPEID(QDesignerTaskMenuExtension));
}

}  // namespace quillmark
