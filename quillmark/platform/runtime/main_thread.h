#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace quillmark {

/// The calls that worker threads want made in one thread, as a rule the application's main thread.
/// That thread makes them in `Pump`, or from its Qt event loop if it runs one.
class TMainThreadQueue {
 public:
  /// Belongs to the thread that creates it. Calls still pending at its end are dropped; a call may
  /// destroy the queue that it came through.
  TMainThreadQueue();
  TMainThreadQueue(const TMainThreadQueue&) = delete;
  TMainThreadQueue& operator=(const TMainThreadQueue&) = delete;
  ~TMainThreadQueue();

  /// Has the call made and waits for it. What it throws is thrown here. In the queue's own thread
  /// it is simply called. Throws `EKanthexError` when the call is dropped.
  void Synchronize(const std::function<void()>& call);

  /// Has the call made, without waiting. What it throws leaves `Pump`; an event loop drops it.
  void Queue(std::function<void()> call);

  /// Makes the pending calls of every queue of the calling thread, so that waiting for one worker
  /// does not stall another. With none pending, waits at most `timeout` for one. Returns whether it
  /// made any.
  static bool Pump(std::chrono::milliseconds timeout = {});

 private:
  class Inbox;
  std::shared_ptr<Inbox> inbox_;
};

}  // namespace quillmark
