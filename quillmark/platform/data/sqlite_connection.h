#pragma once

#include <filesystem>
#include <memory>

#include "quillmark/platform/data/data_set.h"
#include "quillmark/platform/data/record_store.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

enum class TSQLiteAccess : std::uint8_t {
  kReadOnly,
  kReadWrite,  ///< The file must exist.
  kCreate,     ///< Read and write, and make the file if it is missing.
};

/// Asks for a new, empty, writable database that lives in memory.
inline constexpr struct TInMemoryDatabase {
} kInMemoryDatabase;

/// All that a query returned. The values are as SQLite stores them; see `AdaptSQLiteValue`.
struct TSQLiteResult {
  std::vector<TFieldDef> Fields;
  TRecordStore Records;
};

/// An SQLite database, opened on first use. Any number of data sets and threads may share it.
/// Failures throw `EDatabaseError` with SQLite's own message, and are kept in `LastError`.
class TSQLiteConnection : public TComponent {
 public:
  explicit TSQLiteConnection(const std::filesystem::path& file,
                             TSQLiteAccess access = TSQLiteAccess::kReadOnly);
  explicit TSQLiteConnection(TInMemoryDatabase);
  ~TSQLiteConnection() override;

  /// A query fails when its result would take more memory than this.
  std::size_t MaxResultBytes = kMaxQueryResultBytes;

  /// Finds out now, rather than at the first query, whether the file is a database.
  void Open() const;

  /// Runs a single statement, which may come from a template: whatever the connection's access, it
  /// can only read, and can change neither a setting nor which files are open.
  TSQLiteResult Query(std::u16string_view sql) const;

  /// Runs the application's own statements, separated by semicolons, up to the first that fails.
  /// A read-only connection refuses them all.
  void ExecuteScript(std::u16string_view sql);

  /// The message of the latest failure, which later successes leave in place.
  TKXUnicodeString LastError() const;
  void ClearLastError();

 private:
  friend class TSQLiteReadScope;

  class TDatabase;
  std::unique_ptr<TDatabase> database_;
};

/// While one exists, the connection's queries share a read transaction, which the first of them
/// begins. They then see the same data, and small ones take half the time for not locking the file
/// anew. Meanwhile other connections can write only to a database in WAL mode.
class TSQLiteReadScope {
 public:
  explicit TSQLiteReadScope(const TSQLiteConnection& connection);
  TSQLiteReadScope(const TSQLiteReadScope&) = delete;
  TSQLiteReadScope& operator=(const TSQLiteReadScope&) = delete;
  ~TSQLiteReadScope();

 private:
  TComponentRef<const TSQLiteConnection> connection_;
};

}  // namespace quillmark
