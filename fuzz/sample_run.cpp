/*
 * Runs a template against small in-memory tables whose values are chosen to be awkward: extremes,
 * nulls, broken markup and a truncated picture. The tables, provider and generator are built anew
 * for each run, so one input leaves no records behind for the next.
 */
#include "fuzz/sample_run.h"

#include <chrono>
#include <limits>

#include "quillmark/quillmark.h"

namespace quillmark::fuzz {
namespace {

constexpr int kMaxProgressReports = 200;
constexpr std::chrono::seconds kMaxRunTime{2};

// Values go by position, in the order of the fields that RunOnSampleData declares, so a field
// added there needs its value here too. The second record stops before `parts`.
void AddThings(TMemoryDataSet& things) {
  things.Append({1,
                 u"O'Neil {name}\r\n\t<b>",
                 2.5,
                 true,
                 TDateTime{45000.5},
                 TBlob{SamplePicture()},
                 u"<ul><li>a<table><tr><td>{id}</table></ul><p>b",
                 TBlob{R"({\rtf1 a\par\b b})"},
                 {{1}, {2}}});
  things.Append({std::numeric_limits<std::int64_t>::min(), u"-1e9", -1e308, false,
                 TDateTime{-693593}, TBlob{"GIF89a"}, u"# a\n\n1. *b*", TBlob{"KXF 1\n"}});
  // A record that gives no field a value.
  things.Append({});
}

// Two names differ only in case, and the last record has neither name nor year, which tries
// grouping and comparison.
void AddSales(TMemoryDataSet& sales) {
  sales.Append({u"Tea", 2024, 1, 10.5});
  sales.Append({u"tea", 2024, 2, -3});
  sales.Append({u"Coffee", 2025, 1, 0});
  sales.Append({Null, Null, 4, 1e300});
}

}  // namespace

// Made at the first call and kept, so the reference stays valid for later callers.
const std::string& SamplePicture() {
  static const std::string kBytes(TBitmap(4, 2, kBlack).ToPicture().Bytes());
  return kBytes;
}

void RunOnSampleData(TCustomKanthex& document) {
  TMemoryDataSet things({{u"id", ftLargeint},
                         {u"name", ftWideString},
                         {u"price", ftFloat},
                         {u"paid", ftBoolean},
                         {u"due", ftDateTime},
                         {u"photo", ftGraphic},
                         {u"memo", ftWideMemo},
                         {u"blob", ftBlob},
                         {u"parts", ftDataSet, {{u"n", ftInteger}}}});
  TMemoryDataSet sales({{u"name", ftWideString},
                        {u"year", ftInteger},
                        {u"quarter", ftInteger},
                        {u"amount", ftFloat}});
  // Gets no records, for queries that find none.
  TMemoryDataSet nothing({{u"id", ftInteger}});
  AddThings(things);
  AddSales(sales);
  TKXReportDBDataProvider provider;
  provider.DataSets.Add(u"things", things);
  provider.DataSets.Add(u"sales", sales);
  provider.DataSets.Add(u"nothing", nothing);

  TKXReportGenerator generator;
  // The generator keeps a pointer, so the provider is declared first and outlives it.
  generator.DataProvider = &provider;
  generator.Variables.Add(u"title=Report");
  generator.OnError = [](auto&, auto code, auto text, const TObject* object, bool&) {
    // The text is dropped; formatting it tries the message of each error with its object.
    KXFormatW(KXReportGetErrorString(code, object).ErrorText, {text});
  };
  int reports = 0;
  const auto deadline = std::chrono::steady_clock::now() + kMaxRunTime;
  generator.OnDataQueryProgress = [&](auto&, auto*, auto*, auto, int, int, bool& proceed) {
    // The 200th report stops the run, as does the first one after the deadline. Time spent between
    // two reports is not cut short.
    proceed = ++reports < kMaxProgressReports && std::chrono::steady_clock::now() < deadline;
  };
  generator.Execute(document);
}

}  // namespace quillmark::fuzz
