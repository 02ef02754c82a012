#pragma once

#include "quillmark/platform/controls/document_control.h"

namespace quillmark::fuzz {

/// A small PNG file.
const std::string& SamplePicture();

/// Runs a template, through all its errors, on the calendar and on the tables "things" (a field of
/// each kind), "sales" and "nothing". As an application would, it stops a run that takes too long.
void RunOnSampleData(TCustomKanthex& document);

}  // namespace quillmark::fuzz
