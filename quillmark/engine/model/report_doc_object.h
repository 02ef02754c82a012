#pragma once

#include "quillmark/engine/model/report_script.h"
#include "quillmark/platform/document/doc_object.h"

namespace quillmark {

class TCustomKanthex;

/// The settings of a template as a whole, which are stored with it.
class TKXReportDocObject final : public TKXDocObject, public TKXReportScripts {
 public:
  /// When there is one, a run repeats the document for each of its records.
  TKXUnicodeString DataQuery;
  /// Shows, in a template, which rows the rules of its report tables cover.
  bool HighlightRules = false;
  bool PageBreaksBetweenCopies = false;

  void DefineProperties(TFiler& filer) override;
};

/// Null when the document has none and none is to be created.
TKXReportDocObject* GetKXReportDocObject(TCustomKanthex& document, bool create);

// The getters create no object, and the setters do. In an editor, an `undoable` change is one step
// to undo; it is not made when the editor refuses changes.

TKXUnicodeString KXReportGetRootDataQuery(const TCustomKanthex& document);
void KXReportSetRootDataQuery(TCustomKanthex& document, std::u16string_view value,
                              bool undoable = false);

bool KXReportGetPageBreaksBetweenCopies(const TCustomKanthex& document);
void KXReportSetPageBreaksBetweenCopies(TCustomKanthex& document, bool value,
                                        bool undoable = false);

bool KXReportGetHighlightRules(const TCustomKanthex& document);
void KXReportSetHighlightRules(TCustomKanthex& document, bool value);

/// Null when the document has no object. Changes made through the list cannot be undone.
TStrings* KXReportGetScript(TCustomKanthex& document, TKXReportScript script);
const TStrings* KXReportGetScript(const TCustomKanthex& document, TKXReportScript script);
/// Null clears the script.
void KXReportSetScript(TCustomKanthex& document, TKXReportScript script, const TStrings* value,
                       bool undoable = false);
void KXReportSetScriptAsString(TCustomKanthex& document, TKXReportScript script,
                               std::u16string_view value, bool undoable = false);

}  // namespace quillmark
