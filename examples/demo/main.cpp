// Builds the example templates, fills them from the sample database and saves them in every format.

#include <cstdio>

#include "examples/demo/reports.h"
#include "examples/sample_database.h"

namespace quillmark::examples {
namespace {

// With Generate set to false, the exported files show the template itself, its fields unfilled.
struct TReport {
  std::string_view Name;
  void (*BuildTemplate)(TCustomKanthex& document);
  bool Generate = true;
};

// The name becomes the file name, so it must be unique: a second report of the same name would
// overwrite the first.
constexpr TReport kReports[] = {
    {"letters", BuildLetters},
    {"invoices", BuildInvoices},
    {"sales", BuildSales},
    {"dashboard", BuildDashboard},
    {"shapes", BuildShapes},
    {"fixed-table", BuildFixedTable},
    {"directions", BuildDirections},
    {.Name = "invoice-design", .BuildTemplate = BuildInvoiceDesign, .Generate = false},
};

void Generate(TCustomKanthex& document, TKXReportDataProvider& database) {
  TKXReportGenerator generator;
  generator.DataProvider = &database;
  // The details go to stderr here; the exception thrown afterwards carries only a general message.
  generator.OnError = [](auto&, auto code, auto text, const TObject* object, bool& proceed) {
    const TKXUnicodeString message = KXReportGetErrorString(code, object).ErrorText;
    std::fprintf(stderr, "%s\n", ToUtf8(KXFormatW(message, {text})).c_str());
    proceed = false;
  };
  if (!generator.Execute(document)) throw Exception("A report could not be generated");
}

void WriteReports(const std::filesystem::path& folder) {
  // Set before any report is built or run, because the date and number formats in the templates
  // rely on it.
  SetFormatSettings(TFormatSettings::ForLocale("en_US"));  // The language of the templates.
  std::filesystem::create_directories(folder);
  const auto database = MakeSampleDatabase();

  // An exception ends the loop, so later reports are not made, while files already saved remain.
  for (const TReport& report : kReports) {
    const std::string stem = folder / report.Name;
    // A new document each time, since the builders expect an empty one.
    TCustomKanthex document;
    report.BuildTemplate(document);
    // Has to come before Generate, which turns the template in this document into the finished
    // report.
    document.SaveToFile(stem + ".qm");
    if (report.Generate) Generate(document, *database);
    for (const char* extension : {".pdf", ".html", ".docx", ".rtf"}) {
      document.SaveToFile(stem + extension);
    }
    std::printf("%s.{pdf,html,docx,rtf}\n", stem.c_str());
  }
}

}  // namespace
}  // namespace quillmark::examples

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: quillmark-demo OUT_DIR\n", stderr);
    return 2;
  }
  try {
    quillmark::examples::WriteReports(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quillmark-demo: %s\n", error.what());
    return 1;
  }
}
