/*
 * Registers and unregisters the built-in visualizer classes from a single type list, so the two
 * operations always cover the same kinds.
 */
#include "quillmark/engine/visualizers/visualizers.h"

namespace quillmark {
namespace {

template <typename... Kinds>
struct TClassList {
  // The comma fold makes one call per kind, in list order.
  static void Register() { (RegisterClass<Kinds>(), ...); }
  static void Unregister() { (UnRegisterClass<Kinds>(), ...); }
};

using TBuiltInKinds =
    TClassList<TKXReportAreaSizeVisualizer, TKXReportBarVisualizer, TKXReportColoredShapeVisualizer,
               TKXReportShapeRepeaterVisualizer, TKXReportPieVisualizer, TKXReportGaugeVisualizer,
               TKXReportSignalStrengthVisualizer>;

}  // namespace

void RegisterVisualizerClasses() { TBuiltInKinds::Register(); }

void UnregisterVisualizerClasses() { TBuiltInKinds::Unregister(); }

}  // namespace quillmark
