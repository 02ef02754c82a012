/*
 * Reads and changes the settings that belong to a document as a whole, kept in one object among
 * the document's objects. Getters look for that object and answer with an empty, false or null
 * value when there is none; setters that get as far as writing create it. Changes that can be
 * undone run through Set, which deals with the editor, and then Store, which records the old value
 * and writes the new one. The undo record calls Store again, so the two depend on each other.
 */
#include "quillmark/engine/model/report_doc_object.h"

#include "quillmark/platform/controls/document_editor.h"
#include "quillmark/platform/runtime/filer.h"

namespace quillmark {
namespace {

TKXReportDocObject& FindOrAdd(TKXDocObjects& objects) {
  auto* found = objects.Find<TKXReportDocObject>();
  return found ? *found : objects.Add<TKXReportDocObject>();
}

const TKXReportDocObject* Find(const TCustomKanthex& document) {
  return document.GetDocObjects().Find<TKXReportDocObject>();
}

/// Leads from the object to one of its settings.
template <typename T>
using TSetting = std::function<T&(TKXReportDocObject&)>;

// Declared ahead because TUndoSetting calls Store, and Store in turn creates a TUndoSetting.
template <typename T>
void Store(TKanthexKXData& document, const TSetting<T>& setting, const T& value, bool with_undo);

template <typename T>
class TUndoSetting final : public TKXUndoInfo {
 public:
  TUndoSetting(TSetting<T> setting, T old_value)
      : setting_(std::move(setting)), old_value_(std::move(old_value)) {}

  void Undo(TCustomKXData& data) override {
    // Passing true makes Store record the value it is about to replace, which is how an undo can
    // itself be reversed. After a change from false to true, undoing writes false and records
    // true.
    Store(*data.GetAbsoluteRootData(), setting_, old_value_, true);
  }
  bool RequiresFormat() const override { return false; }

 private:
  // Kept as a way to reach the setting and not as a reference, so each undo looks the object up
  // again.
  TSetting<T> setting_;
  T old_value_;
};

template <typename T>
bool IsUnchanged(const T& current, const T& value) {
  return current == value;
}

/// Any list but the script's own is a change, whatever its lines.
bool IsUnchanged(const TStrings& current, const TStrings& value) { return &current == &value; }

template <typename T>
void Store(TKanthexKXData& document, const TSetting<T>& setting, const T& value, bool with_undo) {
  // The object is fetched before the comparison. Storing false in a document without one therefore
  // adds the object, but records nothing.
  T& current = setting(FindOrAdd(document.DocObjects));
  if (IsUnchanged(current, value)) return;
  // The record copies the current value, so it must be made before the assignment below. Without
  // an undo list the change is made all the same.
  if (TKXUndoList* undo = with_undo ? document.GetUndoList() : nullptr) {
    undo->AddInfo(document, std::make_unique<TUndoSetting<T>>(setting, current));
  }
  current = value;
}

template <typename T>
void Set(TCustomKanthex& document, const TSetting<T>& setting, const T& value, bool undoable) {
  // The pointer stays null for a document that is not an editor and for a change that is not
  // undoable. Then there is no question of permission, no undo record and no call to Change.
  auto* editor = undoable ? dynamic_cast<TCustomKanthexEdit*>(&document) : nullptr;
  if (editor && !editor->CanChange()) return;
  Store(document.KXData(), setting, value, editor != nullptr);
  if (editor) editor->Change();
}

}  // namespace

void TKXReportDocObject::DefineProperties(TFiler& filer) {
  TKXDocObject::DefineProperties(filer);
  filer.Property("DataQuery", DataQuery);
  filer.Property("HighlightRules", HighlightRules, false);
  filer.Property("PageBreaksBetweenCopies", PageBreaksBetweenCopies, false);
  DefineScripts(filer);
}

TKXReportDocObject* GetKXReportDocObject(TCustomKanthex& document, bool create) {
  TKXDocObjects& objects = document.GetDocObjects();
  return create ? &FindOrAdd(objects) : objects.Find<TKXReportDocObject>();
}

TKXUnicodeString KXReportGetRootDataQuery(const TCustomKanthex& document) {
  const TKXReportDocObject* object = Find(document);
  return object ? object->DataQuery : TKXUnicodeString();
}

void KXReportSetRootDataQuery(TCustomKanthex& document, std::u16string_view value, bool undoable) {
  // The type is spelled out because it cannot be deduced from a member pointer, which
  // std::function accepts and turns into a reference to the field.
  Set<TKXUnicodeString>(document, &TKXReportDocObject::DataQuery, TKXUnicodeString(value),
                        undoable);
}

bool KXReportGetPageBreaksBetweenCopies(const TCustomKanthex& document) {
  const TKXReportDocObject* object = Find(document);
  return object && object->PageBreaksBetweenCopies;
}

void KXReportSetPageBreaksBetweenCopies(TCustomKanthex& document, bool value, bool undoable) {
  Set<bool>(document, &TKXReportDocObject::PageBreaksBetweenCopies, value, undoable);
}

bool KXReportGetHighlightRules(const TCustomKanthex& document) {
  const TKXReportDocObject* object = Find(document);
  return object && object->HighlightRules;
}

void KXReportSetHighlightRules(TCustomKanthex& document, bool value) {
  // Written directly and not through Set, so this takes no undo argument, asks no editor and calls
  // no Change.
  FindOrAdd(document.GetDocObjects()).HighlightRules = value;
}

TStrings* KXReportGetScript(TCustomKanthex& document, TKXReportScript script) {
  TKXReportDocObject* object = GetKXReportDocObject(document, false);
  return object ? &object->GetScript(script) : nullptr;
}

const TStrings* KXReportGetScript(const TCustomKanthex& document, TKXReportScript script) {
  const TKXReportDocObject* object = Find(document);
  return object ? &object->GetScript(script) : nullptr;
}

void KXReportSetScript(TCustomKanthex& document, TKXReportScript script, const TStrings* value,
                       bool undoable) {
  // Being a local of the same const type, it lets the choice below pass a reference without
  // copying. The address thus reaches IsUnchanged, which knows a script's own list by it.
  const TStrings no_lines;
  Set<TStrings>(
      document,
      [script](TKXReportDocObject& object) -> TStrings& { return object.GetScript(script); },
      value ? *value : no_lines, undoable);
}

void KXReportSetScriptAsString(TCustomKanthex& document, TKXReportScript script,
                               std::u16string_view value, bool undoable) {
  // A fresh list is never the script's own, so setting the text a script already has still counts
  // as a change.
  TStrings lines;
  lines.SetText(value);
  KXReportSetScript(document, script, &lines, undoable);
}

}  // namespace quillmark
