#pragma once

// All kinds of visualizer, and the color scales.

#include "quillmark/engine/visualizers/area_size_visualizer.h"
#include "quillmark/engine/visualizers/bar_visualizer.h"
#include "quillmark/engine/visualizers/color_changer.h"
#include "quillmark/engine/visualizers/colored_shape_visualizer.h"
#include "quillmark/engine/visualizers/gauge_visualizer.h"
#include "quillmark/engine/visualizers/pie_visualizer.h"
#include "quillmark/engine/visualizers/shape_repeater_visualizer.h"
#include "quillmark/engine/visualizers/signal_strength_visualizer.h"

namespace quillmark {

/// Lets tables recreate the seven kinds by name when they are copied or read.
void RegisterVisualizerClasses();
void UnregisterVisualizerClasses();

}  // namespace quillmark
