/*
 * Gives a test a real database file, built before the constructor returns and deleted with the
 * object, so a test must close its own connections to it first.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "quillmark/platform/data/sqlite_connection.h"

namespace quillmark {

/// An SQLite file made by a script, alone in a folder that is removed afterwards.
class TScratchDatabase {
 public:
  explicit TScratchDatabase(std::u16string_view script) {
    std::string name = (std::filesystem::temp_directory_path() / "quillmark-XXXXXX").string();
    // `mkdtemp` replaces the six X's in place, so `name` holds the real path only after this call.
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot create " + name);
    folder_ = name;
    // The connection is a temporary that ends with this statement, before a test opens the file.
    TSQLiteConnection(File(), TSQLiteAccess::kCreate).ExecuteScript(script);
  }
  TScratchDatabase(const TScratchDatabase&) = delete;
  TScratchDatabase& operator=(const TScratchDatabase&) = delete;
  ~TScratchDatabase() { std::filesystem::remove_all(folder_); }

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path File() const { return folder_ / "test.db"; }

 private:
  std::filesystem::path folder_;
};

}  // namespace quillmark
