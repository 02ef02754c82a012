#pragma once

namespace quillmark {

/// While it lives, the warnings that Qt gives in this thread are dropped. A library has no business
/// on its application's standard error, least of all about the color profile of a logo.
class [[nodiscard]] TQuietQt {
 public:
  TQuietQt();
  TQuietQt(const TQuietQt&) = delete;
  TQuietQt& operator=(const TQuietQt&) = delete;
  ~TQuietQt();
};

}  // namespace quillmark
