#include "quillmark/engine/providers/db_provider.h"

#include "quillmark/platform/runtime/filer.h"

namespace quillmark {
namespace {

const TDataSet* MasterOf(const TKXDataSetItem& item) {
  const TDataSource* source = item.GetMasterSource();
  return source ? source->DataSet.Get() : nullptr;
}

}  // namespace

void TKXDataSetItem::SetDataSet(TDataSet* data_set) {
  if (data_set == data_set_) return;
  BeforeChangeDataSet();
  data_set_ = data_set;
  AfterChangeDataSet();
  AdoptNameOf(data_set);
}

TDataSource* TKXDataSetItem::GetMasterSource() const {
  return data_set_ ? data_set_->MasterSource.Get() : nullptr;
}

void TKXDataSetItem::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TKXDataSetItem*>(&source);
  if (!other) return TKXNamedSourceItem::Assign(source);
  CopyProperties(*other, *this);
  SetDataSet(other->DataSet());
}

void TKXDataSetItem::DefineProperties(TFiler& filer) {
  TKXNamedSourceItem::DefineProperties(filer);
  filer.Enumeration("UseRecordCount", UseRecordCount, kxrrcmUseIfAvailable, kxrrcmUseAlways);
}

std::u16string_view TKXDataSetItem::DuplicateNameMessage() const {
  return u"Duplicate dataset name %s";
}

TKXDataSetCollection::TKXDataSetCollection(TKXReportDBDataProvider& provider)
    : TOwnedCollection(&provider), provider_(provider) {}

TKXDataSetItem& TKXDataSetCollection::Add() {
  return TOwnedCollection::Add(provider_.GetDataSetItemClass()());
}

TKXDataSetItem& TKXDataSetCollection::Add(std::u16string_view name, TDataSet& data_set) {
  TKXDataSetItem& item = Add();
  NameLastItem(name);
  item.SetDataSet(&data_set);
  return item;
}

int TKXDataSetCollection::IndexOfDataSet(const TDataSet* data_set) const {
  for (int i = 0; data_set && i < Count(); ++i) {
    if ((*this)[i].DataSet() == data_set) return i;
  }
  return -1;
}

std::unique_ptr<TCollectionItem> TKXDataSetCollection::CreateItem(std::string_view) const {
  return provider_.GetDataSetItemClass()();
}

bool TKXReportDBDataProvider::IsDetailTableName(std::u16string_view table_name) const {
  const TKXDataSetItem* table = FindTable(table_name);
  return table && DataSets.IndexOfDataSet(MasterOf(*table)) >= 0;
}

bool TKXReportDBDataProvider::IsMasterTableName(std::u16string_view table_name) const {
  return !GetDetailTableList(table_name).IsEmpty();
}

TStringList TKXReportDBDataProvider::GetDetailTableList(std::u16string_view table_name) const {
  TStringList names;
  if (const TKXDataSetItem* master = FindTable(table_name)) {
    for (const TKXDataSetItem& item : DataSets) {
      if (&item != master && MasterOf(item) == master->DataSet()) names.Add(item.Name());
    }
  }
  return names;
}

TKXDataSetItemClass TKXReportDBDataProvider::GetDataSetItemClass() const {
  return [] { return std::make_unique<TKXDataSetItem>(); };
}

void TKXReportDBDataProvider::DefineProperties(TFiler& filer) {
  TKXReportCustomDBDataProvider::DefineProperties(filer);
  filer.Property("DataSets", DataSets);
}

TKXQueryDataSet TKXReportDBDataProvider::DoCreateDataSet(
    std::u16string_view data_query, TKXReportRecordCountMode& use_record_count) {
  const TKXDataSetItem* table = FindTable(data_query);
  if (!table) return nullptr;
  if (table->UseRecordCount != kxrrcmUseIfAvailable) use_record_count = table->UseRecordCount;
  return *table->DataSet();
}

const TKXDataSetItem* TKXReportDBDataProvider::FindTable(std::u16string_view name) const {
  const int index = DataSets.IndexOfName(name);
  return index >= 0 && DataSets[index].DataSet() ? &DataSets[index] : nullptr;
}

}  // namespace quillmark
