#include "quillmark/platform/graphics/gui_application.h"

#include <clocale>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <tuple>

#include <QGuiApplication>

#include "quillmark/platform/graphics/quiet_qt.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

// A thread shares the mutex once, however deeply its scopes nest.
std::shared_mutex application_mutex;
thread_local int image_work_in_thread = 0;

void CreateOffscreenApplication() {
  // Qt keeps references to the arguments. Naming a theme keeps it from loading the desktop's,
  // which may insist on a display.
  static char words[][16] = {"quillmark", "-platform", "offscreen", "-platformtheme", "offscreen"};
  static char* argv[] = {words[0], words[1], words[2], words[3], words[4], nullptr};
  static int argc = std::size(words);

  const std::string locale = std::setlocale(LC_ALL, nullptr);
  const TScopeExit restore_locale([&] { std::setlocale(LC_ALL, locale.c_str()); });
  const TQuietQt quiet;
  // Never destroyed: at exit, parts of Qt that it needs are gone before it.
  std::ignore = std::make_unique<QGuiApplication>(argc, argv).release();
}

}  // namespace

TImageWork::TImageWork() {
  if (image_work_in_thread++ == 0) application_mutex.lock_shared();
}

TImageWork::~TImageWork() {
  if (--image_work_in_thread == 0) application_mutex.unlock_shared();
}

void EnsureGuiApplication() {
  const TImageWork work;
  if (!QCoreApplication::instance()) {
    application_mutex.unlock_shared();
    const TScopeExit share_again([] { application_mutex.lock_shared(); });
    const std::scoped_lock lock(application_mutex);
    if (!QCoreApplication::instance()) CreateOffscreenApplication();
  }
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    throw EKanthexError(
        "Text cannot be laid out under a QCoreApplication: create a QGuiApplication, or none");
  }
}

}  // namespace quillmark
