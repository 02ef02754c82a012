#pragma once

#include "quillmark/platform/formats/docx/reading/fields.h"
#include "quillmark/platform/formats/docx/reading/numbering.h"
#include "quillmark/platform/formats/docx/reading/package.h"
#include "quillmark/platform/formats/link_budget.h"
#include "quillmark/platform/formats/table_assembler.h"

namespace quillmark {

/// What the readers of paragraphs, tables and drawings share.
struct TDocXReadContext {
  TKanthexKXData& Document;
  TDocXPackage& Package;
  TDocXStyles& Styles;
  TDocXNumbering& Numbering;
  TDocXFields Fields{Document.Omissions()};
  TKXTableBudget TableBudget;
  TKXLinkBudget LinkBudget;
  int ElementDepth = 0;
  int TableDepth = 0;

  /// Visits the children as they count once all tracked changes are accepted. Content controls,
  /// smart tags and insertions give way to what is in them, and alternatives to the plainest one.
  /// Throws `EReadError` when calls nest beyond `kMaxDocXDepth`.
  void ForEachChild(TXmlElement parent, const std::function<void(TXmlElement)>& visit);

  /// The number in the document's style sheet. Throws `EReadError` beyond `kMaxDocXStyles`.
  int StyleNo(const TFontInfo& font);
  int ParaNo(const TParaInfo& para);
};

}  // namespace quillmark
