#pragma once

#include <functional>

#include <QString>
#include <QTimer>

namespace quillmark {

/// Shows what is wrong with a value that is being typed, once the typing has settled: a form
/// designer sets a property at each keystroke, and every name on the way to a good one is bad.
class TProblemNotice {
 public:
  using TShow = std::function<void(const QString& problem)>;

  explicit TProblemNotice(TShow show, int settle_milliseconds = 1000);

  /// After each setting of the value; an empty `problem` means that it was good.
  void Report(const QString& problem);
  /// Shows the last problem unless it was shown last. The timer calls it.
  void Settle();

 private:
  TShow show_;
  QTimer timer_;
  QString pending_;
  QString shown_;
};

}  // namespace quillmark
