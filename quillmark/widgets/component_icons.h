#pragma once

#include <QIcon>

#include "quillmark/platform/runtime/component.h"

namespace quillmark {

inline constexpr int kLargeIconSize = 24;
inline constexpr int kSmallIconSize = 16;

/// The icon, in both sizes, of the component's class or of the nearest ancestor that has one. Null
/// for a component that is no generator, shape or data provider.
QIcon ComponentIcon(const TComponent& component);

}  // namespace quillmark
