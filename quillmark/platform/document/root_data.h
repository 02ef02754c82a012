#pragma once

#include "quillmark/platform/document/doc_object.h"
#include "quillmark/platform/document/document_data.h"
#include "quillmark/platform/document/omissions.h"
#include "quillmark/platform/document/page_setup.h"
#include "quillmark/platform/document/styles/style_sheet.h"

namespace quillmark {

class TKXUndoList;

/// A top-level document: its items, and what all of them share.
class TKanthexKXData : public TCustomKXData {
 public:
  TKanthexKXData() = default;
  TKanthexKXData(const TKanthexKXData&) = delete;

  TKXStyle Style;
  TKXPageSetup Page;
  TKXDocObjects DocObjects;

  TKanthexKXData* GetAbsoluteRootData() const final { return const_cast<TKanthexKXData*>(this); }
  TCustomKanthex* Control() const { return control_; }

  /// Null unless the document is in an editor.
  virtual TKXUndoList* GetUndoList() { return nullptr; }
  /// Tells the editor, if there is one, that the document has changed.
  virtual void Change() {}

  /// Converts every length, in the styles and in the items.
  void ConvertToDifferentUnits(TKXStyleUnits units);

  /// Removes the styles that no item uses, except text style and paragraph style 0, and renumbers
  /// the others.
  void DeleteUnusedStyles();

  /// Replaces items, styles, page setup, document objects and omissions by another document's.
  void TakeContent(TKanthexKXData&& source);

  /// What the file that it was read from had and it lacks, and what writing it left out. Writing
  /// changes no content, so a writer adds to it through a const document.
  TKXOmissions& Omissions() const { return omissions_; }

 private:
  friend class TCustomKanthex;

  TCustomKanthex* control_ = nullptr;
  mutable TKXOmissions omissions_;
};

}  // namespace quillmark
