#pragma once

namespace quillmark {

/// Qt cannot measure or draw text without a `QGuiApplication`. When the host has no application
/// object, this makes an offscreen one, for the rest of the process. Throws `EKanthexError` when
/// the host's is a plain `QCoreApplication`. Safe to call from any thread.
void EnsureGuiApplication();

/// Images and painters need no application object, but use one if it is there, and crash on one
/// that is half made. While this lives, no other thread's `EnsureGuiApplication` makes one.
class [[nodiscard]] TImageWork {
 public:
  TImageWork();
  TImageWork(const TImageWork&) = delete;
  TImageWork& operator=(const TImageWork&) = delete;
  ~TImageWork();
};

}  // namespace quillmark
