#pragma once

#include "quillmark/engine/shapes/shape_frame.h"

namespace quillmark {

// The figures of `DrawShape` that stand upright whatever the start angle.

void DrawCheck(TKXGraphicInterface& graphics, const TShapeFrame& frame);
void DrawEmoticon(TKXGraphicInterface& graphics, const TShapeFrame& frame, TKXReportShape mood);
void DrawFlag(TKXGraphicInterface& graphics, const TShapeFrame& frame);
void DrawPerson(TKXGraphicInterface& graphics, const TShapeFrame& frame, TKXReportShape kind);

}  // namespace quillmark
