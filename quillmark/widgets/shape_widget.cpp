/*
 * Joins the shape to its host in the constructor's body, when both the base and the member exist.
 */
#include "quillmark/widgets/shape_widget.h"

namespace quillmark {

TKXShapeWidget::TKXShapeWidget(QWidget* parent) : TKXControlHost(parent) { SetControl(&shape_); }

}  // namespace quillmark
