/*
 * Runs tweens on bare nodes with a stepped clock and compares positions, angles, colors and
 * callbacks with values worked out by hand. Notes collects the names of callbacks in the order
 * they run, so a missing, doubled or misplaced call shows up in one list. The tests follow a tween
 * from reading its start, through loops, pauses and rewinds, to its end, and check what is left
 * when it is killed or overtaken. A step is a sixtieth of a second, so 0.1 seconds is six steps.
 * Eases and splines are checked without any tween.
 */
#include "engine/math/Spline.h"
#include "engine/render/Renderer.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/UiGraphic.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

struct TweenTest : testing::Test {
  // Copies the text, as the callback runs long after this returns, and writes to the fixture's
  // list.
  Callback<> Note(std::string text) {
    return {Unowned, [=, this] { notes.push_back(text); }};
  }
  Ref<Node> node = Node::Create("Moved");
  Strings notes;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
  constexpr int Samples = 2000;
  // Counts on Linear being the last ease of the enum; one added after it would not be sampled.
  for (int ease = 0; ease <= static_cast<int>(Ease::Linear); ++ease) {
    for (int i = 0; i < Samples; ++i) {
      const auto at = [&](int sample) { return Eased(static_cast<Ease>(ease), static_cast<float>(sample) / Samples); };
      // Neighbours are 1/2000 apart, so even a steep ease moves far less than 0.04 between them,
      // while a jump would not.
      ASSERT_NEAR(at(i), at(i + 1), 0.04f) << "ease " << ease << " at " << i;
    }
  }
  // About where this ease overshoots furthest, 10% past its end.
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.002f);
  // The low point between two bounces, where the curve touches exactly 0.75.
  EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 0.002f);

  // A larger amplitude rings further past the end.
  float ringing[2] = {};
  for (int i = 0; i < Samples; ++i) {
    for (const int amplitude : {1, 2}) {
      const float at = Eased(Ease::OutElastic, static_cast<float>(i) / Samples, static_cast<float>(amplitude));
      ringing[amplitude - 1] = std::max(ringing[amplitude - 1], at);
    }
  }
  EXPECT_GT(ringing[1], ringing[0] + 0.2f);
}

TEST_F(TweenTest, ReadsItsStartLateEasesOutAndCallsBackInOrder) {
  const auto tween = Tweens::MoveX(node, 10, 0.1f).OnStart(Note("start")).OnKill(Note("kill")).OnComplete(Note("end"));
  // Moved after the tween was made: it starts from this 2, since the start is read when it begins
  // to run.
  node->SetPosition({2, 1, 0});
  node->SetActive(false);
  Step(3);
  // Half way, the default ease has covered three quarters: 2 + 0.75 * 8 = 8. The node is inactive
  // and is moved all the same.
  EXPECT_TRUE(Near(node->Position(), {8, 1, 0}));
  Step(2);
  // Added after five of the six steps, so it is noted just once.
  tween.OnUpdate(Note("update"));
  Step();
  EXPECT_EQ(node->Position().x, 10);
  EXPECT_THAT(notes, ElementsAre("start", "update", "end", "kill"));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASequenceKeepsItsTimelineThroughLoops) {
  const auto other = Node::Create("Other");
  // The joined scale lasts a full second, so the wait begins at 1 and the second move runs from
  // 1.5 to 2. The inserted call sits at 0.9 on the sequence's own clock, wherever it is in the
  // chain.
  Tweens::Sequence()
      .AppendCall(Note("first"))
      .Append(Tweens::MoveX(node, 4, 0.5f).SetEase(Ease::Linear))
      .Join(Tweens::Scale(other, 2, 1))
      .AppendWait(0.5f)
      .Append(Tweens::MoveX(node, 6, 0.5f))
      .AppendCall(Note("last"))
      .InsertCall(0.9f, Note("inserted"))
      .SetLoops(2)
      .OnComplete(Note("end"));
  StepSeconds(1.25f);
  EXPECT_TRUE(Near(node->Position(), {4, 0, 0}));
  EXPECT_EQ(other->LocalScale().x, 2);
  StepSeconds(1);
  // 0.25 seconds into the second loop, half way from 0 to 4: a loop replays the start of each
  // tween and does not go on from 6.
  EXPECT_TRUE(Near(node->Position(), {2, 0, 0}));
  StepSeconds(2);
  EXPECT_EQ(node->Position().x, 6);
  EXPECT_THAT(notes, ElementsAre("first", "inserted", "last", "first", "inserted", "last", "end"));
}

TEST_F(TweenTest, YoyosPauseAndRewind) {
  const auto there = Tweens::Sequence().Append(Tweens::MoveX(node, 1, 0.5f)).Append(Tweens::MoveX(node, 3, 0.5f));
  // Two passes, there and back, make 2 seconds. Without being kept the sequence could not be
  // restarted once it is over.
  there.SetYoyo(2).KeepAfterCompletion();
  StepSeconds(1.5f);
  there.Pause();
  StepSeconds(1);
  // At 1.5 seconds it is half way back, on the seam between the two moves, and the paused second
  // has not counted.
  EXPECT_TRUE(Near(node->Position(), {1, 0, 0}));
  there.Resume();
  StepSeconds(1);
  EXPECT_TRUE(Near(node->Position(), Zero));
  there.Restart();
  StepSeconds(1);
  EXPECT_TRUE(Near(node->Position(), {3, 0, 0}));
  there.Rewind();
  // A rewound tween stays at its start and does not play on by itself.
  Step();
  EXPECT_TRUE(Near(node->Position(), Zero));

  // A warning that pulses twice, there and back, and is cut short by completing it.
  const auto ring = Node::Create("Ring");
  const auto pulse = Tweens::Sequence()
                         .Append(Tweens::MoveY(ring, 1, 0.3f).SetYoyo(4))
                         .Join(Tweens::Scale(ring, 0.9f, 0.3f).SetYoyo(4))
                         .OnComplete(Note("pulsed"));
  float highest = 0;
  for (int i = 0; i < 30; ++i) {
    Step();
    highest = std::max(highest, ring->Position().y);
  }
  EXPECT_NEAR(highest, 1, 0.05f);
  // The first way up took 0.3 seconds, so after 0.5 a third of the way down is left.
  EXPECT_GT(ring->Position().y, 0.1f) << "on its way back down";
  pulse.Kill(Finish::Yes);
  // Four passes are an even number, so finishing lands on the start and not on the height of 1.
  EXPECT_EQ(ring->Position().y, 0);
  EXPECT_EQ(ring->LocalScale(), One);
  EXPECT_THAT(notes, ElementsAre("pulsed"));
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAsked) {
  Tweens::Move(node, Up, 1).OnComplete(Note("stopped"));
  Tweens::Kill(node);
  Tweens::Scale(node, 3, 1).OnComplete(Note("finished"));
  Tweens::Kill(node, Finish::Yes);
  TweenHandle own = Tweens::Move(node, Up, 0).OnComplete(Note("killed itself"));
  // Killed from inside its own start callback: it must neither move the node nor complete,
  // although it has no duration at all.
  own.OnStart({Unowned, [&] { own.Kill(); }});
  const auto doomed = Node::Create("Doomed");
  Tweens::Sequence().Append(Tweens::Move(doomed, Up, 1)).AppendCall(Note("orphan"));
  // The sequence dies with the node it moves, and the call after the move never comes.
  Destroy(doomed);
  StepSeconds(2);
  EXPECT_THAT(notes, ElementsAre("finished"));
  EXPECT_EQ(node->Position(), Zero);
  EXPECT_EQ(node->LocalScale().x, 3);
}

TEST_F(TweenTest, TheNewestWinsEvenIfItIsShorter) {
  Tweens::Move(node, {9, 0, 0}, 1).OnComplete(Note("older"));
  Step(5);
  Tweens::MoveLocal(node, Up, 0.1f);
  StepSeconds(1);
  // The older tween still had time to run when the newer ended, but it no longer writes the
  // position; it only finishes and calls back.
  EXPECT_EQ(node->Position(), Up);
  EXPECT_THAT(notes, ElementsAre("older"));
}

TEST_F(TweenTest, ShortcutsPassThroughTheirMiddlesAndEndExactly) {
  const auto path = Node::Create("Path"), spun = Node::Create("Spun"), turned = Node::Create("Turned");
  Tweens::Jump(node, {4, 2, 0}, 3, 1, 1);
  Tweens::MoveAlong(path, {{1, 0, 0}, {1, 0, 3}}, 1).SetEase(Ease::Linear);
  Tweens::SpinLocal(spun, {0, 540, 0}, 1).SetEase(Ease::Linear);
  Tweens::Rotate(turned, Euler(0, 300, 0), 1).SetEase(Ease::Linear);
  StepSeconds(0.5f);
  // Half of the rise of 2 plus the jump's full height of 3 makes y 4.
  EXPECT_TRUE(Near(node->Position(), {2, 4, 0}));
  // The path is 1 + 3 = 4 long, so half way is 2: past the corner by 1. Speed is even along the
  // length and not per leg.
  EXPECT_TRUE(Near(path->Position(), {1, 0, 1}));
  // A spin takes all 540 degrees, while the rotation to 300 goes the short way, 60 back, and so
  // stands at -30.
  EXPECT_TRUE(NearRotation(spun->Rotation(), Euler(0, 270, 0)));
  EXPECT_TRUE(NearRotation(turned->Rotation(), Euler(0, -30, 0)));
  StepSeconds(0.5f);
  EXPECT_EQ(node->Position(), Vec3(4, 2, 0));
  EXPECT_EQ(path->Position(), Vec3(1, 0, 3));
}

TEST_F(TweenTest, ASpinStartsFromTheAngleItReadsAndEndsOnTheAbsoluteOne) {
  node->SetLocalEulerAngles({0, 100, 0});
  std::vector<float> read;
  const auto spin =
      Tweens::SpinLocal(node, {0, 2220, 0}, 1).SetEase(Ease::Linear).OnUpdate({Unowned, [&] {
                                                                                 read.push_back(
                                                                                     node->LocalEulerAngles().y);
                                                                               }});
  StepSeconds(0.5f);
  EXPECT_NEAR(node->LocalEulerAngles().y, 80, 0.5f) << "100 + 1060, less three turns";
  // What is read back stays within one turn, even though the spin runs far past 360.
  EXPECT_TRUE(std::ranges::all_of(read, [](float y) { return y >= 0 && y < 360; }));
  StepSeconds(0.6f);
  EXPECT_TRUE(NearRotation(node->LocalRotation(), Euler(0, 60, 0)));
  EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, AMaterialFadeGivesTheRendererAMaterialOfItsOwn) {
  // A copy, so that coloring it red does not touch the unlit material others may be using.
  const MaterialPtr shared = Material::Unlit()->Copy();
  shared->SetMainColor(Color::Red);
  std::vector<Ref<MeshRenderer>> boards;
  for (int i = 0; i < 2; ++i) {
    boards.push_back(node->AddChild("Board")->Add<MeshRenderer>());
    boards.back()->material = shared;
  }
  Tweens::FadeMaterial(boards[0], 0, 1).SetEase(Ease::Linear);
  StepSeconds(0.5f);
  EXPECT_NEAR(boards[0]->material->MainColor().a, 0.5f, 0.02f);
  // Changed in the middle of a fade: fades write only the alpha, so the blue has to last to the
  // end.
  boards[0]->material->SetMainColor(Color::Blue.WithAlpha(0.5f));
  Tweens::FadeMaterial(boards[0], 1, 0.25f).OnComplete(Note("shown"));
  StepSeconds(1);
  EXPECT_EQ(boards[0]->material->MainColor(), Color::Blue) << "the newer fade wins, and keeps the colour";
  // The fade gave the first board a material of its own, so its twin still has the very same
  // object.
  EXPECT_EQ(boards[1]->material, shared);
  EXPECT_EQ(shared->MainColor(), Color::Red);
  EXPECT_THAT(notes, ElementsAre("shown"));
}

TEST_F(TweenTest, PunchesAndShakesSwingAndComeBack) {
  const auto shaken = Node::Create("Shaken");
  node->SetLocalEulerAngles({0, 40, 0});
  Tweens::PunchPosition(node, Up, 1, {.vibrato = 4, .elasticity = 0.5f});
  Tweens::PunchRotation(node, {0, 0, 25}, 0.5f, {.additive = true});
  Tweens::ShakePosition(shaken, {0, 2, 0}, 1);
  Bounds punched, shook;
  for (int step = 0; step < 60; ++step) {
    // A second punch over the running one, finished at once. Being additive it takes back only its
    // own share and leaves the first swinging.
    if (step == 10) Tweens::PunchRotation(node, {25, 0, 0}, 0.5f, {.additive = true}).Kill(Finish::Yes);
    Step();
    punched.Encapsulate(node->Position());
    shook.Encapsulate(shaken->Position());
  }
  EXPECT_NEAR(punched.max.y, 1, 0.01f);
  // The swing back is weaker: 0.75 times the elasticity of 0.5.
  EXPECT_NEAR(punched.min.y, -0.375f, 0.01f);
  // A shake stays within its strength of 2 and off the axes whose strength is 0.
  EXPECT_TRUE(shook.Size().y > 1 && shook.max.y <= 2 && shook.Size().x == 0);
  EXPECT_TRUE(Near(node->Position(), Zero) && Near(shaken->Position(), Zero));
  EXPECT_TRUE(NearRotation(node->Rotation(), Euler(0, 40, 0)));
}

TEST_F(TweenTest, KillingByNodeReachesItsComponents) {
  const auto graphic = node->Add<UiGraphic>();
  Tweens::Fade(graphic, 0, 1);
  Tweens::MoveAnchoredY(graphic->GetRect(), 100, 1);
  StepSeconds(0.5f);
  Tweens::Kill(node);
  StepSeconds(1);
  // Stopped half way, where the default ease has done three quarters: alpha 1 - 0.75 and y 75.
  // Killing by node leaves them there.
  EXPECT_NEAR(graphic->Alpha(), 0.25f, 1e-3f);
  EXPECT_NEAR(graphic->GetRect()->AnchoredPosition().y, 75, 0.01f);
}

TEST_F(TweenTest, DipsShakesThereAndBackAndBouncesForEver) {
  float lowest = 0;
  // A negative height turns the jump into a dip below the straight line.
  Tweens::Jump(node, Right * 4, -2, 1, 1).OnUpdate({Unowned, [&] { lowest = std::min(lowest, node->Position().y); }});
  const auto pivot = Node::Create("Pivot");
  pivot->SetLocalEulerAngles({0, 30, 0});
  float widest = 0;
  Tweens::ShakeRotation(pivot, One * 2, 0.25f)
      .SetYoyo(2)
      .OnUpdate({Unowned, [&] { widest = std::max(widest, Angle(pivot->LocalRotation(), Euler(0, 30, 0))); }})
      .OnComplete(Note("shaken"));
  const auto hand = Node::Create("Hand");
  const auto bounce = Tweens::Sequence()
                          .Append(Tweens::MoveLocalY(hand, 0.02f, 0.075f))
                          .Append(Tweens::MoveLocalY(hand, 0, 0.075f))
                          .SetLoops(TweenHandle::Forever);
  // Start outside the range that is expected, so the first step replaces both.
  float low = 1, high = -1;
  for (int i = 0; i < 180; ++i) {
    Step();
    low = std::min(low, hand->LocalPosition().y), high = std::max(high, hand->LocalPosition().y);
  }
  EXPECT_LT(lowest, -1.9f);
  EXPECT_EQ(node->Position(), Right * 4);
  EXPECT_GT(widest, 0.5f);
  EXPECT_TRUE(NearRotation(pivot->LocalRotation(), Euler(0, 30, 0)));
  EXPECT_THAT(notes, ElementsAre("shaken"));
  EXPECT_NEAR(low, 0, 1e-3f);
  // A leg lasts 4.5 steps, so no step falls exactly on the top; the tolerance covers that.
  EXPECT_NEAR(high, 0.02f, 1e-3f);

  bounce.Pause();
  const float held = hand->LocalPosition().y;
  Step(5);
  EXPECT_EQ(hand->LocalPosition().y, held);
  bounce.Resume();
  Step(3);
  EXPECT_NE(hand->LocalPosition().y, held);
  bounce.Kill(Finish::Yes);
  EXPECT_FALSE(bounce.IsActive()) << "an endless loop has no end to jump to, but dies";
}

TEST(Spline, EqualFractionsAreEqualLengths) {
  // The first knot's forward tangent, turned by 90 degrees, points right: the curve is a straight
  // line of 10, but unevenly paced. A fraction of 0.2 must still give x 2.
  const Spline lopsided({{Zero, {}, Forward * 9, Euler(0, 90, 0)}, {{10, 0, 0}}});
  EXPECT_NEAR(lopsided.Length(), 10, 1e-3f);
  for (const float fraction : {0.f, 0.2f, 0.7f, 1.f}) {
    EXPECT_TRUE(Near(lopsided.PointAt(fraction), Right * 10 * fraction, 0.01f));
    EXPECT_TRUE(Near(lopsided.DirectionAt(fraction), Right));
  }
  // Two knots in one place have no length to divide by, and still give that place.
  EXPECT_TRUE(Near(Spline({{Up}, {Up}}).PointAt(0.5f), Up));
}

// Configured on its node and played on demand: kept after it ends, so that it can be rewound and played again.
TEST_F(TweenTest, ASceneTweenRestartsFromItsStartAndRewindsThere) {
  const auto punch = node->Add<TweenAnimation>();
  EXPECT_NO_THROW(punch->Rewind());  // before it was ever made
  punch->Restart();
  StepSeconds(punch->duration / 4);
  EXPECT_TRUE(punch->IsPlaying());
  EXPECT_FALSE(Near(node->LocalScale(), One));
  punch->Rewind();
  EXPECT_FALSE(punch->IsPlaying());
  EXPECT_TRUE(Near(node->LocalScale(), One));

  // Longer than the whole punch, to show that a rewound one does not start again on its own.
  StepSeconds(punch->duration + 0.1f);
  EXPECT_TRUE(Near(node->LocalScale(), One));
  punch->Restart();
  StepSeconds(punch->duration / 4);
  EXPECT_TRUE(punch->IsPlaying());
  punch->Restart();  // from the start again, not from where it was
  Step();
  EXPECT_TRUE(punch->IsPlaying());
  punch->Kill();
  EXPECT_FALSE(punch->IsPlaying());
}

}  // namespace
}  // namespace Testing
