#pragma once

#include <filesystem>
#include <functional>

#include "quillmark/platform/runtime/stream.h"

namespace quillmark {

/// Throws `EReadError`, with the path and the reason, when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Lets `write` fill a new file, which replaces the one at `path` only once it is complete. After
/// any exception the old file is untouched and no new one is left behind.
///
/// The new file keeps the old one's permissions, and a symbolic link stays one. A device or a pipe
/// is written to directly. Throws `EWriteError`, with the path and the reason.
void ReplaceFile(const std::filesystem::path& path, const std::function<void(TStream&)>& write);

}  // namespace quillmark
