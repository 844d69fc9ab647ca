/*
 * Exercises nodes, components, templates and scenes by noting each hook a Probe goes through, as
 * in root.create, and comparing the list with the order expected. A probe can also be given an
 * action for a hook, which the harder tests use to destroy, move or unload things in the middle of
 * a call. Destroy and scene loads take effect while frames step, so tests step before they look.
 * TakeHooks empties the list, so each check sees only what came since the last.
 */
#include "tests/engine/core/Probe.h"

namespace Testing {
namespace {

struct IRound {
  virtual ~IRound() = default;
  virtual int Corners() const = 0;
};

struct Ball : Component, IRound {
  int Corners() const override { return 0; }
};

struct EarlyProbe : Probe {
  static constexpr int Order = -1;
};

TEST(Node, WakesInTheOrderComponentsWereAdded) {
  const auto root = Node::CreateDormant("root");
  const auto child = root->AddChild("child"), hidden = root->AddChild("hidden");
  child->Add<Probe>();
  root->Add<Probe>()->SetEnabled(false);
  root->AddChild("early")->Add<EarlyProbe>();
  hidden->Add<Probe>();
  hidden->SetActive(false);
  Step();
  EXPECT_THAT(TakeHooks(), IsEmpty());

  root->Wake();
  // Early comes first by its order, the others as they were added, so child precedes root. Root's
  // disabled probe is created but not enabled, and the inactive hidden gets nothing yet.
  EXPECT_THAT(TakeHooks(), ElementsAre("early.create", "early.enable", "child.create", "child.enable", "root.create"));
  Step();
  EXPECT_THAT(TakeHooks(), ElementsAre("early.start", "child.start", "early.tick", "child.tick"));

  // Child is switched on last but keeps its place ahead of hidden, which was added later. It isn't
  // started a second time either.
  child->SetActive(false);
  hidden->SetActive(true);
  child->SetActive(true);
  TakeHooks();
  Step();
  EXPECT_THAT(TakeHooks(), ElementsAre("hidden.start", "early.tick", "child.tick", "hidden.tick"));
}

// An override makes a class tick whatever its access, and the answer is the same wherever it is asked.
class QuietTicker : public Component {
 public:
  int ticks = 0;

 private:
  void OnTick() override { ++ticks; }
};
// EarlyProbe declares no OnTick and counts through Probe's; QuietTicker's own is private.
static_assert(Internal::OverridesOnTick<QuietTicker> && Internal::OverridesOnTick<EarlyProbe>);
static_assert(!Internal::OverridesOnTick<Ball> && !Internal::OverridesOnLateTick<QuietTicker>);

TEST(Node, TicksAPrivateOverride) {
  const auto ticker = Node::Create("ticker")->Add<QuietTicker>();
  Step(2);
  EXPECT_EQ(ticker->ticks, 2);
}

TEST(Node, DestructionIsDeferredAndTheBatchStaysReadable) {
  const auto root = Node::Create("root");
  const auto first = root->Add<Probe>(), second = root->AddChild("child")->Add<Probe>();
  // Both go in one batch, so here first already tests as gone while its data can still be read.
  second->actions["destroy"] = [&] {
    EXPECT_FALSE(first);
    EXPECT_EQ(first->Name(), "root");
  };
  std::vector<Ref<Probe>> list{first, second};
  Step();
  TakeHooks();

  Destroy(root);
  Destroy(root);
  EXPECT_TRUE(first);
  Step();
  EXPECT_THAT(TakeHooks(),
              ElementsAre("root.tick", "child.tick", "root.disable", "child.disable", "root.destroy", "child.destroy"));

  // New objects may take over the freed places, and an old reference must not come to mean them.
  // Dead references stay distinct from each other too, so removing second leaves first.
  const auto reusesTheSlots = Node::Create("new")->Add<Probe>();
  EXPECT_FALSE(root || first || second);
  EXPECT_NE(first, reusesTheSlots);
  EXPECT_TRUE(RemoveFirst(list, second));
  EXPECT_THAT(list, ElementsAre(first));
}

// The sanitizers do most of the checking here.
TEST(Node, AnyHookMayPullTheTreeFromUnderItself) {
  using Mischief = void (*)(Ref<Node> root, Ref<Probe> self);
  const Mischief mischiefs[] = {
      [](Ref<Node> root, Ref<Probe>) { DestroyNow(root); },
      [](Ref<Node>, Ref<Probe> self) { DestroyNow(self); },
      [](Ref<Node> root, Ref<Probe>) { root->SetActive(false); },
      [](Ref<Node> root, Ref<Probe>) { root->AddChild("late")->Add<Probe>(); },
      [](Ref<Node> root, Ref<Probe> self) { self->GetNode()->SetParent(root->FindDescendant("other")); },
  };
  for (const std::string hook : {"create", "enable", "start", "tick", "disable", "destroy"}) {
    for (const Mischief mischief : mischiefs) {
      // Dormant, so that the action is in place before the create hook runs.
      const auto root = Node::CreateDormant("root");
      const auto probe = root->AddChild("self")->Add<Probe>();
      root->AddChild("other")->Add<Probe>();
      probe->actions[hook] = [=] { mischief(root, probe); };
      root->Wake();
      Step(2);
      // The action may have destroyed root already; for the other cases this clears what is left.
      Destroy(root);
      Step();

      const Strings hooks = TakeHooks();
      const auto count = [&](const char* end) {
        return std::ranges::count_if(hooks, [&](const std::string& entry) { return entry.ends_with(end); });
      };
      EXPECT_EQ(count(".create"), count(".destroy")) << hook;
      EXPECT_EQ(count(".enable"), count(".disable")) << hook;
      EXPECT_THAT(Scenes::AllNodes(IncludeInactive::Yes), IsEmpty()) << hook;
    }
  }
}

// A node whose tick speaks to whoever listens.
struct Speaker : Probe {
  Event<> said;

 protected:
  // The base call comes first, so an action on tick can destroy this speaker before said is used.
  void OnTick() override {
    Probe::OnTick();
    said.Invoke();
  }
};

// Notes "heard" when the speaker speaks and "resumed" each frame of a routine, and counts them in its own memory
// afterwards, whatever the note led to.
struct Listener : Probe {
  Ref<Speaker> speaker;
  int calls = 0;

 protected:
  void OnStart() override {
    Probe::OnStart();
    speaker->said.Add(this, &Listener::Hear);
    StartRoutine(Listen());
  }

 private:
  void Hear() {
    Note("heard");
    ++calls;
  }
  Routine Listen() {
    for (;;) {
      co_await NextFrame();
      Note("resumed");
      ++calls;
    }
  }
};

// The sanitizers do most of the checking here: what is pulled away must not be touched, and what called out must
// still be readable when it finishes.
TEST(Scenes, AHookListenerOrRoutineMayUnloadOrDestroyWhatHoldsIt) {
  using Mischief = void (*)(Ref<Node> root, Ref<Listener> self, Ref<Speaker> speaker);
  const Mischief mischiefs[] = {
      [](Ref<Node> root, Ref<Listener>, Ref<Speaker>) { Destroy(root); },
      [](Ref<Node> root, Ref<Listener>, Ref<Speaker>) { DestroyNow(root); },
      [](Ref<Node>, Ref<Listener>, Ref<Speaker> speaker) { DestroyNow(NodeOf(speaker)); },
      [](Ref<Node>, Ref<Listener> self, Ref<Speaker>) { DestroyNow(self); },
      [](Ref<Node> root, Ref<Listener>, Ref<Speaker>) { root->SetActive(false); },
      [](Ref<Node> root, Ref<Listener>, Ref<Speaker>) { Scenes::Unload(root->GetScene()); },
      [](Ref<Node>, Ref<Listener>, Ref<Speaker>) { Scenes::Load("elsewhere"); },
  };
  Scenes::Register({"elsewhere", [](Ref<Node>) {}});
  for (const std::string where : {"tick", "heard", "resumed", "disable", "destroy"}) {
    for (const Mischief mischief : mischiefs) {
      Scenes::Register({"stage", [&](Ref<Node> stage) {
                          const auto root = stage->AddChild("root");
                          const auto speaker = root->AddChild("speaker")->Add<Speaker>();
                          const auto self = root->AddChild("self")->Add<Listener>();
                          self->speaker = speaker;
                          // The flag lets the mischief happen once, or an action on disable or
                          // destroy could set itself off again. It is shared because a stored
                          // function may be copied, and each copy must see the same flag.
                          self->actions[where] = [=, done = std::make_shared<bool>()] {
                            if (!std::exchange(*done, true)) mischief(root, self, speaker);
                          };
                        }});
      Scenes::Load("stage");
      Step(4);
      Scenes::Load("elsewhere");
      Step(2);

      const Strings hooks = TakeHooks();
      const auto count = [&](const char* end) {
        return std::ranges::count_if(hooks, [&](const std::string& entry) { return entry.ends_with(end); });
      };
      // The two are the speaker and the listener; whatever the mischief did, neither may be made
      // or destroyed twice.
      EXPECT_EQ(count(".create"), 2) << where;
      EXPECT_EQ(count(".destroy"), 2) << where;
      EXPECT_EQ(count(".enable"), count(".disable")) << where;
      // Guards against a round that passes because nothing was ever heard or resumed.
      EXPECT_GT(count(".heard") + count(".resumed"), 0) << where;
      EXPECT_THAT(Scenes::AllNodes(IncludeInactive::Yes), IsEmpty()) << where;
    }
  }
}

struct Careless : Component {
  void OnTick() override { gone->SetName("never"); }
  // The test doesn't set it, so each tick goes through an empty reference.
  Ref<Node> gone;
};

TEST(Node, AnEmptyReferenceLogsItsCallerAndTheStepGoesOn) {
  std::string trace;
  const auto token = Log::OnMessage().Add(Unowned, [&](const LogEntry& entry) { trace = entry.trace; });
  Node::Create("careless")->Add<Careless>();
  Node::Create("next")->Add<Probe>();
  Step(2);
  Log::OnMessage().Remove(token);

  // One error a step: the tick that fails is cut short, and next still ticks in both steps. The
  // trace names the calling function and file rather than the reference's own.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty reference"), HasSubstr("empty reference")));
  EXPECT_THAT(trace, HasSubstr("Careless::OnTick"));
  EXPECT_THAT(trace, HasSubstr("NodeTest.cpp"));
  EXPECT_EQ(std::ranges::count(TakeHooks(), "next.tick"), 2);
}

TEST(Node, FindsComponentsByClassOrInterface) {
  const auto root = Node::Create("root");
  const auto off = root->AddChild("off"), deep = root->AddChild("on")->AddChild("deep");
  const auto hidden = off->Add<Ball>(), shown = deep->Add<Ball>();
  off->SetActive(false);

  EXPECT_EQ(root->GetInChildren<IRound>(), shown);
  // Off is the first child, so its ball wins once inactive nodes count.
  EXPECT_EQ(root->GetInChildren<IRound>(IncludeInactive::Yes), hidden);
  EXPECT_EQ(deep->AddChild("leaf")->GetInParent<IRound>()->Corners(), 0);
  EXPECT_EQ(NodeOf(Scenes::FindFirst<IRound>()), deep);
  EXPECT_EQ(root->Find("on/deep"), deep);
  EXPECT_EQ(Scenes::FindNode("on/deep"), deep);
  // Get looks at the node alone, and a path must match whole names: n/deep is only the tail of
  // on/deep.
  EXPECT_FALSE(root->Get<Ball>() || Scenes::FindNode("off") || Scenes::FindNode("n/deep"));
}

TEST(Node, ReparentingKeepsThePoseThatWasAskedFor) {
  const auto parent = Node::Create("parent"), node = Node::Create("node");
  parent->SetPositionAndRotation({1, 2, 3}, Euler(0, 90, 0));
  parent->SetLocalScale(One * 2);
  node->SetPosition({1, 2, 5});

  // In the world the node lies 2 along z from its parent. Undoing the quarter turn makes that 2 to
  // the left, and the parent's scale of 2 makes it 1.
  node->SetParent(parent);
  EXPECT_TRUE(Near(node->LocalPosition(), Left));
  EXPECT_TRUE(Near(node->WorldScale(), One));
  EXPECT_TRUE(NearRotation(node->Rotation(), Identity));
  parent->Translate(Up);
  EXPECT_TRUE(Near(node->Position(), {1, 3, 5}));

  // Nothing can reach One below a parent scaled to zero, so the local position is expected to
  // become zero. Leaving with the local pose kept brings it into the world.
  parent->SetLocalScale(Zero);
  node->SetPosition(One);
  node->SetParent(nullptr, Keep::LocalPose);
  EXPECT_TRUE(Near(node->Position(), Zero));

  node->SetParent(node->AddChild("inside"));
  node->SetPosition({Infinity, 0, 0});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inside it"), HasSubstr("not finite")));
}

TEST(Template, BuildsAfreshAndLendsAPrototypeThatNeverWakes) {
  const Template<Probe> probes("thing", [](Ref<Node> root) { root->Add<Probe>(); });
  // The prototype is made once and stays out of searches, even of inactive nodes. It leaves no
  // hooks either, as the only ones below come from the instance.
  EXPECT_EQ(probes.Prototype(), probes.Prototype());
  EXPECT_THAT(Scenes::FindAll<Probe>(IncludeInactive::Yes), IsEmpty());

  const auto instance = probes.Instantiate({1, 2, 3});
  EXPECT_THAT(TakeHooks(), ElementsAre("thing.create", "thing.enable"));
  EXPECT_TRUE(Near(instance->Position(), {1, 2, 3}));
  EXPECT_TRUE(instance->GetNode()->Source() == probes);
  EXPECT_THROW(Template<Probe>().Instantiate(), Error);
}

void RegisterProbeScene(const std::string& name, bool transient = false) {
  Scenes::Register({name, [=](Ref<Node> stage) { stage->AddChild(name)->Add<Probe>(); }, -1, transient});
}

TEST(Scenes, ASingleLoadDestroysTheOldBeforeTheNewAndSparesThePersistent) {
  RegisterProbeScene("a");
  RegisterProbeScene("b");
  const auto keeper = Node::Create("keeper"), stray = Node::Create("stray");
  keeper->MakePersistent();
  // The loads queue up: a lives through a whole frame before b replaces it, and the unknown name
  // fails without disturbing b.
  const auto first = Scenes::Load("a"), second = Scenes::Load("b"), unknown = Scenes::Load("nowhere");
  Step(3);

  EXPECT_THAT(TakeHooks(), ElementsAre("a.create", "a.enable", "a.start", "a.tick", "a.disable", "a.destroy",
                                       "b.create", "b.enable", "b.start", "b.tick", "b.tick"));
  EXPECT_TRUE(keeper && !stray && !first->scene);
  EXPECT_EQ(second->scene, Scenes::Active());
  EXPECT_EQ(unknown->GetStatus(), AsyncOperation::Status::Failed);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere")));
}

TEST(Scenes, WhatASceneMakesOutlivesTheLoadingScene) {
  Ref<Node> made;
  RegisterProbeScene("loading", true);
  Scenes::Register({"target", [&](Ref<Node> stage) {
                      // Runs while target is being loaded beside loading, so the new node must
                      // land in target and not in the scene that is about to go.
                      stage->AddChild("maker")->Add<Probe>()->actions["create"] = [&] { made = Node::Create("made"); };
                    }});
  Scenes::Load("loading");
  Scenes::Load("target", LoadMode::Additive);
  Step(2);
  const auto loading = Scenes::Find("loading");
  loading->Roots().at(0)->Get<Probe>()->actions["tick"] = [=] { Scenes::Unload(loading); };
  Step(3);

  EXPECT_FALSE(loading);
  EXPECT_EQ(made->GetScene(), Scenes::Find("target"));
}

}  // namespace
}  // namespace Testing
