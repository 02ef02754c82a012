/*
 * Builds context submenus for the properties of a widget that have an editor with a value list.
 * The constructor walks the meta-object, reads each property's declared type name and asks the
 * registry for an editor, giving it access to that one property. The submenus stay empty until
 * they are about to open, when the editor is asked for its values. Choosing one writes it back
 * through the same access.
 */
#include "quillmark/design/value_list_menu.h"

#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QMetaProperty>

namespace quillmark {
namespace {

// Empty when the class declares none.
std::string_view DeclaredType(const QMetaObject& meta, const char* property) {
  // For a property `Language` this looks up "TypeOfLanguage".
  const int index = meta.indexOfClassInfo(QByteArray("TypeOf").append(property).constData());
  return index < 0 ? "" : meta.classInfo(index).value();
}

// On a form, a change goes through Designer, so that it is saved and can be undone.
TStringAccess AccessTo(QWidget& widget, const char* property) {
  return {
      .Get = [&widget, property] { return widget.property(property).toString().toStdU16String(); },
      .Set =
          [&widget, property](const TKXUnicodeString& value) {
            QVariant text = QString::fromStdU16String(value);
            // The editor deals in text, but the property may have another type, so the value is
            // converted to that type before it is set.
            text.convert(widget.property(property).metaType());
            if (auto* form = QDesignerFormWindowInterface::findFormWindow(&widget)) {
              form->cursor()->setWidgetProperty(&widget, property, text);
            } else {
              widget.setProperty(property, text);
            }
          },
  };
}

void ListValues(QMenu& menu, const TStringProperty& editor) {
  QStringList values;
  editor.GetValues([&](const auto& value) { values.append(QString::fromStdU16String(value)); });
  // Sorting ignores case and happens only on request; otherwise the editor's order stands.
  if (editor.GetAttributes()[paSortList]) values.sort(Qt::CaseInsensitive);

  // The list is rebuilt at each opening, so the old actions must go first or the values would pile
  // up.
  menu.clear();
  for (const QString& text : values) {
    const TKXUnicodeString value = text.toStdU16String();
    // The action copies its value but refers to the editor, which the menu's `aboutToShow`
    // connection keeps alive.
    QAction* action = menu.addAction(text, [&editor, value] { editor.SetValue(value); });
    action->setCheckable(true);
    // The tick shows the property's value at the moment of opening. If the current value is not
    // among those offered, nothing is ticked.
    action->setChecked(value == editor.GetValue());
  }
}

}  // namespace

TValueListMenu::TValueListMenu(QWidget& widget, const TDesignRegistry& registry, QObject* parent)
    : QObject(parent) {
  const QMetaObject& meta = *widget.metaObject();
  for (int i = 0; i < meta.propertyCount(); ++i) {
    const char* property = meta.property(i).name();
    // Shared, because the editor must outlive this loop: the connection below holds it for as long
    // as the menu exists.
    const std::shared_ptr<const TStringProperty> editor =
        registry.CreateEditor(DeclaredType(meta, property), AccessTo(widget, property));
    if (!editor || !editor->GetAttributes()[paValueList]) continue;

    QMenu* menu = menus_.emplace_back(std::make_unique<QMenu>(property)).get();
    connect(menu, &QMenu::aboutToShow, [menu, editor] { ListValues(*menu, *editor); });
  }
}

QList<QAction*> TValueListMenu::taskActions() const {
  QList<QAction*> actions;
  for (const auto& menu : menus_) actions.append(menu->menuAction());
  return actions;
}

QObject* TValueListMenuFactory::createExtension(QObject* object, const QString& iid,
                                                QObject* parent) const {
  // The cast gives null for an object outside the class, while objects of derived classes pass.
  auto* widget = qobject_cast<QWidget*>(class_.cast(object));
  if (!widget || iid != Q_TYPEID(QDesignerTaskMenuExtension)) return nullptr;
  // The parent takes over the menu's ownership, hence the release.
  return std::make_unique<TValueListMenu>(*widget, registry_, parent).release();
}

}  // namespace quillmark
