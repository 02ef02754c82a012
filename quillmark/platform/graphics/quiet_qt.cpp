#include "quillmark/platform/graphics/quiet_qt.h"

#include <mutex>

#include <QtGlobal>

namespace quillmark {
namespace {

// Qt has one handler for all threads. Ours stands in front of it while any thread is quiet.
std::mutex handler_mutex;
QtMessageHandler usual_handler = nullptr;
int scopes_in_process = 0;
thread_local int scopes_in_thread = 0;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (scopes_in_thread > 0 && type != QtFatalMsg) return;
  std::unique_lock lock(handler_mutex);
  const QtMessageHandler handler = usual_handler;
  lock.unlock();
  if (handler) handler(type, context, message);
}

}  // namespace

TQuietQt::TQuietQt() {
  ++scopes_in_thread;
  const std::scoped_lock lock(handler_mutex);
  if (scopes_in_process++ == 0) usual_handler = qInstallMessageHandler(Filter);
}

TQuietQt::~TQuietQt() {
  --scopes_in_thread;
  const std::scoped_lock lock(handler_mutex);
  if (--scopes_in_process > 0) return;
  const QtMessageHandler current = qInstallMessageHandler(usual_handler);
  if (current != Filter) qInstallMessageHandler(current);  // The application's new choice stands.
}

}  // namespace quillmark
