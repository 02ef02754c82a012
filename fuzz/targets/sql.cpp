// A query, run through the connection and by SQLite as written: where the connection gives records,
// they are the ones that the query as written gives. The connection compiles a query whose compared
// values it has lifted into parameters, so the two must never differ.

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "fuzz/targets.h"
#include "quillmark/platform/data/sqlite_connection.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark::fuzz {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE t (a, b TEXT, c INTEGER, d REAL);"
    "CREATE INDEX t_b ON t (b);"
    "CREATE INDEX t_c ON t (c) WHERE c > 2;"
    "INSERT INTO t VALUES (1, 'x', 1, 1.5), ('2', '2', 2, -0.0), (3, 'it''s', 3, NULL),"
    "  (x'41', '', 9223372036854775807, 1e300), (NULL, 'X', -3, 2);";

struct TCloser {
  void operator()(sqlite3* handle) const { sqlite3_close(handle); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

/// SQLite's own run of a query: every value of every record, or why there are none.
struct TWritten {
  enum { kRan, kFailed, kTooLong } Outcome;
  std::string Text;
};

TWritten RunAsWritten(sqlite3* handle, const std::string& sql) {
  int steps = 0;
  sqlite3_progress_handler(
      handle, 1000, [](void* count) { return ++*static_cast<int*>(count) > 1000 ? 1 : 0; }, &steps);
  const TScopeExit forget([handle] { sqlite3_progress_handler(handle, 0, nullptr, nullptr); });
  sqlite3_stmt* compiled = nullptr;
  if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &compiled, nullptr) != SQLITE_OK) {
    return {TWritten::kFailed, {}};
  }
  const std::unique_ptr<sqlite3_stmt, TCloser> statement(compiled);
  TWritten written{TWritten::kRan, {}};
  int status = SQLITE_DONE;
  for (int rows = 0; compiled && (status = sqlite3_step(compiled)) == SQLITE_ROW; ++rows) {
    if (rows > 1000) return {TWritten::kTooLong, {}};
    for (int i = 0; i < sqlite3_column_count(compiled); ++i) {
      const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(compiled, i));
      const auto size = static_cast<std::size_t>(sqlite3_column_bytes(compiled, i));
      written.Text += bytes ? std::string_view(bytes, size) : "null";
      written.Text += '|';
    }
    written.Text += '\n';
  }
  if (status == SQLITE_INTERRUPT) return {TWritten::kTooLong, {}};
  if (status != SQLITE_DONE) return {TWritten::kFailed, {}};
  return written;
}

std::string TextOf(const TSQLiteResult& result) {
  std::string text;
  std::vector<TFieldData> values(result.Fields.size());
  for (int record = 0; record < result.Records.Count(); ++record) {
    result.Records.Read(record, values);
    for (const TFieldData& value : values) {
      text += std::visit(
          [](const auto& data) -> std::string {
            using T = std::decay_t<decltype(data)>;
            if constexpr (std::is_same_v<T, std::int64_t>) return std::to_string(data);
            if constexpr (std::is_same_v<T, double>) {
              char buffer[64];
              sqlite3_snprintf(sizeof buffer, buffer, "%!.15g", data);
              return buffer;
            }
            if constexpr (std::is_same_v<T, TTextView>) return std::string(data.Utf8);
            if constexpr (std::is_same_v<T, TBlobView>) return std::string(data.Bytes);
            return "null";
          },
          value);
      text += '|';
    }
    text += '\n';
  }
  return text;
}

}  // namespace

void FuzzSql(std::string_view input) {
  static const std::unique_ptr<sqlite3, TCloser> raw = [] {
    sqlite3* handle = nullptr;
    sqlite3_open(":memory:", &handle);
    sqlite3_exec(handle, kSchema, nullptr, nullptr, nullptr);
    return std::unique_ptr<sqlite3, TCloser>(handle);
  }();
  static const std::unique_ptr<TSQLiteConnection> connection = [] {
    auto made = std::make_unique<TSQLiteConnection>(kInMemoryDatabase);
    made->ExecuteScript(FromUtf8(kSchema));
    made->MaxResultBytes = 1 << 16;
    return made;
  }();

  // A query twice, the second time with its compared values changed, so that it runs again from
  // the statement that the first compiled.
  const std::string first(input.substr(0, input.find('\n')));
  const std::string second =
      input.size() > first.size() ? std::string(input.substr(first.size() + 1)) : first;
  for (const std::string& bytes : {first, second}) {
    // As the connection gets it: text, in which bytes that are not UTF-8 have become U+FFFD.
    const std::u16string text = FromUtf8(bytes);
    const std::string sql = ToUtf8(text);
    if (sql.find('\0') != std::string::npos) continue;
    // Random values, and queries that would run for long, are not compared.
    const TWritten written = RunAsWritten(raw.get(), sql);
    if (written.Outcome == TWritten::kTooLong) continue;
    if (written.Outcome == TWritten::kRan && RunAsWritten(raw.get(), sql).Text != written.Text) {
      continue;
    }
    TSQLiteResult result;
    try {
      result = connection->Query(text);
    } catch (const EDatabaseError&) {
      continue;  // The connection refuses more than SQLite does.
    }
    if (written.Outcome == TWritten::kFailed) {
      throw std::logic_error("the connection ran a query that SQLite does not: " + sql);
    }
    if (written.Text != TextOf(result)) {
      throw std::logic_error("the connection read other records than the query as written: " + sql);
    }
  }
}

}  // namespace quillmark::fuzz
