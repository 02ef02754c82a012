/*
 * Turns a style count above the limit into an exception, before a list grows.
 */
#include "quillmark/platform/document/styles/style_list.h"

#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

void CheckStyleCount(int count) {
  if (count > kMaxStyleCount) throw EKanthexError("The document has too many styles");
}

}  // namespace quillmark
