#pragma once

#include "quillmark/engine/core/data_provider.h"
#include "quillmark/engine/providers/named_source.h"
#include "quillmark/platform/data/bind_source.h"

namespace quillmark {

/// Names an adapter or a bind source, and forgets it when it is destroyed.
class TKXBindSourceItem : public TKXNamedSourceItem {
 public:
  static constexpr int kDefaultMaxRecordCount = 1000;

  /// Reports see no more records than this. A negative value lifts the cap.
  int MaxRecordCount = kDefaultMaxRecordCount;

  /// Takes precedence over `BindSource`.
  TBindSourceAdapter* BindSourceAdapter() const { return adapter_; }
  void SetBindSourceAdapter(TBindSourceAdapter* adapter);
  TBaseObjectBindSource* BindSource() const { return bind_source_; }
  void SetBindSource(TBaseObjectBindSource* bind_source);

  TKXUnicodeString GetDisplayName() const override;
  void Assign(const TPersistent& source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  std::u16string_view DuplicateNameMessage() const override;

 private:
  TComponentRef<TBindSourceAdapter> adapter_;
  TComponentRef<TBaseObjectBindSource> bind_source_;
};

class TKXBindSourceCollection
    : public TOwnedCollection<TKXBindSourceItem, TKXNamedSourceCollection> {
 public:
  using TOwnedCollection::Add;
  using TOwnedCollection::TOwnedCollection;

  /// Throws `EKanthexError`, and adds nothing, when the name is taken.
  TKXBindSourceItem& Add(std::u16string_view name, TBindSourceAdapter& adapter);
};

/// Serves the application's own objects. A data query is the name of an item of `BindSources`.
///
///     provider.BindSources.Add(u"People", adapter).MaxRecordCount = -1;
class TKXReportBindSourceDataProvider : public TKXReportDataProvider {
 public:
  TKXBindSourceCollection BindSources{this};

  std::unique_ptr<TKXReportQueryProcessor> CreateQueryProcessor(
      std::u16string_view data_query) override;
  TStringList GetTableList() const override { return BindSources.Names(); }

  void DefineProperties(TFiler& filer) override;
};

}  // namespace quillmark
