#pragma once

#include "quillmark/engine/providers/value_query_processor.h"
#include "quillmark/platform/data/bind_source.h"

namespace quillmark {

/// Reads an adapter's items as records and its members as fields. It moves the adapter's own
/// cursor, and throws `EKanthexError` if the adapter is destroyed after `Execute`.
class TKXReportBindSourceAdapterQueryProcessor : public TKXReportTValueQueryProcessor {
 public:
  /// A negative `max_record_count` presents all items.
  TKXReportBindSourceAdapterQueryProcessor(TBindSourceAdapter& adapter, int max_record_count)
      : adapter_(&adapter), max_record_count_(max_record_count) {}

  /// False for an adapter without members.
  bool Execute() override;
  int GetRecordCount() const override;
  bool MoveToFirstRecord() override;
  bool MoveToNextRecord() override { return MoveBy(1); }
  /// Stops at the last record, and is True if it moved at all.
  bool MoveBy(unsigned distance) override;

 protected:
  TValue GetTValue(int index) const override { return Adapter().MemberValue(index); }

 private:
  TBindSourceAdapter& Adapter() const;

  TComponentRef<TBindSourceAdapter> adapter_;
  int max_record_count_;
};

}  // namespace quillmark
