/*
 * Exercises what the visualizers have in common: value ranges, identifiers, assignment between
 * kinds, and the search in conditional shape properties. ProcessValue moves the automatic ends of
 * a range as data comes in, and GetMMV then holds a value between the ends. Identifiers locate
 * items within a collection; Assign gives the copies other ones, while AssignWithId carries them
 * over.
 */
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "quillmark/engine/visualizers/visualizers.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "tests/support/printers.h"

namespace quillmark {
namespace {

TEST(VisualizerRange, FollowsTheValuesAtItsAutomaticEnds) {
  TKXReportBarVisualizer bar;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Infinity minus infinity is NaN. It is passed over like Null, the empty value and minus
  // infinity, which leaves 5, 7.5, -2 and 3 to set the range.
  const Variant values[] = {kInfinity - kInfinity, 5, Null, 7.5, Variant(), -kInfinity, -2, 3};
  for (const Variant& value : values) bar.ProcessValue(value);
  EXPECT_EQ(bar.MinValue, Variant(-2));
  EXPECT_EQ(bar.MaxValue, Variant(7.5));

  TKXReportColorChangerItem scale;
  // Numeric text counts by its number: 10 beats 9, although "10" sorts before "9" as text. "n/a"
  // is no number and moves neither end.
  const Variant texts[] = {u"9", u"10", -1, u"n/a", u"2"};
  for (const Variant& value : texts) scale.ProcessValue(value);
  EXPECT_EQ(scale.MinValue, Variant(-1));
  EXPECT_EQ(scale.MaxValue, Variant(u"10"));

  TKXReportGaugeVisualizer gauge;
  // The lower end of a gauge is not automatic unless asked for, so -10 leaves it at 0 while 150
  // raises the upper one.
  gauge.AutoMaxValue = true;
  gauge.ProcessValue(-10);
  gauge.ProcessValue(150);
  EXPECT_EQ(gauge.MinValue, Variant(0));
  EXPECT_EQ(gauge.MaxValue, Variant(150));
}

TEST(VisualizerRange, HoldsAnyValueAsANumber) {
  TKXReportPieVisualizer pie;
  pie.MinValue = u"0.5";
  pie.MaxValue = 20;
  // Within 0.5 to 20, 25 is cut to 20, the text "2.5" is read as a number, "none" falls to the
  // minimum and true counts as 1.
  const std::pair<Variant, double> cases[] = {{25, 20}, {u"2.5", 2.5}, {u"none", 0.5}, {true, 1}};
  for (const auto& [value, held] : cases) EXPECT_EQ(pie.GetMMV(value).value().Value, held);
}

TEST(VisualizerId, IsStableAndFindsItsItem) {
  TKXReportColorChangers scales;
  const auto& first = scales.Add();
  auto& second = scales.Add();
  EXPECT_GT(first.GetId(), 0);
  EXPECT_EQ(scales.FindById(second.GetId()), 1);
  EXPECT_EQ(std::as_const(scales).FindItemById(first.GetId()), &first);
  EXPECT_EQ(scales.FindItemById(kNoVisualizerId), nullptr);

  // Loading may produce a duplicate identifier, and the search then returns the first match, index
  // 0. Loading 0 makes the item take a new positive identifier of its own.
  SetProperty(second, "IDProp", first.GetId());
  EXPECT_EQ(scales.FindById(second.GetId()), 0);
  SetProperty(second, "IDProp", 0);
  EXPECT_EQ(scales.FindById(second.GetId()), 1);
  EXPECT_GT(second.GetId(), 0);
}

TEST(VisualizerId, IsTheSameInEveryThread) {
  TKXReportColorChangers scales;
  for (int i = 0; i < 200; ++i) scales.Add();
  // Both threads may be the first to ask an item for its identifier, through const access, and
  // must still get the same answer.
  const auto ids = [&] {
    std::vector<TKXValueVisualizerId> result;
    for (const auto& scale : std::as_const(scales)) result.push_back(scale.GetId());
    return result;
  };
  std::vector<TKXValueVisualizerId> theirs;
  std::thread other([&] { theirs = ids(); });
  const std::vector<TKXValueVisualizerId> ours = ids();
  other.join();
  EXPECT_EQ(ours, theirs);
}

TEST(VisualizerId, IsCopiedOnlyOnRequest) {
  TKXReportValueVisualizers source;
  source.Add<TKXReportBarVisualizer>();
  const TKXValueVisualizerId id = source.Add<TKXReportGaugeVisualizer>().GetId();

  TKXReportValueVisualizers copy;
  copy.Assign(source);
  EXPECT_EQ(copy[1].ClassName(), "TKXReportGaugeVisualizer");
  EXPECT_EQ(copy.FindById(id), -1);
  copy.AssignWithId(source);
  EXPECT_EQ(copy.FindById(id), 1);
  EXPECT_EQ(copy.FindById(source[0].GetId()), 0);
}

TEST(VisualizerAssign, TakesWhatTheCommonBaseHas) {
  TKXReportColoredShapeVisualizer source;
  source.ValueString = u"Amount";
  source.HMargin = 3;
  source.Gradient = false;
  source.MaxSize = 9;

  TKXReportShapeRepeaterVisualizer repeater;
  repeater.Assign(source);
  EXPECT_FALSE(repeater.Gradient);
  EXPECT_EQ(repeater.AlphaColor, source.AlphaColor);

  // Both kinds have Gradient and MaxSize, but not from a shared base, so these keep the target's
  // own values; HMargin is shared and is copied.
  TKXReportSignalStrengthVisualizer signal;
  signal.Assign(source);
  EXPECT_EQ(signal.HMargin, 3);
  EXPECT_TRUE(signal.Gradient);
  EXPECT_EQ(signal.MaxSize, 0);

  TKXReportColorChangerItem scale;
  scale.Assign(source);
  EXPECT_EQ(scale.ValueString, u"Amount");
  EXPECT_THROW(scale.Assign(source.ShapeProperties), EConvertError);
}

TEST(ConditionalShapeProperties, SortsAndFindsByNumber) {
  TKXConditionalShapePropertiesCollection items;
  for (const Variant& value : {Variant(80), Variant(50.000000001), Variant(Null), Variant(9)}) {
    items.Add().Value = value;
  }
  // Sorting keeps the objects in place in memory: this reference still denotes the item with 80,
  // now at index 3. The order is Null, 9, 50.000000001, 80; an empty value finds Null, and 50
  // matches within a small tolerance.
  const auto& highest = items[0];
  items.Sort();
  EXPECT_EQ(items.FindByValue(Variant()), 0);
  EXPECT_EQ(items.FindByValue(9), 1);
  EXPECT_EQ(items.FindByValue(50), 2);
  EXPECT_EQ(highest.Index(), 3);
  EXPECT_EQ(items.FindByValue(51), -1);
}

}  // namespace
}  // namespace quillmark
