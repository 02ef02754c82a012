#pragma once

#include <string_view>

namespace quillmark {

/// Whether a link target may go into an exported file: an http, https, mailto, ftp or tel address,
/// "#" and a bookmark, or a plain relative reference. Link targets come from data, and any other
/// could run a script, open a local file or log in to a file server.
bool IsHarmlessLink(std::u16string_view target);

}  // namespace quillmark
