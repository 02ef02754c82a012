/*
 * Checks that a file is replaced as a whole or not at all, and that ReadFile sees the result. Each
 * test works in a folder of its own process, made before the test and removed after it. Most of
 * them write through Save, which hands ReplaceFile a callback that fills the stream.
 */
#include "quillmark/platform/runtime/files.h"

#include <unistd.h>

#include <cstdio>

#include <gmock/gmock.h>

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Files : public testing::Test {
 protected:
  Files() { fs::create_directories(folder_); }
  ~Files() override { fs::remove_all(folder_); }

  static void Save(const fs::path& path, std::string_view bytes) {
    ReplaceFile(path, [&](TStream& stream) { stream.Write(bytes); });
  }

  // The process ID keeps parallel runs apart. This member must stay above file_, which is built
  // from it.
  const fs::path folder_ = fs::temp_directory_path() / ("files_test" + std::to_string(getpid()));
  const fs::path file_ = folder_ / "file";
};

TEST_F(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
  Save(file_, "old");
  const auto fail = [](TStream& stream) {
    stream.Write("new");
    throw EKanthexError("stop");
  };
  EXPECT_THROW(ReplaceFile(file_, fail), EKanthexError);
  EXPECT_EQ(ReadFile(file_), "old");
  // One entry means that no temporary file stays behind after the exception.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 1);
}

TEST_F(Files, TheNewFileCanBeRevisited) {
  ReplaceFile(file_, [](TStream& stream) {
    stream.Write("abc");
    stream.SetPosition(1);
    stream.Write("X");
    // The position is 2 here, yet ReadAll returns the whole content and leaves the position at the
    // end, where the d then lands.
    EXPECT_EQ(stream.ReadAll(), "aXc");
    stream.Write("d");
  });
  EXPECT_EQ(ReadFile(file_), "aXcd");
}

TEST_F(Files, KeepsLinksAndPermissions) {
  const fs::path link = folder_ / "link";
  // The link dangles at first, so the first Save creates the file through it. Renaming a new file
  // onto the link itself would turn the link into a plain file.
  fs::create_symlink("file", link);
  Save(link, "first");
  fs::permissions(file_, fs::perms::owner_all);
  Save(link, "second");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(file_), "second");
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_all);
}

TEST_F(Files, WritesThroughAnOpenDescriptor) {
  Save(file_, "log ");
  std::FILE* const redirected = std::fopen(file_.c_str(), "a");
  const TScopeExit close([&] { std::fclose(redirected); });
  // This path names an open descriptor, so the bytes must go after what is already there; a
  // replaced file would lose the log text.
  Save("/dev/fd/" + std::to_string(fileno(redirected)), "report");
  EXPECT_EQ(ReadFile(file_), "log report");
}

TEST_F(Files, FailuresNameTheFile) {
  fs::create_symlink("loop", folder_ / "loop");
  for (const fs::path& path : {folder_ / "no" / "file", folder_ / "loop", folder_}) {
    EXPECT_THAT([&] { Save(path, "x"); }, ThrowsMessage<EWriteError>(HasSubstr(path)));
    EXPECT_THAT([&] { ReadFile(path); }, ThrowsMessage<EReadError>(HasSubstr(path)));
  }
}

TEST_F(Files, AFullDeviceIsAnError) {
  if (!fs::is_character_file("/dev/full")) GTEST_SKIP();
  EXPECT_THROW(Save("/dev/full", "x"), EWriteError);
}

}  // namespace
}  // namespace quillmark
