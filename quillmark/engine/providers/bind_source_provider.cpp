/*
 * Lets reports query the application's own objects by name. Each item refers to an adapter or a
 * bind source, and the provider looks up the item that a data query names and builds a query
 * processor on its adapter. A query that leads to no adapter gives null instead of an error.
 */
#include "quillmark/engine/providers/bind_source_provider.h"

#include "quillmark/engine/providers/bind_source_query_processor.h"
#include "quillmark/platform/runtime/filer.h"

namespace quillmark {

// Setting the same adapter again changes nothing, so `AdoptNameOf` runs only for a real change.
void TKXBindSourceItem::SetBindSourceAdapter(TBindSourceAdapter* adapter) {
  if (adapter == adapter_) return;
  adapter_ = adapter;
  AdoptNameOf(adapter);
}

void TKXBindSourceItem::SetBindSource(TBaseObjectBindSource* bind_source) {
  if (bind_source == bind_source_) return;
  bind_source_ = bind_source;
  AdoptNameOf(bind_source);
}

TKXUnicodeString TKXBindSourceItem::GetDisplayName() const {
  return adapter_ ? u"Adapter " + Describe(adapter_) : Describe(bind_source_);
}

void TKXBindSourceItem::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TKXBindSourceItem*>(&source);
  if (!other) return TKXNamedSourceItem::Assign(source);
  // The two references are not among the properties that `DefineProperties` lists, so they are
  // copied separately. Going past the setters keeps `AdoptNameOf` from touching the name just
  // copied.
  CopyProperties(*other, *this);
  adapter_ = other->adapter_;
  bind_source_ = other->bind_source_;
}

void TKXBindSourceItem::DefineProperties(TFiler& filer) {
  TKXNamedSourceItem::DefineProperties(filer);
  filer.Property("MaxRecordCount", MaxRecordCount, kDefaultMaxRecordCount);
}

std::u16string_view TKXBindSourceItem::DuplicateNameMessage() const {
  return u"Duplicate bind source name %s";
}

TKXBindSourceItem& TKXBindSourceCollection::Add(std::u16string_view name,
                                                TBindSourceAdapter& adapter) {
  TKXBindSourceItem& item = Add();
  // Naming comes before the adapter is set, so a name that is taken throws before the item refers
  // to anything.
  NameLastItem(name);
  item.SetBindSourceAdapter(&adapter);
  return item;
}

std::unique_ptr<TKXReportQueryProcessor> TKXReportBindSourceDataProvider::CreateQueryProcessor(
    std::u16string_view data_query) {
  const int index = BindSources.IndexOfName(data_query);
  if (index < 0) return nullptr;
  const TKXBindSourceItem& item = BindSources[index];
  TBindSourceAdapter* adapter = item.BindSourceAdapter();
  // An item with only a bind source is served through that source's internal adapter, which may
  // itself be null.
  if (!adapter && item.BindSource()) adapter = item.BindSource()->InternalAdapter.get();
  if (!adapter) return nullptr;
  return std::make_unique<TKXReportBindSourceAdapterQueryProcessor>(*adapter, item.MaxRecordCount);
}

void TKXReportBindSourceDataProvider::DefineProperties(TFiler& filer) {
  TKXReportDataProvider::DefineProperties(filer);
  filer.Property("BindSources", BindSources);
}

}  // namespace quillmark
