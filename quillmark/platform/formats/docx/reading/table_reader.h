#pragma once

#include "quillmark/platform/formats/docx/reading/context.h"

namespace quillmark {

struct TDocXTable {
  std::unique_ptr<TKXTableItemInfo> Table;  ///< Null when it has no cells.
  TParaInfo Paragraph;
  bool StartsPage = false;
  bool Hidden = false;
};

TDocXTable ReadDocXTable(TXmlElement table, TDocXReadContext& context);

}  // namespace quillmark
