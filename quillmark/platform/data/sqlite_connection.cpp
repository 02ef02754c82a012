#include "quillmark/platform/data/sqlite_connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "quillmark/platform/data/sql_literals.h"
#include "quillmark/platform/data/sqlite_column_type.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

struct TCloser {
  void operator()(sqlite3* handle) const { sqlite3_close(handle); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using THandle = std::unique_ptr<sqlite3, TCloser>;
using TStatement = std::unique_ptr<sqlite3_stmt, TCloser>;

// These only describe the database, whatever argument they get.
constexpr const char* kDescribingPragmas[] = {
    "table_info", "table_xinfo", "table_list",       "index_list",
    "index_info", "index_xinfo", "foreign_key_list", "data_version",
};

bool IsHarmlessPragma(const char* name, const char* argument) {
  const auto is = [name](const char* other) { return sqlite3_stricmp(name, other) == 0; };
  // The full-text and spatial modules ask for the page size.
  return std::ranges::any_of(kDescribingPragmas, is) || (is("page_size") && !argument);
}

/// Refuses what has effects although SQLite calls it read-only. Pragmas must be stopped here,
/// because many act as soon as they are compiled.
int Authorize(void* trusted, int action, const char* name, const char* argument, const char*,
              const char*) {
  if (*static_cast<const bool*>(trusted)) return SQLITE_OK;
  switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
      return SQLITE_DENY;
    case SQLITE_PRAGMA:
      return IsHarmlessPragma(name, argument) ? SQLITE_OK : SQLITE_DENY;
    default:
      return SQLITE_OK;
  }
}

int OpenFlags(TSQLiteAccess access) {
  if (access == TSQLiteAccess::kReadOnly) return SQLITE_OPEN_READONLY;
  return SQLITE_OPEN_READWRITE | (access == TSQLiteAccess::kCreate ? SQLITE_OPEN_CREATE : 0);
}

/// Absolute, so that SQLite takes no name for a URI, and an empty one not for a temporary database.
std::string PlainFileName(const std::filesystem::path& file) {
  const std::u8string name = (std::filesystem::current_path() / file).u8string();
  return {name.begin(), name.end()};
}

std::string_view OrEmpty(const char* text) { return text ? text : ""; }

std::string_view BytesAt(const void* bytes, sqlite3_stmt* statement, int column) {
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
  if (!bytes && sqlite3_errcode(sqlite3_db_handle(statement)) == SQLITE_NOMEM)
    throw std::bad_alloc();
  return {static_cast<const char*>(bytes), size};
}

TFieldData ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
      return TTextView{BytesAt(sqlite3_column_text(statement, column), statement, column)};
    case SQLITE_BLOB:
      return TBlobView{BytesAt(sqlite3_column_blob(statement, column), statement, column)};
    default:
      return Null;
  }
}

}  // namespace

/// The connection's state. Its user holds `Mutex`.
class TSQLiteConnection::TDatabase {
 public:
  TDatabase(std::string file_name, TSQLiteAccess access)
      : file_name_(std::move(file_name)), access_(access) {}

  std::mutex Mutex;
  TKXUnicodeString LastError;

  TSQLiteResult Query(const std::string& sql, std::size_t max_bytes) {
    CheckText(sql);
    if (read_scope_count_ > 0 && !read_lock_) TakeReadLock();
    if (std::optional<TSqlWithValues> lifted = LiftComparedValues(sql)) {
      if (sqlite3_stmt* statement = Compiled(lifted->Text)) {
        try {
          Bind(statement, lifted->Values);
          TSQLiteResult result = Run(statement, max_bytes);
          // Ends the read, and lets go of the values.
          sqlite3_reset(statement);
          sqlite3_clear_bindings(statement);
          return result;
        } catch (...) {
          compiled_.erase(lifted->Text);  // Which finalizes the statement.
          throw;
        }
      }
    }
    const TStatement statement = PrepareQuery(sql);
    return Run(statement.get(), max_bytes);
  }

  void ExecuteScript(const std::string& sql) {
    if (access_ == TSQLiteAccess::kReadOnly) Fail("the connection is read-only");
    CheckText(sql);
    read_lock_.reset();
    compiled_.clear();
    const TScopedValue trust(trusted_, true);
    if (sqlite3_exec(Handle(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
  }

  void EnterReadScope() { ++read_scope_count_; }

  void LeaveReadScope() {
    if (--read_scope_count_ == 0) read_lock_.reset();
  }

 private:
  /// Of queries with their compared values lifted, so that the records of each master record are
  /// read without compiling the query again.
  static constexpr std::size_t kMaxCompiled = 16;

  TSQLiteResult Run(sqlite3_stmt* statement, std::size_t max_bytes) {
    // The first step compiles the statement again if the schema has changed, so ask only after it.
    const bool has_row = Step(statement);
    const int column_count = sqlite3_column_count(statement);
    std::vector<TSQLiteColumnType> types;
    types.reserve(column_count);
    for (int i = 0; i < column_count; ++i) {
      types.emplace_back(OrEmpty(sqlite3_column_decltype(statement, i)));
    }

    TSQLiteResult result;
    if (has_row) result.Records = FetchRows(statement, types, max_bytes);
    result.Fields.reserve(column_count);
    for (int i = 0; i < column_count; ++i) {
      const std::string_view name = OrEmpty(sqlite3_column_name(statement, i));
      result.Fields.push_back({FromUtf8(name), types[i].Result()});
    }
    return result;
  }

  /// The statement for a query with lifted values; null when that form does not compile to the
  /// one query that reads, or when a field would be named after a parameter. The query as it was
  /// written then runs, and fails as it would have.
  sqlite3_stmt* Compiled(const std::string& sql) {
    if (const auto found = compiled_.find(sql); found != compiled_.end()) {
      return found->second.get();
    }
    TStatement statement;
    const TKXUnicodeString last_error = LastError;
    try {
      statement = PrepareQuery(sql);
    } catch (const EDatabaseError&) {
      LastError = last_error;  // The query as written may well run.
      return nullptr;
    }
    for (int i = 0; i < sqlite3_column_count(statement.get()); ++i) {
      if (OrEmpty(sqlite3_column_name(statement.get(), i)).find('?') != std::string_view::npos) {
        return nullptr;
      }
    }
    if (compiled_.size() >= kMaxCompiled) compiled_.clear();
    return compiled_.emplace(sql, std::move(statement)).first->second.get();
  }

  void Bind(sqlite3_stmt* statement,
            const std::vector<std::variant<std::int64_t, std::string>>& values) {
    for (int i = 0; i < std::ssize(values); ++i) {
      const int status = std::visit(
          [&](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::int64_t>) {
              return sqlite3_bind_int64(statement, i + 1, value);
            } else {
              return sqlite3_bind_text64(statement, i + 1, value.data(), value.size(),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
            }
          },
          values[i]);
      if (status != SQLITE_OK) Fail();
    }
  }

  /// A statement that stands on a row keeps the read transaction open, and unlike BEGIN it does not
  /// get in the way of the application's own transactions.
  void TakeReadLock() {
    TStatement statement = PrepareQuery("SELECT count(*) FROM sqlite_master");
    Step(statement.get());
    read_lock_ = std::move(statement);
  }

  sqlite3* Handle() {
    if (handle_) return handle_.get();
    sqlite3* opened = nullptr;
    const int flags = OpenFlags(access_) | SQLITE_OPEN_NOMUTEX;
    const int status = sqlite3_open_v2(file_name_.c_str(), &opened, flags, nullptr);
    THandle handle(opened);
    if (status != SQLITE_OK) Fail(sqlite3_errmsg(opened) + (": " + file_name_));

    sqlite3_busy_timeout(opened, kMaxDatabaseWaitMilliseconds);
    sqlite3_set_authorizer(opened, Authorize, &trusted_);
    // Either would let SQL name machine code to run.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
    handle_ = std::move(handle);
    return opened;
  }

  TStatement PrepareQuery(const std::string& sql) {
    CheckText(sql);
    const char* rest = sql.c_str();
    TStatement statement = PrepareNext(rest);
    if (!statement) Fail("the query is empty");
    if (PrepareNext(rest)) Fail("a query is a single statement");
    if (!sqlite3_stmt_readonly(statement.get()) || sqlite3_column_count(statement.get()) == 0) {
      Fail("a query may only read");
    }
    return statement;
  }

  /// Null when nothing but blanks, comments and semicolons is left.
  TStatement PrepareNext(const char*& rest) {
    sqlite3_stmt* statement = nullptr;
    while (!statement && *rest) {
      if (sqlite3_prepare_v2(Handle(), rest, -1, &statement, &rest) != SQLITE_OK) Fail();
    }
    return TStatement(statement);
  }

  bool Step(sqlite3_stmt* statement) {
    const int status = sqlite3_step(statement);
    if (status != SQLITE_ROW && status != SQLITE_DONE) Fail();
    return status == SQLITE_ROW;
  }

  TRecordStore FetchRows(sqlite3_stmt* statement, std::vector<TSQLiteColumnType>& types,
                         std::size_t max_bytes) {
    TRecordStore rows;
    std::string row;
    do {
      row.clear();
      for (int i = 0; i < std::ssize(types); ++i) {
        const TFieldData value = ReadColumn(statement, i);
        types[i].Observe(value);
        PackFieldData(value, row);
        if (rows.ByteCount() + row.size() > max_bytes) Fail("the result of the query is too large");
      }
      rows.Add(row);
    } while (Step(statement));
    return rows;
  }

  /// SQLite would stop reading at a zero, and run only the part before it.
  void CheckText(const std::string& sql) {
    if (sql.find('\0') != std::string::npos) Fail("the SQL text contains a zero character");
  }

  [[noreturn]] void Fail() { Fail(sqlite3_errmsg(handle_.get())); }

  [[noreturn]] void Fail(const std::string& message) {
    LastError = FromUtf8(message);
    throw EDatabaseError(message);
  }

  const std::string file_name_;
  const TSQLiteAccess access_;
  bool trusted_ = false;
  THandle handle_;
  int read_scope_count_ = 0;
  TStatement read_lock_;
  std::unordered_map<std::string, TStatement> compiled_;  // Finalized before the handle closes.
};

TSQLiteConnection::TSQLiteConnection(const std::filesystem::path& file, TSQLiteAccess access)
    : database_(std::make_unique<TDatabase>(PlainFileName(file), access)) {}

TSQLiteConnection::TSQLiteConnection(TInMemoryDatabase)
    : database_(std::make_unique<TDatabase>(":memory:", TSQLiteAccess::kCreate)) {}

TSQLiteConnection::~TSQLiteConnection() = default;

void TSQLiteConnection::Open() const { Query(u"SELECT 1 FROM sqlite_master LIMIT 1"); }

TSQLiteResult TSQLiteConnection::Query(std::u16string_view sql) const {
  const std::scoped_lock lock(database_->Mutex);
  return database_->Query(ToUtf8(sql), MaxResultBytes);
}

void TSQLiteConnection::ExecuteScript(std::u16string_view sql) {
  const std::scoped_lock lock(database_->Mutex);
  database_->ExecuteScript(ToUtf8(sql));
}

TKXUnicodeString TSQLiteConnection::LastError() const {
  const std::scoped_lock lock(database_->Mutex);
  return database_->LastError;
}

void TSQLiteConnection::ClearLastError() {
  const std::scoped_lock lock(database_->Mutex);
  database_->LastError.clear();
}

TSQLiteReadScope::TSQLiteReadScope(const TSQLiteConnection& connection) : connection_(&connection) {
  const std::scoped_lock lock(connection.database_->Mutex);
  connection.database_->EnterReadScope();
}

TSQLiteReadScope::~TSQLiteReadScope() {
  if (!connection_) return;
  const std::scoped_lock lock(connection_->database_->Mutex);
  connection_->database_->LeaveReadScope();
}

}  // namespace quillmark
