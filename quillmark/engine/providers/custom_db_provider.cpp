#include "quillmark/engine/providers/custom_db_provider.h"

#include <algorithm>

#include "quillmark/platform/runtime/filer.h"

namespace quillmark {
namespace {

/// Between the two quotes, with every closing quote inside doubled.
TKXUnicodeString Enclose(std::u16string_view text, char16_t open, char16_t close) {
  return open + ReplaceAll(text, {&close, 1}, TKXUnicodeString(2, close)) + close;
}

bool IsPlainNameCharacter(char16_t c) {
  return IsLetter(c) || IsDigit(c) || c == u'_' || c == u'.';
}

/// One field and nothing else: "{a} {b}" is not.
bool IsFieldReference(std::u16string_view value) {
  return value.starts_with(u'{') && value.find(u'}') == value.size() - 1;
}

/// How the value of a master's field is written into the query for a detail field of a type.
struct TSQLValueForm {
  bool Quoted = false;
  /// The empty text that a Null field writes between the quotes is made Null again, which no
  /// key equals. An empty text key stays one.
  bool EmptyIsNull = false;
  /// Put after the field's name, so that it writes the same text in every locale.
  std::u16string_view TypeAndFormat;
};

TSQLValueForm SQLValueFormOf(TKXReportFieldType type) {
  // Moments are compared as the ISO text that SQLite's own date and time functions write. The
  // colons are quoted, since in a picture they stand for the locale's time separator.
  switch (type) {
    case kxrftText:
    case kxrftAnsiMemo:
    case kxrftUnicodeMemo:
      return {.Quoted = true};
    case kxrftFloat:
      return {.TypeAndFormat = u" float \"[fmt.]\""};
    case kxrftDate:
      return {.Quoted = true, .EmptyIsNull = true, .TypeAndFormat = u" date \"yyyy-mm-dd\""};
    case kxrftTime:
      return {.Quoted = true, .EmptyIsNull = true, .TypeAndFormat = u" time \"hh':'nn':'ss\""};
    case kxrftDateTime:
      return {.Quoted = true,
              .EmptyIsNull = true,
              .TypeAndFormat = u" datetime \"yyyy-mm-dd hh':'nn':'ss\""};
    default:
      return {};
  }
}

void ListFields(const TFields& fields, const TKXUnicodeString& prefix, TStringList& names) {
  for (const auto& field : fields) {
    const TKXUnicodeString name = prefix + field->FieldName();
    names.Add(name);
    ListFields(field->Fields(), name + u'.', names);
  }
}

}  // namespace

std::unique_ptr<TKXReportQueryProcessor> TKXReportCustomDBDataProvider::CreateQueryProcessor(
    std::u16string_view data_query) {
  auto [data_set, use_record_count] = CreateDataSet(data_query);
  if (!data_set.Get()) return nullptr;
  auto processor =
      std::make_unique<TKXReportDBQueryProcessor>(std::move(data_set), use_record_count);
  processor->SupportsRecordCountByDefault = SupportsRecordCountByDefault();
  return processor;
}

TStringList TKXReportCustomDBDataProvider::GetFieldList(std::u16string_view table_name) {
  TStringList names;
  const auto table = OpenTable(table_name);
  if (const auto* processor = dynamic_cast<const TKXReportDBQueryProcessor*>(table.get())) {
    ListFields(processor->DataSet().Fields(), {}, names);
  }
  return names;
}

TKXUnicodeString TKXReportCustomDBDataProvider::GetDataQueryForDetail(
    std::u16string_view table_name, const TStringList& conditions) {
  if (conditions.IsEmpty()) return GetDataQueryForTableName(table_name);

  const std::vector<TKXReportFieldType> types = FindConditionTypes(table_name, conditions);
  TKXUnicodeString query = u"SELECT * FROM " + GetSQLIdentifier(table_name);
  for (int i = 0; i < conditions.Count(); ++i) {
    query += i == 0 ? u" WHERE " : u" AND ";
    query += GetSQLIdentifier(conditions.Name(i)) + u'=' +
             GetSQLValue(conditions.ValueFromIndex(i), types[i]);
  }
  return query;
}

TKXUnicodeString TKXReportCustomDBDataProvider::GetSQLIdentifier(std::u16string_view name) const {
  if (std::ranges::all_of(name, IsPlainNameCharacter)) return TKXUnicodeString(name);
  return GetQuotedSQLIdentifier(name);
}

TKXUnicodeString TKXReportCustomDBDataProvider::GetSQLString(std::u16string_view text) const {
  return Enclose(text, SQLStringQuote, SQLStringQuote);
}

TKXUnicodeString TKXReportCustomDBDataProvider::QuoteQMDataField(std::u16string_view value) {
  const bool is_quoted = value.starts_with(u"{'") && value.ends_with(u"'}");
  if (!IsFieldReference(value) || is_quoted || value.find(u' ') == std::u16string_view::npos) {
    return TKXUnicodeString(value);
  }
  return u'{' + Enclose(value.substr(1, value.size() - 2), u'\'', u'\'') + u'}';
}

void TKXReportCustomDBDataProvider::DefineProperties(TFiler& filer) {
  TKXReportDataProvider::DefineProperties(filer);
  filer.Enumeration("UseRecordCount", UseRecordCount, kxrrcmUseIfAvailable, kxrrcmUseAlways);
}

TKXReportCustomDBDataProvider::TCreatedDataSet TKXReportCustomDBDataProvider::CreateDataSet(
    std::u16string_view data_query) {
  try {
    TKXReportRecordCountMode mode = UseRecordCount;
    TKXQueryDataSet data_set = OnCreateDataSet ? OnCreateDataSet(*this, data_query, mode) : nullptr;
    if (!data_set.Get()) {
      mode = UseRecordCount;
      data_set = DoCreateDataSet(data_query, mode);
    }
    if (data_set.DestroyAfterUse()) {
      AssignQueryEvents(*data_set.Get());
      if (OnDataSetCreated) OnDataSetCreated(*this, *data_set.Get());
    }
    return {std::move(data_set), mode};
  } catch (...) {
    return {};
  }
}

void TKXReportCustomDBDataProvider::AssignQueryEvents(TDataSet& data_set) const {
  data_set.BeforeOpen = BeforeQueryOpen;
  data_set.AfterOpen = AfterQueryOpen;
  data_set.BeforeClose = BeforeQueryClose;
  data_set.AfterClose = AfterQueryClose;
  data_set.BeforeScroll = BeforeQueryScroll;
  data_set.AfterScroll = AfterQueryScroll;
}

TKXUnicodeString TKXReportCustomDBDataProvider::GetQuotedSQLIdentifier(
    std::u16string_view name) const {
  return Enclose(name, SQLIdentifierOpenQuote, SQLIdentifierCloseQuote);
}

std::unique_ptr<TKXReportQueryProcessor> TKXReportCustomDBDataProvider::OpenTable(
    std::u16string_view table_name) {
  auto processor = CreateQueryProcessor(GetDataQueryForTableName(table_name));
  return processor && processor->Execute() ? std::move(processor) : nullptr;
}

/// The types of the fields that the conditions are on. All are unknown, unless the table has the
/// fields of all of them.
std::vector<TKXReportFieldType> TKXReportCustomDBDataProvider::FindConditionTypes(
    std::u16string_view table_name, const TStringList& conditions) {
  std::vector<TKXReportFieldType> types(conditions.Count(), kxrftUnknown);
  const auto table = OpenTable(table_name);
  for (int i = 0; table && i < conditions.Count(); ++i) {
    const TKXFieldHandle field = table->GetField(conditions.Name(i));
    if (!field) return std::vector<TKXReportFieldType>(conditions.Count(), kxrftUnknown);
    types[i] = table->GetFieldType(field);
  }
  return types;
}

TKXUnicodeString TKXReportCustomDBDataProvider::GetSQLValue(std::u16string_view value,
                                                            TKXReportFieldType type) const {
  const TSQLValueForm form = SQLValueFormOf(type);
  if (form.Quoted && !IsFieldReference(value)) return GetSQLString(value);
  TKXUnicodeString text = QuoteQMDataField(value);
  if (IsFieldReference(value) && !form.TypeAndFormat.empty()) {
    text.insert(text.size() - 1, form.TypeAndFormat);
  }
  // The quotes in a field reference are the template's, and are gone before the SQL runs.
  if (!form.Quoted) return text;
  text = SQLStringQuote + text + SQLStringQuote;
  if (!form.EmptyIsNull) return text;
  return u"NULLIF(" + text + u"," + GetSQLString(u"") + u")";
}

}  // namespace quillmark
