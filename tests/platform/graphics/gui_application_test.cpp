/*
 * Checks how the shared Qt application object comes into being, in child processes that report
 * through their exit code: 0 means that the expectations held.
 */
#include "quillmark/platform/graphics/gui_application.h"

#include <clocale>
#include <cstdlib>
#include <thread>

#include <QCoreApplication>
#include <QFontMetrics>
#include <gmock/gmock.h>

#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

/// A process has one application object, so each case starts a process of its own.
class GuiApplicationDeathTest : public testing::Test {
 protected:
  // This style runs the test binary afresh for the child, so no application object from an earlier
  // test is present in it.
  GuiApplicationDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

[[noreturn]] void MeasureTextInAThread() {
  // Qt prints a warning when this variable is missing, and the locale set next differs from "C",
  // so both a message and a changed locale would be noticed below.
  unsetenv("XDG_RUNTIME_DIR");
  setenv("LC_ALL", "C.UTF-8", 1);
  int width = 0;
  testing::internal::CaptureStderr();
  // The thread that creates the application ends before the second call, so the object must
  // outlive its creator.
  std::jthread([&] {
    EnsureGuiApplication();
    width = QFontMetrics(QFont()).horizontalAdvance("text");
  }).join();
  EnsureGuiApplication();
  const bool keeps_locale = std::string_view(std::setlocale(LC_ALL, nullptr)) == "C";
  const bool is_silent = testing::internal::GetCapturedStderr().empty();
  std::exit(width > 0 && keeps_locale && is_silent ? 0 : 1);
}

[[noreturn]] void AskUnderACoreApplication() {
  int argc = 0;
  const QCoreApplication application(argc, nullptr);
  try {
    EnsureGuiApplication();
  } catch (const EKanthexError&) {
    // Leaves at once, without running destructors or exit handlers.
    std::_Exit(0);
  }
  std::_Exit(1);
}

TEST_F(GuiApplicationDeathTest, AppearsWithoutATrace) {
  EXPECT_EXIT(MeasureTextInAThread(), testing::ExitedWithCode(0), "");
}

TEST_F(GuiApplicationDeathTest, CannotReplaceACoreApplication) {
  EXPECT_EXIT(AskUnderACoreApplication(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quillmark
