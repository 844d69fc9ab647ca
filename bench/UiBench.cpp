/*
 * Times one engine step with a big screen up, first untouched and then with one label changing.
 * Both cases fill a dormant stage and hand it to StepScreen, which wakes it, measures and destroys
 * it.
 */
#include <benchmark/benchmark.h>

#include "content/ui/Gallery.h"
#include "content/ui/UiKit.h"
#include "engine/core/Frame.h"

namespace Content {
namespace {

// Steps with a screen up, calling `change` before each, and counts the layouts that this causes.
void StepScreen(benchmark::State& state, Ref<Node> stage, const std::function<void()>& change) {
  // The first step settles the new screen before the count is read, so its opening layouts are
  // left out.
  stage->Wake();
  Frame::Step();
  const int before = UiLayouts::ArrangeCount();
  for (auto _ : state) {
    change();
    Frame::Step();
  }
  // Averaged over the iterations: 500 layouts in 1000 steps show as 0.5.
  state.counters["layouts"] = {double(UiLayouts::ArrangeCount() - before), benchmark::Counter::kAvgIterations};
  DestroyNow(stage);
}

void UiUnchanged(benchmark::State& state) {
  const Ref<Node> stage = Node::CreateDormant("Stage");
  Ui::BuildGallery(stage);
  StepScreen(state, stage, [] {});
}
BENCHMARK(UiUnchanged)->Unit(benchmark::kMicrosecond);

void UiLongListWithOneChange(benchmark::State& state) {
  constexpr int Rows = 200;
  const Ref<Node> stage = Node::CreateDormant("Stage");
  const auto list = Ui::ScrollList(Ui::Canvas(stage, "Canvas"), "List");
  for (int i = 0; i < Rows; ++i) Ui::Switch(Ui::SettingRow(list->content, "Row", fmt::format("Row {}", i)), "Switch");
  const auto label = list->GetInChildren<UiText>();
  // The frame number differs at every step, so the text really changes.
  StepScreen(state, stage, [&] { label->SetText(std::to_string(Time::FrameCount())); });
}
BENCHMARK(UiLongListWithOneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Content
