#pragma once

#include "quillmark/platform/document/tables/table.h"

namespace quillmark {

class IKXLocalizable;

/// Numbers of styles in the document that an information table is made for.
struct TKXInfoTableStyles {
  int NormalStyleNo = 0;
  int StrongStyleNo = 0;
  int TitleStyleNo = 0;
  int FieldStyleNo = 0;  ///< For the fields within a data query.
  int ParaNo = 0;
  int CenterParaNo = 0;
};

/// A plain table, to be inserted into `target`, with a row for each data query of a template: the
/// document's own, and those of its cross-tabs, rules and cells. `show_validity` adds a column that
/// says which of them a run would accept. The texts are in the generator's language, or without a
/// generator in the default one.
std::unique_ptr<TKXTableItemInfo> MakeInfoTable(const TCustomKXData& source,
                                                const TCustomKanthex& target,
                                                const TKXInfoTableStyles& styles,
                                                bool show_validity,
                                                const IKXLocalizable* generator = nullptr);
std::unique_ptr<TKXTableItemInfo> MakeInfoTable(const TCustomKanthex& source,
                                                const TCustomKanthex& target,
                                                const TKXInfoTableStyles& styles,
                                                bool show_validity,
                                                const IKXLocalizable* generator = nullptr);

}  // namespace quillmark
