/*
 * Translates command words into command codes and splits a command text behind its first word.
 */
#include "quillmark/engine/generator/scripts/command_syntax.h"

#include <utility>

#include "quillmark/engine/generator/fields/field_syntax.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

constexpr std::pair<std::u16string_view, TKXReportCommand> kCommandWords[] = {
    {u"if", kxrcIf},
    {u"endif", kxrcEndIf},
    {u"else", kxrcElse},
    {u"set", kxrcSet},
    {u"ifdef", kxrcIfDef},
    {u"ifndef", kxrcIfNDef},
    {u"listreset", kxrcListReset},
};

}  // namespace

TKXReportCommand GetCommandByName(std::u16string_view name) {
  for (const auto& [word, command] : kCommandWords) {
    if (SameText(name, word)) return command;
  }
  return kxrcUnknown;
}

// ExtractFirstWord shortens Rest, so Rest must be declared before Word. Text and Rest are views
// into the caller's string, which has to outlive them.
TKXCommandText::TKXCommandText(std::u16string_view text)
    : Text(text), Rest(text), Word(ExtractFirstWord(Rest)) {}

}  // namespace quillmark
