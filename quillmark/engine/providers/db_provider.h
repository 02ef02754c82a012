#pragma once

#include "quillmark/engine/providers/custom_db_provider.h"
#include "quillmark/engine/providers/named_source.h"

namespace quillmark {

/// Names one of the application's data sets, and forgets it when it is destroyed.
class TKXDataSetItem : public TKXNamedSourceItem {
 public:
  /// Any other value than this default takes the place of the provider's.
  TKXReportRecordCountMode UseRecordCount = kxrrcmUseIfAvailable;

  TDataSet* DataSet() const { return data_set_; }
  void SetDataSet(TDataSet* data_set);
  virtual TDataSource* GetMasterSource() const;

  TKXUnicodeString GetDisplayName() const override { return Describe(data_set_); }
  void Assign(const TPersistent& source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  // Called around each change that `SetDataSet` makes.
  virtual void BeforeChangeDataSet() {}
  virtual void AfterChangeDataSet() {}

  std::u16string_view DuplicateNameMessage() const override;

 private:
  TComponentRef<TDataSet> data_set_;
};

/// Makes an item, of `TKXDataSetItem` or a descendant.
using TKXDataSetItemClass = std::function<std::unique_ptr<TKXDataSetItem>()>;

class TKXReportDBDataProvider;

class TKXDataSetCollection : public TOwnedCollection<TKXDataSetItem, TKXNamedSourceCollection> {
 public:
  explicit TKXDataSetCollection(TKXReportDBDataProvider& provider);

  /// Adds an item of the provider's `GetDataSetItemClass`.
  TKXDataSetItem& Add();
  /// Throws `EKanthexError`, and adds nothing, when the name is taken.
  TKXDataSetItem& Add(std::u16string_view name, TDataSet& data_set);

  /// -1 when no item has the data set, and for null.
  int IndexOfDataSet(const TDataSet* data_set) const;

 protected:
  std::unique_ptr<TCollectionItem> CreateItem(std::string_view class_name) const override;

 private:
  const TKXReportDBDataProvider& provider_;
};

/// Serves the application's data sets. A data query is the name of an item of `DataSets`; the data
/// sets' `MasterSource` properties say which are details of which.
///
///     provider.DataSets.Add(u"Orders", orders);
class TKXReportDBDataProvider : public TKXReportCustomDBDataProvider {
 public:
  TKXDataSetCollection DataSets{*this};

  TStringList GetTableList() const override { return DataSets.Names(); }
  bool IsMasterDetailPredefined() const override { return true; }
  bool IsDetailTableName(std::u16string_view table_name) const override;
  bool IsMasterTableName(std::u16string_view table_name) const override;
  TStringList GetDetailTableList(std::u16string_view table_name) const override;

  virtual TKXDataSetItemClass GetDataSetItemClass() const;

  void DefineProperties(TFiler& filer) override;

 protected:
  TKXQueryDataSet DoCreateDataSet(std::u16string_view data_query,
                                  TKXReportRecordCountMode& use_record_count) override;

 private:
  /// Null unless an item has that name and a data set.
  const TKXDataSetItem* FindTable(std::u16string_view name) const;
};

}  // namespace quillmark
