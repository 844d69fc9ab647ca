/*
 * Steps an Animator through states, fades and layers on a body with two arms and reads the result
 * from the nodes' poses. Most tests fill the fixture's graph and then call Start, which sets it on
 * the animator before waking the tree. Time moves only by stepping, so the expected heights are
 * plain arithmetic. Clip events and state callbacks write to one listener, which shows their
 * order.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace Tracks;

struct Listener : Component {
  void Hear(std::string what) { heard.push_back(what); }
  Strings heard;
};

struct Reporter : StateBehaviour {
  void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&) override {
    animator->Get<Listener>()->Hear("in");
  }
  void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&) override {
    animator->Get<Listener>()->Hear("out");
  }
};

// Members are initialised in the order written, so the dormant root comes before what hangs on it.
struct AnimatorTest : testing::Test {
  // Holds the node at one height above rest for the whole second, so heights in between come from
  // fading or mixing.
  static Clip Raise(std::string name, const std::string& node, float height, Clip::Ending ending = Clip::Once) {
    return Clip(name, 1, ending).Move(node, Still(Up * height));
  }
  void Start() {
    animator->SetGraph(graph);
    root->Wake();
  }
  std::string State(int layer = 0) { return animator->CurrentState(layer).name.Name(); }

  Ref<Node> root = Node::CreateDormant("Toy");
  Ref<Node> body = root->AddChild("Body");
  Ref<Node> left = body->AddChild("ArmLeft", Left), right = body->AddChild("ArmRight", Right);
  Ref<Listener> listener = root->Add<Listener>();
  Ref<Animator> animator = root->Add<Animator>();
  AnimationGraph graph;
};

TEST_F(AnimatorTest, KeysAreRelativeToRestAddUpAndMirror) {
  body->SetLocalScale(One * 2);
  // At 0.5 seconds the moves add to the rest position: {1, 0, 0} + {1, 2, 0} + {1, 0, 0} = {3, 2,
  // 0}, and the left arm mirrors x. Squash takes the height from 2 to 2 * 0.25 = 0.5 and doubles
  // the sides to 4, so the volume stays 8.
  graph.Layer().Play(Clip("Stretch", 1)
                         .Move("ArmRight", {{0.5f, {1, 2, 0}}})
                         .Move("ArmRight", {{0.5f, {1, 0, 0}}})
                         .Turn("Body/ArmRight", {{0.5f, {10, 0, 90}, Ease::OutBack}})
                         .Squash("Body", {{0.5f, -0.75f}})
                         .BothSides());
  Start();
  StepSeconds(0.5f);
  EXPECT_TRUE(Near(right->LocalPosition(), {3, 2, 0}));
  EXPECT_TRUE(Near(left->LocalPosition(), {-3, 2, 0}));
  EXPECT_TRUE(NearRotation(left->LocalRotation(), Euler(10, 0, -90)));
  EXPECT_TRUE(Near(body->LocalScale(), {4, 0.5f, 4}));
  StepSeconds(1);
  EXPECT_TRUE(Near(right->LocalPosition(), Right));
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.5f, 1e-3f);
}

TEST_F(AnimatorTest, ATriggeredStateFadesInWithItsTagAndReturns) {
  graph.Layer().Play(Raise("Idle", "Body", 1, Clip::Loop));
  graph.Layer("Actions").Empty();
  Clip hop = Raise("Hop", "Body", 3).At(0, &Listener::Hear, "start").At(1, &Listener::Hear, "end");
  graph.Layer("Actions").Play(hop).On("Hop", 0.2f).Tag("Immobile").Behaviour<Reporter>();
  Start();
  animator->SetTrigger("Hop");
  // Halfway through the 0.2 second fade the body is midway between Idle's 1 and Hop's 3, and Hop
  // is still the next state.
  StepSeconds(0.1f);
  EXPECT_NEAR(body->LocalPosition().y, 2, 1e-3f);
  EXPECT_EQ(animator->NextState(1).tag, AnimatorId("Immobile"));
  EXPECT_FALSE(animator->CurrentState(1).tag);
  StepSeconds(0.5f);
  EXPECT_EQ(animator->CurrentState(1).tag, AnimatorId("Immobile"));
  StepSeconds(1);
  EXPECT_EQ(State(1), "Empty");
  EXPECT_EQ(body->LocalPosition().y, 1);
  EXPECT_THAT(listener->heard, ElementsAre("in", "start", "end", "out"));
}

TEST_F(AnimatorTest, InterruptedFadesNeverJump) {
  graph.Layer().Empty();
  graph.Layer().Play(Raise("High", "Body", 1)).On("High", 0.3f);
  graph.Layer().Play(Raise("Low", "Body", -1)).On("Low", 0.3f);
  Start();
  for (int step = 0; step < 90; ++step) {
    // Low is asked for at steps 0, 21, 42 and so on, High at the other multiples of seven. Seven
    // frames are shorter than the 0.3 second fade, so requests cut into one another.
    if (step % 7 == 0) animator->SetTrigger(step % 3 ? "High" : "Low");
    const float before = body->LocalPosition().y;
    Step();
    ASSERT_NEAR(body->LocalPosition().y, before, 0.2f);
  }
}

TEST_F(AnimatorTest, TriggersLatchUntilAnExitTimeComesRound) {
  auto& layer = graph.Layer();
  layer.Play(Raise("Walk", "Body", 0, Clip::Loop).At(0.25f, &Listener::Hear, "step"))
      .To("Stop", {.when = {When::Triggered("Halt")}, .exitTime = 0.5f, .fade = 0});
  layer.Empty("Stop");
  Start();
  StepSeconds(0.75f);
  // The exit time of 0.5 has already passed, so the trigger waits for the next one at 1.5: Walk
  // still plays at 1.45, Stop at 1.55. Taking the transition uses the trigger up.
  animator->SetTrigger("Halt");
  StepSeconds(0.7f);
  EXPECT_EQ(State(), "Walk");
  StepSeconds(0.1f);
  EXPECT_EQ(State(), "Stop");
  EXPECT_FALSE(animator->GetBool("Halt"));
  EXPECT_THAT(listener->heard, ElementsAre("step", "step"));
}

TEST_F(AnimatorTest, BlendsMasksWeightsAndAdditiveLayersMix) {
  const auto arms = [](float height) { return Raise("Arms", "ArmLeft", height).BothSides(); };
  // Speed 3 lies midway between the points 2 and 4, so both arms blend to 2. Hold at half weight
  // takes only the left arm from 2 towards 10, which gives 6. Lift, scrubbed to a quarter, adds
  // 0.25 to the right.
  graph.Layer().Blend("Move", "speed", {{0, arms(0)}, {2, arms(4)}, {4, arms(0)}});
  graph.Layer("Hold").Mask({"ArmLeft"}).Weight(0).Play(arms(10));
  graph.Layer("Lift").Additive().Play(Clip("Lift").Move("ArmRight", Steady(Up))).ScrubbedBy("lift");
  Start();
  animator->SetFloat("speed", 3);
  animator->SetFloat("lift", 0.25f);
  animator->SetLayerWeight(animator->LayerIndex("Hold"), 0.5f);
  Step();
  EXPECT_NEAR(left->LocalPosition().y, 6, 1e-4f);
  EXPECT_NEAR(right->LocalPosition().y, 2.25f, 1e-4f);
}

TEST_F(AnimatorTest, DisablingFreezesAndReactivationResets) {
  graph.Layer().Empty();
  graph.Layer().Play(Raise("Sit", "Body", -1)).While("sitting", 0);
  graph.Layer().Play(Clip("Rise").Move("Body", Steady(Up))).On("Rise", 0);
  Start();
  animator->SetBool("sitting", true);
  // Starting a quarter in, the body is at 0.5 after 0.25 seconds; the second spent disabled
  // doesn't count.
  animator->Play("Rise", 0, 0.25f);
  StepSeconds(0.25f);
  animator->SetEnabled(false);
  StepSeconds(1);
  animator->SetEnabled(true);
  StepSeconds(0.25f);
  EXPECT_NEAR(body->LocalPosition().y, 0.75f, 1e-3f);

  root->SetActive(false);
  Step();
  // Set while the node is inactive, the trigger outlasts the reset that clears sitting, so Rise
  // reaches 0.5 half a second later.
  animator->SetTrigger("Rise");
  root->SetActive(true);
  EXPECT_EQ(State(), "Empty");
  EXPECT_FALSE(animator->GetBool("sitting"));
  StepSeconds(0.5f);
  EXPECT_NEAR(body->LocalPosition().y, 0.5f, 1e-3f);

  animator->SetEnabled(false);
  root->SetActive(false);
  root->SetActive(true);
  animator->SetEnabled(true);
  EXPECT_EQ(State(), "Empty");
}

TEST_F(AnimatorTest, ExtendingALiveGraphKeepsRestPoseAndParametersAndSparesOthers) {
  graph.Layer().Empty();
  graph.Layer().Play(Raise("Sit", "Body", -1)).While("sitting", 0);
  Start();
  animator->SetBool("sitting", true);
  Step();
  // Sit's -1 plus the additive 3 gives 2. It would be 3 if sitting were lost, and 1 if the lowered
  // body were taken for the rest pose.
  animator->ExtendGraph([](AnimationGraph& more) { more.Layer("More").Additive().Play(Raise("Float", "Body", 3)); });
  Step();
  EXPECT_EQ(body->LocalPosition().y, 2);
  EXPECT_EQ(graph.Layers().size(), 1u);
}

// Figures of one family extend the same graph in the same way, scene after scene.
TEST_F(AnimatorTest, AGraphExtendedUnderAKeyIsMadeOnceAndSharedWhileItIsPlayed) {
  const auto family = std::make_shared<const AnimationGraph>(graph);
  int made = 0;
  const auto extend = [&](AnimationGraph& more) {
    ++made;
    more.Layer("More").Play(Raise("Float", "Body", 3));
  };
  const Ref<Node> other = Node::Create("Other"), otherBody = other->AddChild("Body");
  const Ref<Animator> otherAnimator = other->Add<Animator>();
  root->Wake();
  for (Ref<Animator> each : {animator, otherAnimator}) {
    each->SetGraph(family);
    each->ExtendGraph("Float", extend);
  }
  // Only this animator goes on to the additive Sink, so it ends at 3 - 1 = 2 while the other stays
  // at 3.
  animator->ExtendGraph("Sink",
                        [&](AnimationGraph& more) { more.Layer("Sink").Additive().Play(Raise("Sink", "Body", -1)); });
  Step();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(body->LocalPosition().y, 2);
  EXPECT_EQ(otherBody->LocalPosition().y, 3);

  // Once no animator plays it, it is made again.
  animator->SetGraph(family);
  otherAnimator->SetGraph(family);
  animator->ExtendGraph("Float", extend);
  EXPECT_EQ(made, 2);
}

TEST_F(AnimatorTest, DrivesFlagsAlphaAndMaterialValues) {
  const auto group = left->Add<UiGroup>();
  const auto renderer = body->Add<MeshRenderer>();
  graph.Layer().Play(Clip("Vanish")
                         .Show("ArmRight", {{0, true}, {0.4f, false}})
                         .Fade("ArmLeft", {{0, 1}, {1, 0}})
                         .MaterialValue("Body", "_Amount", {{0, 2}, {1, 4}}));
  Start();
  // The flag doesn't blend: the arm stays shown until its key at 0.4, while alpha and the material
  // value are halfway between their keys at 0.5.
  StepSeconds(0.35f);
  EXPECT_TRUE(right->IsActive());
  StepSeconds(0.15f);
  EXPECT_FALSE(right->IsActive());
  EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
  EXPECT_NEAR(renderer->properties.GetFloat("_Amount"), 3, 1e-3f);
}

TEST_F(AnimatorTest, WhatDoesNotExistIsJournalledOnce) {
  graph.Layer().Play(Raise("Wag", "Tail", 1));
  Start();
  for (int i = 0; i < 2; ++i) {
    animator->SetTrigger("Fly");
    animator->Play("Swim");
    animator->SetLayerWeight(10, 1);
    Step();
  }
  EXPECT_THAT(TakeJournal(Journal::Kind::Missing),
              ElementsAre(HasSubstr("Tail"), HasSubstr("Fly"), HasSubstr("Swim"), HasSubstr("10")));
}

}  // namespace
}  // namespace Testing
