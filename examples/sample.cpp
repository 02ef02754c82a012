// Fills a template from an SQLite database and saves the report. Formats go by extension.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <stdexcept>

#include <quillmark/quillmark.h>

#include "examples/sample_database.h"

using namespace quillmark;

namespace {

enum TExitStatus : std::uint8_t { kClean, kWrittenWithProblems, kNothingWritten };

struct TOptions {
  std::vector<std::string> Files;  ///< The template and the output.
  std::optional<std::string> Database;
  std::optional<std::string> Query;
};

/// Nothing, after saying why, when the arguments are not those of the usage line.
std::optional<TOptions> ParseOptions(std::span<char*> arguments) {
  TOptions options;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool has_value = i + 1 < arguments.size();
    const bool takes_value = argument == "--database" || argument == "--query";
    if (takes_value && !has_value) {
      std::fprintf(stderr, "quillmark-sample: %s needs a value\n", arguments[i]);
      return std::nullopt;
    }
    if (argument == "--database") {
      options.Database = arguments[++i];
    } else if (argument == "--query") {
      options.Query = arguments[++i];
    } else if (argument.starts_with("--")) {
      std::fprintf(stderr, "quillmark-sample: unknown option %s\n", arguments[i]);
      return std::nullopt;
    } else {
      options.Files.emplace_back(argument);
    }
  }
  return options.Files.size() == 2 ? std::optional(options) : std::nullopt;
}

/// "Category: message". A message without a place for the related text, such as that of an internal
/// error, is followed by it, since it tells what went wrong.
TKXUnicodeString Describe(TKXReportGeneratorError code, std::u16string_view text,
                          const TObject* object) {
  const auto [category, format] = KXReportGetErrorString(code, object);
  TKXUnicodeString message = KXFormatW(format, {text});
  if (!text.empty() && format.find(u"%s") == format.npos) message += u": " + TKXUnicodeString(text);
  return category.empty() ? message : category + u": " + message;
}

/// Throws for a folder, or a file whose extension names no format that a template can be read in.
void CheckTemplateName(const std::filesystem::path& path) {
  if (std::filesystem::is_directory(path)) {
    throw std::runtime_error(path.string() + ": is a folder, not a template");
  }
  const std::optional<TKXDocFormat> format = FormatOfFileName(path);
  if (!format || *format == kxdfPDF) {
    throw std::runtime_error(path.string() +
                             ": a template ends in .qm, .txt, .html, .md, .rtf or .docx");
  }
}

/// Throws for a name whose extension names no format that a report can be written in, and for the
/// template itself, by whatever path or link.
void CheckOutputName(const std::filesystem::path& path,
                     const std::filesystem::path& template_path) {
  const std::optional<TKXDocFormat> format = FormatOfFileName(path);
  if (!format || *format == kxdfMarkdown) {
    throw std::runtime_error(path.string() +
                             ": a report ends in .qm, .txt, .html, .rtf, .docx or .pdf");
  }
  std::error_code error;
  if (std::filesystem::equivalent(path, template_path, error)) {
    throw std::runtime_error(path.string() + ": is the template, which the report would replace");
  }
}

/// Throws for a folder, which SQLite would call a disk error.
void CheckDatabaseName(const std::filesystem::path& path) {
  if (std::filesystem::is_directory(path)) {
    throw std::runtime_error(path.string() + ": is a folder, not a database");
  }
}

/// The messages of a run, each said once, with how often it came: a field that repeats for every
/// record has the same problem in each.
class TMessages {
 public:
  void Add(TKXUnicodeString message) {
    const auto [found, is_new] = counts_.try_emplace(std::move(message), 0);
    if (is_new) order_.push_back(&found->first);
    ++found->second;
  }

  void Show() const {
    for (const TKXUnicodeString* message : order_) {
      const int count = counts_.at(*message);
      std::fprintf(stderr, "%s", ToUtf8(*message).c_str());
      if (count > 1) std::fprintf(stderr, " (%d times)", count);
      std::fputc('\n', stderr);
    }
  }

 private:
  std::map<TKXUnicodeString, int> counts_;
  std::vector<const TKXUnicodeString*> order_;
};

/// What a run's problems suggest beyond their own messages, each said once at the end.
struct THints {
  bool NeedsRecord = false;
  bool TypographicQuotes = false;

  void Note(TKXReportGeneratorError code, std::u16string_view text, const TObject* object) {
    const auto* calculator = dynamic_cast<const TKXExpressionCalculator*>(object);
    NeedsRecord = NeedsRecord || code == kxrgeFieldUnknownRule || code == kxrgeFieldUnknown ||
                  (calculator && calculator->IdentifierErrorCode() == kxrgeFieldUnknown);
    // As word processors type them in place of straight ones.
    TypographicQuotes =
        TypographicQuotes || ((code == kxrgeFieldUnknownType || code == kxrgeInvalidFormatString) &&
                              text.find_first_of(u"\u201C\u201D\u201E") != text.npos);
  }

  /// `has_query`: whether the run had a data query around the whole template.
  void Show(bool has_query) const {
    if (NeedsRecord && !has_query) {
      std::fputs(
          "quillmark-sample: fields outside a data query have no record; --query SQL gives the "
          "whole template one\n",
          stderr);
    }
    if (TypographicQuotes) {
      std::fputs(
          "quillmark-sample: a format stands between straight double quotes: {price \"0.00\"}\n",
          stderr);
    }
  }
};

/// Leaves the cursor at the start of the line, for the next report to overwrite.
void ShowProgress(TKXReportProgressStep step, int percent) {
  std::fputs("\33[K", stderr);
  if (step == kxrpsApplying && percent != kUnknownPercent) std::fprintf(stderr, "%d%%\r", percent);
}

TExitStatus MakeReport(const TOptions& options) {
  CheckTemplateName(options.Files[0]);
  CheckOutputName(options.Files[1], options.Files[0]);
  if (options.Database) CheckDatabaseName(*options.Database);
  TCustomKanthex document;
  document.LoadFromFile(options.Files[0]);
  if (options.Query) KXReportSetRootDataQuery(document, FromUtf8(*options.Query));

  const auto database = options.Database
                            ? std::make_unique<TKXReportSQLiteDataProvider>(*options.Database)
                            : examples::MakeSampleDatabase();
  database->Connection.Open();

  TExitStatus status = kClean;
  THints hints;
  TMessages messages;
  std::set<TKXOmissionKind> reported;  // Of the document's omissions.
  TKXReportGenerator generator;
  generator.DataProvider = database.get();
  generator.OnError = [&](auto&, auto code, auto text, const TObject* object, bool& /*proceed*/) {
    TKXUnicodeString message = Describe(code, text, object);
    if (const auto reason = database->Connection.LastError(); !reason.empty()) {
      message += u" (" + reason + u")";
      database->Connection.ClearLastError();
    }
    if (const auto* omission = dynamic_cast<const TKXOmission*>(object)) {
      reported.insert(omission->Kind);
    }
    messages.Add(std::move(message));
    hints.Note(code, text, object);
    status = kWrittenWithProblems;
  };
  if (isatty(STDERR_FILENO)) {
    generator.OnDataQueryProgress = [](auto&, auto*, auto*, auto step, int level, int percent,
                                       bool& /*proceed*/) {
      if (level == 1) ShowProgress(step, percent);
    };
  }
  const bool finished = generator.Execute(document);
  messages.Show();
  hints.Show(!KXReportGetRootDataQuery(document).empty());
  if (!finished) return kNothingWritten;

  document.SaveToFile(options.Files[1]);
  // What writing left out, such as characters that no font has.
  for (const TKXOmission& omission : document.KXData().Omissions().Entries()) {
    if (reported.contains(omission.Kind)) continue;
    std::fprintf(stderr, "%s\n", ToUtf8(omission.Message()).c_str());
    status = kWrittenWithProblems;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  KXSetWarnsOfMissingCharacters(false);  // This program says so itself.
  const std::optional<TOptions> options = ParseOptions({argv, argv + argc});
  if (!options) {
    std::fputs("usage: quillmark-sample TEMPLATE OUTPUT [--database FILE] [--query SQL]\n", stderr);
    return kNothingWritten;
  }
  try {
    return MakeReport(*options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quillmark-sample: %s\n", error.what());
    return kNothingWritten;
  }
}
