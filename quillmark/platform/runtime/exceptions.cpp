/*
 * Builds the message for a bad index and throws it.
 */
#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {

void ThrowIndexOutOfRange(int index) {
  throw EListError("Index out of range (" + std::to_string(index) + ")");
}

}  // namespace quillmark
