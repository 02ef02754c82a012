/*
 * Resolves a field name against the open queries and keeps the handle for later records. The
 * handle belongs to one query id, so a query with another id makes `Find` look the field up again.
 */
#include "quillmark/engine/generator/fields/field_name.h"

#include "quillmark/engine/generator/run_context.h"

namespace quillmark {

TKXDataField TKXFieldName::Find(const TKXReportGenerationSession& session) const {
  const auto* query = colon_ == 0 ? session.FindRootQuery() : session.FindQuery(QueryName());
  if (!query) return {};
  // An empty handle is not reused, so a field that was not found is asked for again on the next
  // call.
  if (query->Id != query_id_ || !field_) {
    field_ = query->QueryProcessor->GetField(Name());
    query_id_ = query->Id;
  }
  return {query->QueryProcessor.get(), field_};
}

bool TKXFieldName::ShowNotFound(TKXRunContext& run, const TKXDataField& found) const {
  return found.Processor ? run.ShowError(kxrgeFieldUnknown, &run.Session, Name())
                         : run.ShowError(kxrgeFieldUnknownRule, &run.Session, text_);
}

}  // namespace quillmark
