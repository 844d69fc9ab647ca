/*
 * Tests how an activity answers a tap on a figure, depending on how many snacks she holds, and
 * when it makes her wave. The figure counts the calls it receives and passes them on, so her real
 * behaviour still runs. Snacks are given by a real grab that takes time, and the activity's own
 * timer runs during those steps.
 */
#include "content/toybox/Holdables.h"
#include "figures/accessories/HandAccessoryItem.h"
#include "figures/actions/Gestures.h"
#include "figures/food/FoodItem.h"
#include "sidegames/samples/ScratchComponents.h"
#include "tests/figures/FigureStage.h"

namespace Testing {
namespace {

using namespace Scratch;

// Counts what the activity asks of her.
class NotingFigure : public KanvoZorbinTokkel {
 public:
  int cheers = 0, tapReactions = 0, waves = 0;

  void PerformAction(std::shared_ptr<ITokkelAction> action, Callback<> callback) override {
    // Looks at the action before the next line moves it away and leaves the pointer null.
    cheers += dynamic_cast<CheerAction*>(action.get()) != nullptr;
    KanvoZorbinTokkel::PerformAction(std::move(action), callback);
  }
  void PerformDefaultTapReaction(Callback<> callback) override {
    ++tapReactions;
    KanvoZorbinTokkel::PerformDefaultTapReaction(callback);
  }
  void WaveAt(Ref<Node> target, Callback<> callback) override {
    ++waves;
    KanvoZorbinTokkel::WaveAt(target, callback);
  }
};

class SampleActivityTest : public FigureStage {
 protected:
  // Both members are already built here, since member initialisers run before the constructor's
  // body.
  SampleActivityTest() { tuvva->currentActivity = activity; }

  void GiveSnack() {
    // The number she holds picks the next snack: the apple at 0, the cupcake at 1. A third call
    // would throw from at().
    const Ref<FoodItem> snack = snacks.at(CountOf(tuvva->GetHeldBrickOfType<FoodItem>()));
    ASSERT_TRUE(tuvva->TryGrabItem(snack->Get<HandAccessoryItem>()));
    ASSERT_TRUE(StepUntil([&] { return Contains(tuvva->GetHeldBrickOfType<FoodItem>(), snack); }, 3));
  }
  void Tap() { activity->HandleTokkelTap(tuvva, {}); }

  Ref<NotingFigure> tuvva = Content::AddFigure<NotingFigure>(stage, Content::Bear::Tuvva, {1, 0, 0});
  Ref<SampleActivity> activity = stage->AddChild("Activity")->Add<SampleActivity>();
  std::array<Ref<FoodItem>, 2> snacks{
      Content::MakeFood(stage->AddChild("Apple", {1.6f, 0, 0}), Content::Snack::Apple),
      Content::MakeFood(stage->AddChild("Cupcake", {0.4f, 0, 0}), Content::Snack::Cupcake)};
};

TEST_F(SampleActivityTest, ATapPlaysWithNoSnackDoesNothingMoreWithOneAndCheersWithTwo) {
  Start();
  for (const auto& [snacks, tapReactions, cheers] : {std::tuple{0, 1, 0}, {1, 0, 0}, {2, 0, 1}}) {
    if (snacks > 0) GiveSnack();
    ASSERT_EQ(CountOf(tuvva->GetHeldBrickOfType<FoodItem>()), snacks);
    // Clears what the grab may have set off, so the counts below belong to the tap alone. The
    // snacks add up from round to round.
    tuvva->tapReactions = tuvva->cheers = 0;
    Tap();
    EXPECT_EQ(tuvva->tapReactions, tapReactions) << snacks;
    EXPECT_EQ(tuvva->cheers, cheers) << snacks;
  }
}

// With one snack, all that a tap does is put off the wave.
TEST_F(SampleActivityTest, ATapPutsOffTheWaveAtTheCamera) {
  Start();
  GiveSnack();
  StepSeconds(activity->timeOutDuration - 2);
  ASSERT_EQ(tuvva->waves, 0);
  Tap();
  // Now more than a full timeout has passed since the start, provided it is longer than three
  // seconds, but one second less than that since the tap. No wave yet means that the tap restarted
  // the wait.
  StepSeconds(activity->timeOutDuration - 1);
  EXPECT_EQ(tuvva->waves, 0);
  // Brings the time since the tap to half a second past the timeout, enough for one wave.
  StepSeconds(1.5f);
  EXPECT_EQ(tuvva->waves, 1);
  EXPECT_EQ(tuvva->cheers + tuvva->tapReactions, 0);
}

}  // namespace
}  // namespace Testing
