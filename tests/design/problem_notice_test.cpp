/*
 * Checks that a notice holds back reported problems until the typing settles, either by a call to
 * Settle or by a pause, and then shows the last one at most once.
 */
#include "quillmark/design/problem_notice.h"

#include <QEventLoop>

#include "tests/support/widget_application.h"

namespace quillmark {
namespace {

class ProblemNoticeTest : public WidgetTest {
 protected:
  TProblemNotice notice_{[this](const QString& problem) { shown_.append(problem); }};
  QStringList shown_;
};

TEST_F(ProblemNoticeTest, ShowsOnlyTheProblemThatTheTypingEndsWith) {
  // One notice goes through all the steps, so each depends on those before it. Repeating the shown
  // problem adds nothing, and "" drops the waiting "bad G". That good value also makes "bad
  // Klingon" news again, so the fourth step shows it a second time. Settling with nothing reported
  // shows nothing.
  const struct {
    QStringList reported;  ///< Before the typing settles; "" for a good value.
    QStringList shown;     ///< All that has been shown so far.
  } kSteps[] = {
      {{"bad K", "bad Kl", "bad Klingon"}, {"bad Klingon"}},
      {{"bad Klingon"}, {"bad Klingon"}},
      {{"bad G", ""}, {"bad Klingon"}},
      {{"bad Klingon"}, {"bad Klingon", "bad Klingon"}},
      {{}, {"bad Klingon", "bad Klingon"}},
  };
  for (const auto& [reported, shown] : kSteps) {
    for (const QString& problem : reported) notice_.Report(problem);
    notice_.Settle();
    EXPECT_EQ(shown_, shown) << reported.join(", ").toStdString();
  }
}

TEST_F(ProblemNoticeTest, SettlesWhenNothingIsReportedForAWhile) {
  // Has a short wait of its own, well within the 200 milliseconds that the loop below runs.
  TProblemNotice notice([this](const QString& problem) { shown_.append(problem); }, 20);
  notice.Report("bad K");
  notice.Report("bad Kl");
  EXPECT_TRUE(shown_.isEmpty());
  // Timers fire only while events are processed, so nothing can be shown before this loop runs.
  QEventLoop loop;
  QTimer::singleShot(200, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(shown_, QStringList({"bad Kl"}));
}

}  // namespace
}  // namespace quillmark
