#pragma once

#include <functional>

#include "quillmark/engine/core/data_provider.h"
#include "quillmark/engine/providers/db_query_processor.h"

namespace quillmark {

class TKXReportCustomDBDataProvider;

/// Supplies the data set for a query, or none to leave that to the provider. `use_record_count`
/// comes in as the provider's, and may be changed.
using TKXCreateDataSetEvent = std::function<TKXQueryDataSet(
    TKXReportCustomDBDataProvider& sender, std::u16string_view data_query,
    TKXReportRecordCountMode& use_record_count)>;

using TKXDataSetCreatedEvent =
    std::function<void(TKXReportCustomDBDataProvider& sender, TDataSet& data_set)>;

/// The base of providers that answer a data query with a data set. All events fire in the thread of
/// the run.
class TKXReportCustomDBDataProvider : public TKXReportDataProvider {
 public:
  TKXReportRecordCountMode UseRecordCount = kxrrcmUseIfAvailable;

  char16_t SQLIdentifierOpenQuote = u'"';
  char16_t SQLIdentifierCloseQuote = u'"';
  char16_t SQLStringQuote = u'\'';

  TKXCreateDataSetEvent OnCreateDataSet;
  /// Fires for every data set that will be destroyed after use.
  TKXDataSetCreatedEvent OnDataSetCreated;

  // These replace the events of every data set that will be destroyed after use.
  TDataSetNotifyEvent BeforeQueryOpen;
  TDataSetNotifyEvent AfterQueryOpen;
  TDataSetNotifyEvent BeforeQueryClose;
  TDataSetNotifyEvent AfterQueryClose;
  TDataSetNotifyEvent BeforeQueryScroll;
  TDataSetNotifyEvent AfterQueryScroll;

  /// Null also when making the data set throws.
  std::unique_ptr<TKXReportQueryProcessor> CreateQueryProcessor(
      std::u16string_view data_query) override;

  /// Sub-fields follow their field, as in "Address", "Address.Street".
  TStringList GetFieldList(std::u16string_view table_name) override;
  /// An SQL query. The value of a condition is a literal or a field of the master,
  /// "{Customers.ID}". A field's value is written for the detail field's type: a text between
  /// quotes, a date or time as quoted ISO text, a real number with a point in every locale and
  /// all its digits. A Null key other than a text matches no record.
  TKXUnicodeString GetDataQueryForDetail(std::u16string_view table_name,
                                         const TStringList& conditions) override;

  /// Quoted when it holds anything but letters, digits, "_" and ".".
  TKXUnicodeString GetSQLIdentifier(std::u16string_view name) const;
  TKXUnicodeString GetSQLString(std::u16string_view text) const;
  /// Turns "{Order ID}" into "{'Order ID'}", as templates write a name with blanks.
  static TKXUnicodeString QuoteQMDataField(std::u16string_view value);

  void DefineProperties(TFiler& filer) override;

 protected:
  /// Whether this provider's data sets know their count as soon as they are open.
  virtual bool SupportsRecordCountByDefault() const { return false; }
  /// Asked when `OnCreateDataSet` supplies nothing.
  virtual TKXQueryDataSet DoCreateDataSet(std::u16string_view data_query,
                                          TKXReportRecordCountMode& use_record_count) = 0;

  struct TCreatedDataSet {
    TKXQueryDataSet DataSet;
    TKXReportRecordCountMode UseRecordCount = kxrrcmUseIfAvailable;
  };
  /// Without a data set when nobody supplies one, or anybody throws.
  TCreatedDataSet CreateDataSet(std::u16string_view data_query);
  void AssignQueryEvents(TDataSet& data_set) const;
  TKXUnicodeString GetQuotedSQLIdentifier(std::u16string_view name) const;

 private:
  std::unique_ptr<TKXReportQueryProcessor> OpenTable(std::u16string_view table_name);
  std::vector<TKXReportFieldType> FindConditionTypes(std::u16string_view table_name,
                                                     const TStringList& conditions);
  TKXUnicodeString GetSQLValue(std::u16string_view value, TKXReportFieldType type) const;
};

}  // namespace quillmark
