#include "quillmark/platform/runtime/main_thread.h"

#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QThread>

#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {

/// The pending calls of all the queues of one thread, in order of arrival.
class TMainThreadQueue::Inbox {
 public:
  static const std::shared_ptr<Inbox>& OfThisThread() {
    thread_local const auto inbox = std::make_shared<Inbox>();
    return inbox;
  }

  bool IsOfThisThread() const { return thread_ == std::this_thread::get_id(); }

  /// The application object serves its own thread. Another one needs an object that lives there.
  void PrepareEventLoop() {
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->thread() == QThread::currentThread()) return;
    const std::scoped_lock lock(mutex_);
    if (!receiver_) receiver_ = std::make_unique<QObject>();
  }

  void Post(const TMainThreadQueue* queue, std::function<void()> function) {
    const std::scoped_lock lock(mutex_);
    Add({queue, std::move(function), nullptr});
  }

  void PostAndWait(const TMainThreadQueue* queue, const std::function<void()>& function) {
    Outcome outcome;
    std::unique_lock lock(mutex_);
    Add({queue, std::cref(function), &outcome});
    finished_.wait(lock, [&] { return outcome.has_value(); });
    if (*outcome) std::rethrow_exception(*outcome);
  }

  void Drop(const TMainThreadQueue* queue) {
    std::list<Call> dropped;  // Destroyed outside the lock: what a call has captured may post.
    {
      const std::scoped_lock lock(mutex_);
      for (auto next = calls_.begin(); next != calls_.end();) {
        const auto call = next++;
        if (call->Queue == queue) dropped.splice(dropped.end(), calls_, call);
      }
    }
    for (const Call& call : dropped) {
      if (!call.Result) continue;
      Finish(call, std::make_exception_ptr(EKanthexError("The main thread no longer takes calls")));
    }
  }

  /// Calls that arrive meanwhile are left for the next time, so a busy worker cannot hold us here.
  bool MakePendingCalls(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    if (timeout.count() > 0) arrived_.wait_for(lock, timeout, [&] { return !calls_.empty(); });
    const std::size_t count = calls_.size();
    lock.unlock();
    for (std::size_t i = 0; i < count; ++i) MakeNextCall();
    return count > 0;
  }

 private:
  /// Set once the call is over; null if it threw nothing.
  using Outcome = std::optional<std::exception_ptr>;

  struct Call {
    const TMainThreadQueue* Queue;
    std::function<void()> Function;
    Outcome* Result;  ///< Null when nobody waits.
  };

  /// Needs the lock. At most one event is under way, so none pile up where no loop runs.
  void Add(Call call) {
    calls_.push_back(std::move(call));
    arrived_.notify_one();
    QObject* const application = QCoreApplication::instance();
    if (!application || !event_under_way_.expired()) return;
    const auto token = std::make_shared<bool>();
    event_under_way_ = token;
    QMetaObject::invokeMethod(
        receiver_ ? receiver_.get() : application, [token] { OfThisThread()->HandleEvent(); },
        Qt::QueuedConnection);
  }

  void HandleEvent() {
    std::unique_lock lock(mutex_);
    event_under_way_.reset();
    const std::size_t count = calls_.size();
    lock.unlock();
    for (std::size_t i = 0; i < count; ++i) {
      try {
        MakeNextCall();
      } catch (...) {  // Qt cannot pass an exception on, and nobody waits for this one.
      }
    }
  }

  /// One at a time, because a call may drop those behind it, or pump them itself.
  void MakeNextCall() {
    std::unique_lock lock(mutex_);
    if (calls_.empty()) return;
    const Call call = std::move(calls_.front());
    calls_.pop_front();
    lock.unlock();

    if (!call.Result) return call.Function();
    std::exception_ptr error;
    try {
      call.Function();
    } catch (...) {
      error = std::current_exception();
    }
    Finish(call, std::move(error));
  }

  void Finish(const Call& call, std::exception_ptr error) {
    const std::scoped_lock lock(mutex_);
    *call.Result = std::move(error);
    finished_.notify_all();
  }

  const std::thread::id thread_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::condition_variable finished_;
  std::list<Call> calls_;
  std::unique_ptr<QObject> receiver_;
  std::weak_ptr<bool> event_under_way_;
};

TMainThreadQueue::TMainThreadQueue() : inbox_(Inbox::OfThisThread()) { inbox_->PrepareEventLoop(); }

TMainThreadQueue::~TMainThreadQueue() { inbox_->Drop(this); }

// Both hold on to the inbox, because the call may destroy the queue before they have returned.

void TMainThreadQueue::Synchronize(const std::function<void()>& call) {
  if (inbox_->IsOfThisThread()) return call();
  std::shared_ptr(inbox_)->PostAndWait(this, call);
}

void TMainThreadQueue::Queue(std::function<void()> call) {
  std::shared_ptr(inbox_)->Post(this, std::move(call));
}

bool TMainThreadQueue::Pump(std::chrono::milliseconds timeout) {
  return Inbox::OfThisThread()->MakePendingCalls(timeout);
}

}  // namespace quillmark
