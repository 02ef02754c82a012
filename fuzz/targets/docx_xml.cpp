// The XML parts of a DocX file, between form feeds: in a zip file, checksums turn most changes
// away.

#include <map>

#include "fuzz/outputs.h"
#include "fuzz/sample_run.h"
#include "fuzz/targets.h"
#include "quillmark/platform/formats/docx/docx_reader.h"

namespace quillmark::fuzz {

void FuzzDocXXml(std::string_view input) {
  std::map<std::string, std::optional<std::string>> parts = {{"word/a.png", SamplePicture()}};
  for (const char* name :
       {"word/document.xml", "word/styles.xml", "word/numbering.xml",
        "word/_rels/document.xml.rels", "word/theme/theme1.xml", "_rels/.rels"}) {
    if (const std::string_view xml = TakeUntil('\f', input); !xml.empty()) parts[name] = xml;
  }
  TKanthexKXData document;
  try {
    ReadDocXParts([&](const std::string& name) { return parts[name]; }, document);
  } catch (const EReadError&) {
    return;
  } catch (const EKanthexError&) {
    return;  // Beyond a limit of the document model.
  }
  WriteEveryFormat(document);
}

}  // namespace quillmark::fuzz
