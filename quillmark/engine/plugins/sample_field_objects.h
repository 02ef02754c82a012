#pragma once

namespace quillmark {

/// The field objects num2words, length, star, uppercase and imageinfo.
void RegisterSampleFieldObjects();
void UnregisterSampleFieldObjects();

}  // namespace quillmark
