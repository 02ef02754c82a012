#include "quillmark/engine/providers/bind_source_query_processor.h"

#include <algorithm>

#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {

bool TKXReportBindSourceAdapterQueryProcessor::Execute() {
  if (!adapter_) return false;
  field_names_ = adapter_->MemberNames();
  return !field_names_.IsEmpty() && MoveToFirstRecord();
}

int TKXReportBindSourceAdapterQueryProcessor::GetRecordCount() const {
  const int count = Adapter().ItemCount();
  return max_record_count_ < 0 ? count : std::min(count, max_record_count_);
}

bool TKXReportBindSourceAdapterQueryProcessor::MoveToFirstRecord() {
  Adapter().First();
  return true;
}

bool TKXReportBindSourceAdapterQueryProcessor::MoveBy(unsigned distance) {
  const std::int64_t current = Adapter().ItemIndex();
  const auto target = std::min<std::int64_t>(current + distance, GetRecordCount() - 1);
  if (target <= current) return false;
  Adapter().SetItemIndex(static_cast<int>(target));
  return true;
}

TBindSourceAdapter& TKXReportBindSourceAdapterQueryProcessor::Adapter() const {
  TBindSourceAdapter* adapter = adapter_;
  if (!adapter) throw EKanthexError("The bind source adapter of a query has been destroyed");
  return *adapter;
}

}  // namespace quillmark
