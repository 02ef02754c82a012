#include "quillmark/design/problem_notice.h"

namespace quillmark {

TProblemNotice::TProblemNotice(TShow show, int settle_milliseconds) : show_(std::move(show)) {
  timer_.setSingleShot(true);
  timer_.setInterval(settle_milliseconds);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Settle(); });
}

void TProblemNotice::Report(const QString& problem) {
  pending_ = problem;
  if (problem.isEmpty()) {
    // A good value closes the episode: the same mistake made later is shown again.
    shown_.clear();
    timer_.stop();
  } else {
    timer_.start();
  }
}

void TProblemNotice::Settle() {
  timer_.stop();
  if (pending_.isEmpty() || pending_ == shown_) return;
  shown_ = pending_;
  show_(shown_);
}

}  // namespace quillmark
