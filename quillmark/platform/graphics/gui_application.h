#pragma once

namespace quillmark {

/// Qt cannot measure or draw text without a `QGuiApplication`. When the host has no application
/// object, this makes an offscreen one, for the rest of the process. Throws `EKanthexError` when
/// the host's is a plain `QCoreApplication`. Safe to call from any thread.
void EnsureGuiApplication();

}  // namespace quillmark
