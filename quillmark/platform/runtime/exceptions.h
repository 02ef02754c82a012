#pragma once

#include <stdexcept>
#include <string_view>

#include "quillmark/platform/runtime/object.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// The base of every exception that the library throws. `what()` is UTF-8.
class Exception : public std::runtime_error, public TObject {
 public:
  using std::runtime_error::runtime_error;
  explicit Exception(std::u16string_view message) : std::runtime_error(ToUtf8(message)) {}

  TKXUnicodeString Message() const { return FromUtf8(what()); }
};

/// Misuse of a document, a component or a query processor.
struct EKanthexError : Exception {
  using Exception::Exception;
};

/// A value, text or object that cannot become what was asked for.
struct EConvertError : Exception {
  using Exception::Exception;
};

/// An object or value that is not of the expected type.
struct EInvalidCast : Exception {
  using Exception::Exception;
};

/// An arithmetic result that does not fit its type, or is not finite.
struct EOverflow : Exception {
  using Exception::Exception;
};

/// An index out of range.
struct EListError : Exception {
  using Exception::Exception;
};

/// Stored data that is missing, damaged or beyond a limit.
struct EReadError : Exception {
  using Exception::Exception;
};

/// Output that could not be written in full.
struct EWriteError : Exception {
  using Exception::Exception;
};

[[noreturn]] void ThrowIndexOutOfRange(int index);

/// Throws `EListError` unless 0 <= index < count.
inline void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) ThrowIndexOutOfRange(index);
}

}  // namespace quillmark
