/*
 * Declares what the library offers to designers and how its editors list values. `Register` ties
 * the component families to `TControl` forms, puts the components on their pages and names the
 * editor for language properties. An editor passes its values to a callback one at a time, and its
 * attributes tell the menu whether to list and sort them.
 */
#include "quillmark/design/registration.h"

#include "quillmark/engine/generator/report_generator.h"
#include "quillmark/engine/providers/bind_source_provider.h"
#include "quillmark/engine/providers/db_provider.h"
#include "quillmark/engine/shapes/shape_control.h"

namespace quillmark {

TPropertyAttributes TKXReportStringProperty::GetAttributes() const {
  return TPropertyAttributes().set(paValueList).set(paMultiSelect).set(paSortList);
}

void TKXReportStringProperty::GetValues(const TGetStrProc& proc) const {
  TStringList list;
  GetValueList(list);
  for (const TKXUnicodeString& value : list) proc(value);
}

TPropertyAttributes TKXALanguageProperty::GetAttributes() const {
  // Adds the list to the inherited attributes but leaves out `paSortList`, as sorting would lose
  // the order of the enumeration.
  return TStringProperty::GetAttributes().set(paValueList);
}

void TKXALanguageProperty::GetValues(const TGetStrProc& proc) const { KXA_EnumLanguages(proc); }

void Register(TDesignRegistry& registry) {
  // Each group covers descendants too, so the concrete providers registered below fall under
  // `TKXReportDataProvider`. A palette for any control type other than `TControl` omits them.
  registry.GroupDescendentsWith<TCustomKXReportGenerator, TControl>();
  registry.GroupDescendentsWith<TKXShape, TControl>();
  registry.GroupDescendentsWith<TKXReportDataProvider, TControl>();

  registry.RegisterComponents<TKXReportGenerator>(QuillmarkPropertyPageName);
  registry.RegisterComponents<TKXShape>(u"Kanthex Misc");
  registry.RegisterComponents<TKXReportBindSourceDataProvider, TKXReportDBDataProvider>(
      QuillmarkPropertyDataPageName);

  // The key must equal, letter for letter, the type name that a widget declares in its class info;
  // otherwise no editor is found.
  registry.RegisterPropertyEditor<TKXALanguageProperty>("TKXALanguageName");
}

}  // namespace quillmark
