/*
 * Checks that calls queued by a worker run on the thread that owns the queue, either when that
 * thread calls Pump or when its Qt event loop runs. Queue returns at once, while Synchronize waits
 * for its call and passes an exception back to the worker. Pump is static and serves the queues of
 * the calling thread.
 */
#include "quillmark/platform/runtime/main_thread.h"

#include <thread>

#include <QCoreApplication>
#include <QEventLoop>
#include <gmock/gmock.h>

#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(MainThreadQueue, PumpMakesAWorkersCallsInOrder) {
  TMainThreadQueue queue;
  const auto main_thread = std::this_thread::get_id();
  std::vector<int> calls;
  const std::jthread worker([&] {
    queue.Queue([&] { calls.push_back(1); });
    EXPECT_THROW(queue.Synchronize([] { throw EListError("in the call"); }), EListError);
    queue.Synchronize([&] {
      EXPECT_EQ(std::this_thread::get_id(), main_thread);
      // This runs on the owning thread already, so it must be made at once; waiting for the queue
      // here would never end.
      queue.Synchronize([&] { calls.push_back(2); });
    });
  });
  while (calls.size() < 2) TMainThreadQueue::Pump(1s);
  EXPECT_THAT(calls, ElementsAre(1, 2));
  EXPECT_FALSE(TMainThreadQueue::Pump());
}

TEST(MainThreadQueue, AnExceptionLeavesPumpAndKeepsTheOtherCalls) {
  TMainThreadQueue queue;
  bool called = false;
  queue.Queue([] { throw EListError("in the call"); });
  queue.Queue([&] { called = true; });
  // The exception of a queued call has no waiting caller and leaves through Pump. The second call
  // stays queued for the next Pump.
  EXPECT_THROW(TMainThreadQueue::Pump(), EListError);
  EXPECT_TRUE(TMainThreadQueue::Pump());
  EXPECT_TRUE(called);
}

TEST(MainThreadQueue, ACallMayDestroyItsQueue) {
  auto doomed = std::make_unique<TMainThreadQueue>();
  TMainThreadQueue other;
  bool called = false;
  // The call removes the queue it came from while Pump is at work. The rest of that queue is
  // dropped, and the other queue is still served.
  doomed->Queue([&] { doomed.reset(); });
  doomed->Queue([] { FAIL(); });
  other.Queue([&] { called = true; });
  TMainThreadQueue::Pump();
  EXPECT_TRUE(called);
}

class MainThreadQueueInQt : public testing::Test {
 protected:
  /// Runs an event loop until a worker's last call ends it.
  static void ServeWorker(TMainThreadQueue& queue) {
    QEventLoop loop;
    int calls = 0;
    const std::jthread worker([&] {
      // Inside an event loop the exception is swallowed, so the loop goes on to the later calls.
      queue.Queue([] { throw EListError("dropped"); });
      // The calls all run on the thread of the loop, so the counter needs no lock.
      for (int i = 0; i < 100; ++i) queue.Synchronize([&] { ++calls; });
      queue.Queue([&] { loop.quit(); });
    });
    loop.exec();
    EXPECT_EQ(calls, 100);
  }

  // Declared first so that the queue exists before the application does. QCoreApplication keeps a
  // reference to argc_, which must therefore come before it too.
  TMainThreadQueue older_than_the_application_;
  int argc_ = 0;
  QCoreApplication application_{argc_, nullptr};
};

TEST_F(MainThreadQueueInQt, TheEventLoopMakesTheCalls) { ServeWorker(older_than_the_application_); }

TEST_F(MainThreadQueueInQt, SoDoesTheLoopOfAnotherThread) {
  std::jthread([] {
    TMainThreadQueue queue;
    ServeWorker(queue);
  });
}

TEST_F(MainThreadQueueInQt, PumpWorksWhileNoLoopRuns) {
  bool called = false;
  const std::jthread worker(
      [&] { older_than_the_application_.Synchronize([&] { called = true; }); });
  while (!called) TMainThreadQueue::Pump(1s);
}

}  // namespace
}  // namespace quillmark
