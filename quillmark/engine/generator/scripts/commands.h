#pragma once

#include <string_view>

namespace quillmark {

class TKXItemRewriter;
class TKXRunContext;

/// Carries out the command field that the rewriter has just passed. One that fails is put back.
bool ProcessCommandField(TKXRunContext& run, TKXItemRewriter& rewriter,
                         std::u16string_view field_text);

}  // namespace quillmark
