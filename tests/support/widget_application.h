#pragma once

#include <memory>

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quillmark {

/// For tests that make widgets: a `QApplication` that needs no display.
class WidgetTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    static const QTemporaryDir runtime_dir;
    qputenv("XDG_RUNTIME_DIR", runtime_dir.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: that would crash at exit.
    if (!qApp) static_cast<void>(std::make_unique<QApplication>(argc, argv).release());
  }
};

}  // namespace quillmark
