#include "quillmark/platform/runtime/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <tuple>

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

namespace fs = std::filesystem;

struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

std::string Failure(const char* action, const fs::path& path, int error = errno) {
  return std::string("Cannot ") + action + " \"" + path.string() +
         "\": " + std::generic_category().message(error);
}

/// A file that is being written from its start. Only a regular one can seek and be read back.
class TOutputFile final : public TStream {
 public:
  /// Failures are reported under `name`. A null file stands for the failure in `errno`.
  TOutputFile(TFile file, const fs::path& name) : file_(std::move(file)), name_(name) {
    Check(file_ != nullptr);
  }

  std::size_t Read(std::span<char> buffer) override {
    Seek(position_);  // C streams need a seek between writing and reading, and back.
    const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file_.get());
    Seek(position_ + count);
    return count;
  }

  void Write(std::string_view bytes) override {
    if (bytes.empty()) return;
    Check(std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size());
    position_ += bytes.size();
    size_ = std::max(size_, position_);
  }

  std::size_t Size() const override { return size_; }
  std::size_t Position() const override { return position_; }
  void SetPosition(std::size_t position) override {
    if (position != position_) Seek(std::min(position, size_));
  }

  /// Takes over the permissions of a file, and its owner as far as we may.
  void Inherit(const struct stat& old) {
    const int descriptor = fileno(file_.get());
    // Neither failure is a reason to lose the output: some file systems know no owners or modes.
    std::ignore = fchown(descriptor, old.st_uid, old.st_gid);
    std::ignore = fchmod(descriptor, old.st_mode & ACCESSPERMS);
  }

  /// Puts the bytes on the disk, so that a crash after the rename cannot leave an empty file. A
  /// file system that cannot sync says so with EINVAL, and then there is nothing more to do.
  void Sync() {
    Check(std::fflush(file_.get()) == 0 && (fsync(fileno(file_.get())) == 0 || errno == EINVAL));
  }

  void Close() {
    const bool has_failed = std::ferror(file_.get()) != 0;
    Check(std::fclose(file_.release()) == 0 && !has_failed);
  }

 private:
  void Seek(std::size_t position) {
    Check(fseeko(file_.get(), static_cast<off_t>(position), SEEK_SET) == 0);
    position_ = position;
  }

  void Check(bool success) const {
    if (!success) throw EWriteError(Failure("write", name_));
  }

  TFile file_;
  const fs::path& name_;
  std::size_t position_ = 0;
  std::size_t size_ = 0;
};

/// The name that a chain of symbolic links ends at, whether or not a file has it. Nothing when the
/// chain leads through an open descriptor, as that of /dev/stdout does.
std::optional<fs::path> FollowLinks(const fs::path& path) {
  fs::path target = path;
  std::error_code error;
  for (int count = 0; fs::is_symlink(target, error); ++count) {
    if (count == kMaxSymbolicLinks) throw EWriteError(Failure("write", path, ELOOP));
    if (fs::canonical(target.parent_path(), error).native().starts_with("/proc/")) return {};
    target = target.parent_path() / fs::read_symlink(target, error);
  }
  return target;
}

struct TTemporaryFile {
  fs::path Path;
  TFile File;
};

TTemporaryFile CreateBeside(const fs::path& target) {
  static std::atomic<unsigned> counter = 0;
  TTemporaryFile temporary;
  do {
    temporary.Path = target.parent_path() / (".quillmark-" + std::to_string(getpid()) + '-' +
                                             std::to_string(counter++) + ".tmp");
    temporary.File.reset(std::fopen(temporary.Path.c_str(), "w+xe"));
  } while (!temporary.File && errno == EEXIST);
  return temporary;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
  const TFile file(std::fopen(path.c_str(), "re"));
  if (!file) throw EReadError(Failure("read", path));
  std::string bytes;
  char chunk[16 * 1024];
  while (!std::feof(file.get())) {
    const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get());
    if (std::ferror(file.get())) throw EReadError(Failure("read", path));
    bytes.append(chunk, count);
  }
  return bytes;
}

void ReplaceFile(const fs::path& path, const std::function<void(TStream&)>& write) {
  const std::optional<fs::path> target = FollowLinks(path);
  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  if (!target || (exists && !S_ISREG(old.st_mode))) {
    TOutputFile device(TFile(std::fopen(path.c_str(), "ae")), path);
    write(device);
    return device.Close();
  }
  if (exists && access(path.c_str(), W_OK) != 0) throw EWriteError(Failure("write", path));

  TTemporaryFile temporary = CreateBeside(*target);
  TOutputFile file(std::move(temporary.File), path);
  const TScopeExit remove_leftover([&] { std::remove(temporary.Path.c_str()); });
  if (exists) file.Inherit(old);
  write(file);
  file.Sync();
  file.Close();
  if (std::rename(temporary.Path.c_str(), target->c_str()) != 0) {
    throw EWriteError(Failure("write", path));
  }
}

}  // namespace quillmark
