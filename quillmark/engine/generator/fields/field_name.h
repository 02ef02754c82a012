#pragma once

#include "quillmark/engine/generator/session.h"

namespace quillmark {

class TKXRunContext;

/// A field of an open query.
struct TKXDataField {
  TKXReportQueryProcessor* Processor = nullptr;  ///< Null when no such query is open.
  TKXFieldHandle Field;

  explicit operator bool() const { return static_cast<bool>(Field); }
};

/// The name of a data field: "Total", "Orders:Total", "^:Total", or ":Total" for the root query.
class TKXFieldName {
 public:
  explicit TKXFieldName(std::u16string_view text = {}) : text_(text), colon_(text.find(u':')) {}

  std::u16string_view QueryName() const { return Text().substr(0, IsQualified() ? colon_ : 0); }
  std::u16string_view Name() const { return Text().substr(IsQualified() ? colon_ + 1 : 0); }

  /// Asks a processor only once for the field, however many records follow.
  TKXDataField Find(const TKXReportGenerationSession& session) const;
  /// Reports what `Find` missed: the query or the field.
  bool ShowNotFound(TKXRunContext& run, const TKXDataField& found) const;

 private:
  std::u16string_view Text() const { return text_; }
  bool IsQualified() const { return colon_ != text_.npos; }

  TKXUnicodeString text_;
  std::size_t colon_;
  mutable std::int64_t query_id_ = 0;
  mutable TKXFieldHandle field_;
};

}  // namespace quillmark
