#pragma once

#include <array>
#include <initializer_list>

#include "quillmark/engine/language/message_id.h"

namespace quillmark {

/// The messages of one language. A null entry stands for the English (US) text.
using TQMAMessages = std::array<const char16_t*, kMessageCount>;

struct TQMMessage {
  TQMMessageID ID;
  const char16_t* Text;
};

/// A table of just these messages:
/// `constexpr TQMAMessages kWelsh = MakeMessages({{qmm_gen_True, u"gwir"}});`
constexpr TQMAMessages MakeMessages(std::initializer_list<TQMMessage> messages) {
  TQMAMessages table{};
  for (const TQMMessage& message : messages) table[message.ID] = message.Text;
  return table;
}

}  // namespace quillmark
