#include "engine/physics/Physics.h"

#include "engine/physics/Contacts.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

constexpr Vec3 BrickSize{1.6f, 0.48f, 0.8f}, PlateSize{0.8f, 0.16f, 0.4f};

template <class T>
Ref<T> Make(Vec3 position, std::string name = "Shape") {
  const auto node = Node::Create(std::move(name));
  node->SetPosition(position);
  return node->Add<T>();
}

Ref<BoxCollider> MakeBox(Vec3 position, Vec3 size = One, std::string name = "Box") {
  const auto box = Make<BoxCollider>(position, std::move(name));
  box->size = size;
  return box;
}

Ref<BoxCollider> MakeFloor() { return MakeBox(Down / 2, {60, 1, 60}, "Floor"); }

Ref<MeshCollider> MakeSheet(float half) {
  const auto sheet = Make<MeshCollider>(Zero);
  sheet->SetMesh({{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}}, {0, 1, 2, 0, 2, 3});
  return sheet;
}

// Like a toy brick: the pivot is underneath, and the collider has a node of its own.
Ref<Node> MakeBrick(Vec3 position, Vec3 size = BrickSize) {
  const auto brick = Node::Create("Brick");
  brick->SetPosition(position);
  brick->AddChild("Body", Up * size.y / 2)->Add<BoxCollider>()->size = size;
  return brick;
}

bool Settles(const std::vector<Ref<RigidBody>>& bodies, float seconds = 5) {
  Step();
  return StepUntil([&] { return std::ranges::all_of(bodies, [](auto body) { return body->IsSleeping(); }); }, seconds);
}

class Listener : public Component, public ITriggerListener, public ICollisionListener {
 public:
  Strings Take() { return std::exchange(heard, {}); }

  void OnTriggerEnter(Ref<Collider> other) override {
    heard.push_back("enter " + other->Name());
    if (destroysVisitors) DestroyNow(other->GetNode());
  }
  void OnTriggerStay(Ref<Collider> other) override { heard.push_back("stay " + other->Name()); }
  void OnTriggerExit(Ref<Collider> other) override { heard.push_back("exit " + other->Name()); }
  void OnCollisionEnter(const Collision& collision) override {
    heard.push_back("hit " + collision.other->Name());
    impact = collision;
  }
  void OnCollisionExit(const Collision& collision) override { heard.push_back("left " + collision.other->Name()); }

  bool destroysVisitors = false;
  Collision impact;

 private:
  Strings heard;
};

TEST(Physics, EveryShapeAnswersRaysAndClosestPoints) {
  const auto capsule = Make<CapsuleCollider>(Zero);
  capsule->axis = CapsuleCollider::Axis::X;
  const auto hull = Make<MeshCollider>(Zero);
  hull->convex = true;
  hull->SetMesh({{-1, 0.5f, -1}, {1, 0.5f, -1}, {0, 0.5f, 1}, Down}, {0, 1, 2, 0, 1, 3});
  const auto sheet = MakeSheet(1);
  sheet->GetNode()->SetPosition(Up / 2);

  for (Ref<Collider> shape :
       std::vector<Ref<Collider>>{MakeBox(Zero), Make<SphereCollider>(Zero), capsule, hull, sheet}) {
    SCOPED_TRACE(shape.Id().serial);
    const auto hit = shape->Raycast({Up * 3, Down});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(Near(hit->point, Up / 2));
    EXPECT_TRUE(Near(hit->normal, Up));
    EXPECT_FALSE(shape->Raycast({Up * 3, Down}, 2.4f));
    EXPECT_FALSE(shape->Raycast({Up * 3, Up}));
    EXPECT_FALSE(shape->Raycast({{0, 3, 1.2f}, Down}));
    EXPECT_FALSE(shape->Raycast({Up * 0.4f, Down})) << "starts inside";
    EXPECT_TRUE(Near(shape->ClosestPoint(Up * 3), Up / 2));
    EXPECT_TRUE(Near(shape->ClosestPoint(Zero), shape == sheet ? Up / 2 : Zero));
  }
  EXPECT_TRUE(Near(capsule->Raycast({Right * 5, Left})->point, Right));
  EXPECT_EQ(Physics::OverlapSphere(Up, 0.55f).size(), 5u);
  EXPECT_EQ(Physics::OverlapBox(Up, One * 0.55f).size(), 5u);
  EXPECT_THAT(Physics::OverlapBox(Up, One * 0.45f), IsEmpty());
  EXPECT_THAT(Physics::OverlapSphere({0.8f, 0, 0}, 0.1f), ElementsAre(capsule));
}

TEST(Physics, QueriesSeeChangesAtOnceAndPreferTheOlder) {
  const auto older = MakeBox(Forward * 9), newer = MakeBox(Forward * 5);
  const auto first = [] {
    const auto hit = Physics::Linecast(Zero, Forward * 10);
    return hit ? hit->collider : nullptr;
  };
  EXPECT_EQ(first(), newer);
  older->GetNode()->SetPosition(Forward * 5);
  EXPECT_EQ(first(), older);
  older->GetNode()->SetLayer(Layers::IgnoreRaycast);
  EXPECT_EQ(first(), newer);
  newer->GetNode()->SetActive(false);
  EXPECT_FALSE(first());
  newer->GetNode()->SetPosition({2, 0, 5});
  newer->GetNode()->SetActive(true);
  EXPECT_FALSE(first());
  newer->SetSize({5, 1, 1});
  EXPECT_EQ(first(), newer);
  DestroyNow(newer);
  EXPECT_FALSE(first());
}

// A heap, as a finger looks through it from each peg towards the eye: the first hit is always the nearest of all the
// hits, and of two as near the older, with triggers and layers as the mask has them, and from inside a box too.
TEST(Physics, TheFirstHitIsTheNearestOfAllHitsInAHeap) {
  RandomGenerator random(7);
  for (int i = 0; i < 300; ++i) {
    const Vec3 at{random.Range(-4, 4), random.Range(0, 3), random.Range(-2, 2)};
    const auto box = MakeBox(at, i % 3 ? BrickSize : Vec3{BrickSize.z, BrickSize.y, BrickSize.x});
    box->GetNode()->SetRotation(Euler(0, random.Range(0, 90), random.Range(-30, 30)));
    box->isTrigger = i % 17 == 0;
    if (i % 5 == 0) box->GetNode()->SetLayer(Layers::IgnoreRaycast);
  }
  MakeBox(Forward * 3, BrickSize, "Twin");
  MakeBox(Forward * 3, BrickSize, "Twin");
  int hits = 0;
  for (int i = 0; i < 400; ++i) {
    const Ray ray{{random.Range(-5, 5), random.Range(-1, 4), random.Range(-3, 3)}, random.OnUnitSphere()};
    const float reach = i % 4 ? 100 : 2;
    for (const LayerMask mask : {Physics::DefaultMask, ~LayerMask{0}}) {
      const auto all = Physics::RaycastAll(ray, reach, mask);
      const auto first = Physics::Raycast(ray, reach, mask);
      ASSERT_EQ(first.has_value(), !all.empty()) << i;
      if (!first) continue;
      ++hits;
      EXPECT_EQ(first->collider, all.front().collider) << i;
      EXPECT_EQ(first->distance, all.front().distance) << i;
    }
  }
  EXPECT_GT(hits, 200);
}

// A jet of water meets a bubble, a trigger on its own layer, before the car behind it; a reach test finds furniture.
TEST(Physics, MasksChooseWhatCastsAndOverlapsMeetTriggersIncluded) {
  constexpr int Water = 8, Furniture = 9;
  const auto bubble = Make<SphereCollider>(Forward * 4, "Bubble");
  bubble->isTrigger = true;
  bubble->GetNode()->SetLayer(Water);
  const auto car = MakeBox(Forward * 6, {4, 4, 1}, "Car");
  car->GetNode()->SetLayer(Furniture);
  MakeBox(Forward * 2, One * 0.5f, "Unlayered");

  const auto first = [](LayerMask mask) {
    const auto hit = Physics::Raycast({Up * 0.1f, Forward}, 20, mask);
    return hit ? hit->node->Name() : "";
  };
  EXPECT_EQ(first(Layers::Bit(Water) | Layers::Bit(Furniture)), "Bubble");
  EXPECT_EQ(first(Layers::Bit(Furniture)), "Car");
  EXPECT_EQ(first(Physics::DefaultMask), "Unlayered");
  EXPECT_FALSE(Physics::Linecast(Zero, Forward * 5, Layers::Bit(Furniture)));
  EXPECT_THAT(Physics::OverlapSphere(Forward * 4, 1.6f, Layers::Bit(Furniture)), ElementsAre(car));
  EXPECT_THAT(Physics::OverlapSphere(Forward * 4, 1.6f, ~Layers::Bit(Furniture)), ElementsAre(bubble));
}

// As a jigsaw group looks for its neighbours when it is let go: the box around a piece and its contact triggers, asked
// for in the step in which the group was dragged there, finds the triggers too, where they are now.
TEST(Physics, ABoxOverlapFindsTriggersWhereTheyWereMovedThisStep) {
  const auto makeGroup = [](Vec3 position, const std::string& name) {
    const auto group = Node::Create(name);
    group->SetPosition(position);
    const auto piece = group->AddChild(name + " piece");
    piece->Add<BoxCollider>()->size = {1, 1, 0.2f};
    for (const Vec3& side : {Up, Down, Right, Left}) {
      const auto contact = piece->AddChild(name + " contact", side / 2)->Add<SphereCollider>();
      contact->radius = 0.1f;
      contact->isTrigger = true;
    }
    return group;
  };
  const auto still = makeGroup(Zero, "Still"), moved = makeGroup(Right * 10, "Moved");
  Step();
  const auto aroundStill = [&] {
    Bounds around = still->Child(0)->Get<Collider>()->WorldBounds();
    for (const auto& collider : still->GetAllInChildren<Collider>()) around.Encapsulate(collider->WorldBounds());
    Strings names;
    for (const auto& collider : Physics::OverlapBox(around.Center(), around.Extents())) {
      if (!collider->GetNode()->IsWithin(still)) names.push_back(collider->Name());
    }
    return names;
  };
  EXPECT_THAT(aroundStill(), IsEmpty());

  moved->SetPosition(Right * 1.05f);
  const auto contactOfMoved = moved->Child(0)->Child(3)->Get<SphereCollider>();
  EXPECT_TRUE(Near(contactOfMoved->WorldBounds().Center(), Right * 0.55f));
  EXPECT_THAT(aroundStill(), ElementsAre("Moved piece", "Moved contact")) << "its left contact reaches the still one";
  moved->SetPosition(Right * 10);
  EXPECT_THAT(aroundStill(), IsEmpty());

  // A long box by a diamond's edge meets it only when it is not turned along that edge.
  const auto diamond = MakeBox(Right * 20, One, "Diamond");
  const Quat alongEdge = FromToRotation(Right, Normalized(Vec3(1, 1, 0)));
  diamond->GetNode()->SetRotation(alongEdge);
  const Vec3 byTheEdge{20.55f, 0.55f, 0}, half{0.1f, 0.4f, 0.1f};
  EXPECT_THAT(Physics::OverlapBox(byTheEdge, half), ElementsAre(diamond));
  EXPECT_THAT(Physics::OverlapBox(byTheEdge, half, alongEdge), IsEmpty());
}

// Bounds in the world follow the centre, the turn and the scale of the node and of those above it, also while the
// collider is switched off; round shapes stay round.
TEST(Physics, WorldBoundsFollowShapeNodeAndParents) {
  const auto parent = Node::Create("Parent");
  parent->SetPosition(Right * 10);
  parent->SetLocalScale(One * 2);
  const auto child = parent->AddChild("Child", Zero, Euler(0, 90, 0));
  child->SetLocalScale({1, 2, 1});
  const auto box = child->Add<BoxCollider>();
  box->size = {2, 1, 1};
  box->center = Right;
  const auto sphere = Make<SphereCollider>(Zero);
  sphere->center = Up;
  sphere->GetNode()->SetLocalScale({1, 3, 1});
  const auto capsule = Make<CapsuleCollider>(Forward);
  capsule->axis = CapsuleCollider::Axis::X;
  capsule->radius = 0.25f;
  const auto flat = MakeBox(Zero, {1, 1, 0});

  const std::vector<std::tuple<Ref<Collider>, Vec3, Vec3>> cases{
      {box, {9, -2, -4}, {11, 2, 0}},
      {sphere, {-1.5f, 1.5f, -1.5f}, {1.5f, 4.5f, 1.5f}},
      {capsule, {-1, -0.25f, 0.75f}, {1, 0.25f, 1.25f}},
      {flat, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
  };
  for (const auto& [collider, min, max] : cases) {
    SCOPED_TRACE(collider->Name());
    EXPECT_TRUE(Near(collider->WorldBounds().min, min, 1e-3f));
    EXPECT_TRUE(Near(collider->WorldBounds().max, max, 1e-3f));
  }
  box->SetEnabled(false);
  parent->SetPosition(Zero);
  EXPECT_TRUE(Near(box->WorldBounds().min, {-1, -2, -4}));
  EXPECT_THAT(Physics::OverlapBox(Zero, {0.5f, 0.5f, 0.5f}), ElementsAre(flat));
}

TEST(Physics, ShapesFollowMirroredAndCollapsedScales) {
  const auto parent = Node::Create("Parent");
  const auto box = parent->AddChild("Stick", Zero, Euler(0, 45, 0))->Add<BoxCollider>();
  box->center = Forward * 2;
  box->size = {0.2f, 0.2f, 4};
  parent->SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(Physics::Raycast({{-2.5f, 5, 2.5f}, Down}));
  EXPECT_FALSE(Physics::Raycast({{2.5f, 5, 2.5f}, Down}));

  const auto body = parent->Add<RigidBody>();
  parent->AddChild("Sheet")->Add<MeshCollider>()->SetMesh({Zero, Right, Forward}, {0, 1, 2});
  parent->SetLocalScale(Zero);
  Step(5);
  EXPECT_TRUE(Near(box->WorldBounds().Size(), Zero));
  EXPECT_LT(body->Velocity().y, 0);
}

TEST(Physics, TouchingIsNotPenetrating) {
  const auto brick = MakeBox({31.2f, 0.24f, -17.6f}, BrickSize), trial = MakeBox(Zero, BrickSize);
  const auto tryAt = [&](Vec3 offset, float yaw = 0) {
    return Physics::Penetration(trial, {brick->Position() + offset, Euler(0, yaw, 0)}, brick);
  };
  EXPECT_FALSE(tryAt(Up * 0.48f));
  EXPECT_FALSE(tryAt(Right * 1.2f, 90));
  EXPECT_TRUE(tryAt({1.595f, 0.475f, 0.795f})) << "corner in corner";
  const auto overlap = tryAt(Left * 1.1f, 90);
  ASSERT_TRUE(overlap);
  EXPECT_TRUE(Near(overlap->direction * overlap->depth, Left * 0.1f));

  const auto ball = Make<SphereCollider>(Zero);
  EXPECT_FALSE(Physics::Penetration(ball, {Up * 0.74f}, trial, {}));
  EXPECT_NEAR(Physics::Penetration(ball, {Up * 0.64f}, trial, {}).value().depth, 0.1f, 1e-3f);
  brick->SetEnabled(false);
  EXPECT_FALSE(tryAt(Zero));
}

TEST(Physics, StackedBoxesFallSettleAndSleepUntilTheirSupportGoes) {
  MakeFloor();
  std::vector<Ref<RigidBody>> stack;
  for (int i = 0; i < 6; ++i) stack.push_back(MakeBrick(Up * (0.3f + 0.6f * i))->Add<RigidBody>());
  ASSERT_TRUE(Settles(stack, 3));
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Near(stack[i]->Position(), Up * (BrickSize.y * i), 0.03f)) << i;

  DestroyNow(stack.front()->GetNode());
  stack.erase(stack.begin());
  ASSERT_TRUE(Settles(stack));
  EXPECT_NEAR(stack.back()->Position().y, BrickSize.y * 4, 0.03f);
}

// Together, and each alone, with nothing else fast in the world: a plate that skids on a sheet after landing hard used
// to slip through it, unless another plate in flight kept every step cut short.
TEST(Physics, HurledPlatesNeverPassThroughAThinFloor) {
  for (bool sheet : {true, false}) {
    const auto floor = sheet ? MakeSheet(200)->GetNode() : MakeBox(Down * 0.01f, {400, 0.02f, 400})->GetNode();
    for (int alone = -1; alone < 12; ++alone) {
      std::vector<Ref<RigidBody>> plates;
      for (int i = 0; i < 12; ++i) {
        if (alone >= 0 && i != alone) continue;
        plates.push_back(MakeBrick({i * 5.f, 3 + i * 0.37f, 0}, PlateSize)->Add<RigidBody>());
        plates.back()->GetNode()->SetEulerAngles({i * 25.f, i * 40.f, i * 65.f});
        plates.back()->SetVelocity(Down * (i * 12));
      }
      EXPECT_TRUE(Settles(plates, 8)) << sheet << alone;
      for (auto plate : plates) {
        EXPECT_NEAR(plate->GetInChildren<Collider>()->WorldBounds().min.y, 0, 0.02f) << sheet << alone;
        DestroyNow(plate->GetNode());
      }
    }
    DestroyNow(floor);
  }
}

TEST(Physics, ABodyIsMadeOfWhateverHangsBelowIt) {
  MakeFloor();
  const auto top = MakeBrick(Up * 3), under = MakeBrick(Up * (3 - BrickSize.y));
  const auto body = top->Add<RigidBody>();
  Step(3);
  under->SetPosition(top->Position() + Down * BrickSize.y);
  under->SetParent(top);
  ASSERT_TRUE(Settles({body}));
  EXPECT_NEAR(top->Position().y, BrickSize.y, 0.01f);

  under->SetParent(nullptr);
  ASSERT_TRUE(Settles({body}));
  EXPECT_NEAR(top->Position().y, BrickSize.y, 0.01f) << "now it lies on the other";
  under->Translate(Right * 5);
  ASSERT_TRUE(Settles({body}));
  EXPECT_NEAR(top->Position().y, 0, 0.01f);
}

// Bullet is given the shape of a body of one part without a compound around it: it must still lie as it is turned.
TEST(Physics, ABodyOfOneTurnedShapeLandsAsItIsTurned) {
  MakeFloor();
  const auto upright = Node::Create("Upright");
  upright->SetPosition(Up * 2);
  upright->AddChild("Body", Up, Euler(0, 0, 90))->Add<BoxCollider>()->size = BrickSize;
  const auto lying = Make<CapsuleCollider>(Up * 2 + Right * 3);
  lying->axis = CapsuleCollider::Axis::X;
  lying->radius = 0.25f;
  ASSERT_TRUE(Settles({upright->Add<RigidBody>(), lying->GetNode()->Add<RigidBody>()}));
  for (Ref<Collider> shape : {upright->GetInChildren<Collider>(), Ref<Collider>(lying)}) {
    EXPECT_NEAR(shape->WorldBounds().min.y, 0, 0.02f) << shape->Name();
  }
}

// A brick dropped between two walls nearer than its length is pushed out of both, which it cannot be, and the solver
// shoves it to and fro for good. It sleeps where it is.
TEST(Physics, ABodyJammedInFixedShapesSleeps) {
  MakeFloor();
  for (Vec3 side : {Left, Right}) MakeBox(side * 1.1f + Up, {1, 2, 3}, "Wall");
  const auto jammed = MakeBrick(Zero)->Add<RigidBody>();
  Step(120);
  int awake = 0;
  for (int step = 0; step < 60; ++step) {
    Step();
    awake += !jammed->IsSleeping();
  }
  EXPECT_EQ(awake, 0) << "steps awake";
}

TEST(Physics, ScriptsCanMoveFreezeAndReplaceBodies) {
  MakeFloor();
  const auto brick = MakeBrick(Zero);
  auto body = brick->Add<RigidBody>();
  ASSERT_TRUE(Settles({body}));
  brick->SetPosition({4, 2, 0});
  ASSERT_TRUE(Settles({body}));
  EXPECT_TRUE(Near(brick->Position(), {4, 0, 0}, 0.02f));

  body->SetKinematic(true);
  brick->SetPosition(Up * 20);
  Step(10);
  EXPECT_TRUE(Near(brick->Position(), Up * 20));
  body->SetKinematic(false);
  body->SetLocks({.moveZ = true});
  body->AddImpulse({3, 0, 3});
  Step(60);
  EXPECT_TRUE(Near(brick->Position(), {3, 15.1f, 0}, 0.15f));

  Destroy(body);
  body = brick->Add<RigidBody>();
  ASSERT_TRUE(Settles({body}));
  EXPECT_NEAR(brick->Position().y, 0, 0.01f);
  DestroyNow(body);
  brick->SetPosition(Up);
  Step(10);
  EXPECT_TRUE(Near(brick->Position(), Up));
}

TEST(Physics, AHeapThatScriptsMeddleWithStillSettles) {
  Random::Seed(1);
  MakeFloor();
  const auto somewhere = [] { return Vec3{Random::Range(-2, 2), Random::Range(2, 9), Random::Range(-2, 2)}; };
  std::vector<Ref<Node>> bricks;
  for (int i = 0; i < 30; ++i) bricks.push_back(MakeBrick(somewhere(), i % 3 ? BrickSize : PlateSize));
  for (int step = 0; step < 300; ++step) {
    const auto brick = bricks[Random::RangeInt(0, 30)], other = bricks[Random::RangeInt(0, 30)];
    if (step % 7 == 0) DestroyNow(brick->Get<RigidBody>());
    if (step % 7 == 1 && !other->IsWithin(brick)) brick->SetParent(other);
    if (step % 7 == 2) brick->SetActive(!brick->IsActiveSelf());
    if (step % 7 == 3) brick->SetPosition(somewhere());
    if (step % 7 > 3) brick->GetOrAdd<RigidBody>()->SetKinematic(step % 5 == 0);
    brick->GetOrAdd<Listener>();
    Step();
  }
  std::vector<Ref<RigidBody>> bodies;
  for (auto brick : bricks) {
    brick->SetParent(nullptr);
    brick->SetActive(true);
    brick->SetPosition(somewhere());
    bodies.push_back(brick->GetOrAdd<RigidBody>());
    bodies.back()->SetKinematic(false);
  }
  EXPECT_TRUE(Settles(bodies, 10));
  for (auto brick : bricks) {
    EXPECT_GT(brick->GetInChildren<Collider>()->WorldBounds().min.y, -0.02f);
    EXPECT_LT(Magnitude(brick->Position()), 12);
  }
}

// A figure's hand sways beside the brick, turned so that its bounds overlap the brick's though it never comes near.
TEST(Physics, ScriptedMovesWakeOnlyTheBodiesTheyReach) {
  MakeFloor();
  const auto shelf = MakeBox(Up * 0.5f, {4, 1, 4}, "Shelf");
  const auto body = MakeBrick(Up)->Add<RigidBody>();
  const auto hand = MakeBox({1.4f, 1.24f, 1}, One, "Hand")->GetNode();
  hand->SetRotation(Euler(0, 45, 0));
  ASSERT_TRUE(Settles({body}));
  ASSERT_TRUE(hand->Get<Collider>()->WorldBounds().Intersects(body->GetInChildren<Collider>()->WorldBounds()));
  for (int step = 0; step < 60; ++step) {
    hand->SetPosition({1.4f, 1.24f + 0.01f * (step % 2), 1});
    Step();
    ASSERT_TRUE(body->IsSleeping()) << step;
  }

  shelf->GetNode()->Translate(Down * 0.3f);
  Step();
  EXPECT_FALSE(body->IsSleeping());
  ASSERT_TRUE(Settles({body}));
  EXPECT_NEAR(body->Position().y, 0.7f, 0.03f);
}

// A hand sways into the brick's side and back, and a box bobs beside it: each pushes the brick away once, or not at
// all, and then leaves it asleep.
TEST(Physics, ThingsThatSwayAgainstABodyLetItSleep) {
  MakeFloor();
  const auto body = MakeBrick(Zero)->Add<RigidBody>();
  const auto hand = MakeBox({1.25f, 0.24f, 0}, {0.4f, 0.3f, 0.3f}, "Hand")->GetNode();
  const auto bobber = MakeBox({0, 0.24f, 0.9f}, One, "Bobber")->GetNode();
  ASSERT_TRUE(Settles({body}));
  const float pushedTo = 1.25f - 0.2f - 0.08f;  // the hand's deepest, 0.08 into the brick's end
  const auto sway = [&](int step) {
    hand->SetPosition({pushedTo + 0.2f + 0.08f * std::cos(step * 0.1f), 0.24f, 0});
    bobber->SetPosition({0, 0.24f + 0.3f * std::sin(step * 0.13f), 0.9f});
  };
  int awake = 0;
  for (int step = 0; step < 600; ++step) {
    sway(step);
    Step();
    if (step >= 300) awake += !body->IsSleeping();
  }
  EXPECT_EQ(awake, 0) << "steps awake in the last five seconds";
  EXPECT_LT(body->GetInChildren<Collider>()->WorldBounds().max.x, pushedTo + 0.01f) << "pushed out of the way";
}

// The platform goes up and down, then creeps down slowly, then slides away from under the brick. It shoves the brick up
// without speed, so the brick sinks into it a little on the way up; on the way down it must not be left hanging.
TEST(Physics, ABrickRidesAPlatformThatAScriptMoves) {
  MakeFloor();
  const auto platform = MakeBox(Up * 2, {3, 0.2f, 3}, "Platform")->GetNode();
  const auto brick = MakeBrick(Up * 2.1f);
  const auto body = brick->Add<RigidBody>();
  ASSERT_TRUE(Settles({body}));
  float above = 0, below = 0;
  const auto ride = [&](auto move, int steps) {
    for (int step = 0; step < steps; ++step) {
      move(step);
      Step();
      const float gap = brick->Position().y - platform->Get<Collider>()->WorldBounds().max.y;
      above = std::max(above, gap);
      below = std::max(below, -gap);
    }
  };
  ride([&](int step) { platform->SetPosition(Up * (2 + 0.5f * std::sin(step * 0.02f))); }, 600);
  EXPECT_LT(above, 0.02f);
  EXPECT_LT(below, 0.05f);
  above = 0;
  ride([&](int) { platform->Translate(Down * 0.0005f); }, 300);
  EXPECT_LT(above, 0.005f) << "so slow a platform still lets it down";

  ride([&](int) { platform->Translate(Right * 0.02f); }, 200);
  ASSERT_TRUE(Settles({body}));
  EXPECT_NEAR(brick->GetInChildren<Collider>()->WorldBounds().min.y, 0, 0.02f) << "fell off onto the floor";
}

// A row of bricks lies end to end, and a brick lies across the first of them and a box that bobs: the rider rocks on
// the row, and what it does not move sleeps on. Once the box is still, all of them sleep.
TEST(Physics, ABodyKeptMovingWakesOnlyWhatItMoves) {
  MakeFloor();
  std::vector<Ref<RigidBody>> bodies;
  for (int i = 0; i < 6; ++i) bodies.push_back(MakeBrick(Right * (BrickSize.x + 0.005f) * i)->Add<RigidBody>());
  const Vec3 box{-BrickSize.x, BrickSize.y / 2, 0};
  const auto bobber = MakeBox(box, BrickSize, "Bobber")->GetNode();
  const auto rider = MakeBrick({-BrickSize.x / 2, BrickSize.y, 0});
  bodies.push_back(rider->Add<RigidBody>());
  ASSERT_TRUE(Settles(bodies));
  int awake = 0;
  float lowest = Infinity, highest = -Infinity;
  for (int step = 0; step < 600; ++step) {
    bobber->SetPosition(box + Up * 0.1f * std::sin(step * 0.05f));
    Step();
    for (int far = 2; far < 6; ++far) awake += !bodies[far]->IsSleeping();
    lowest = std::min(lowest, rider->Position().y);
    highest = std::max(highest, rider->Position().y);
  }
  EXPECT_EQ(awake, 0) << "steps awake, of the bricks further along";
  EXPECT_GT(highest - lowest, 0.05f) << "it rocks on the box";
  EXPECT_TRUE(Settles(bodies));
}

// A stack that sleeps on a platform, which then goes down slowly: the brick below is let down, and those above it
// follow it, though nothing that moves touches them but the brick below.
TEST(Physics, AStackGoesDownWithASinkingPlatform) {
  MakeFloor();
  const auto platform = MakeBox(Up * 2, {3, 0.2f, 3}, "Platform")->GetNode();
  std::vector<Ref<RigidBody>> stack;
  for (int i = 0; i < 3; ++i) stack.push_back(MakeBrick(Up * (2.1f + BrickSize.y * i))->Add<RigidBody>());
  ASSERT_TRUE(Settles(stack));
  float gap = 0;
  for (int step = 0; step < 300; ++step) {
    platform->Translate(Down * 0.002f);
    Step();
    for (int i = 1; i < 3; ++i) gap = std::max(gap, stack[i]->Position().y - stack[i - 1]->Position().y - BrickSize.y);
  }
  EXPECT_LT(gap, 0.02f) << "left hanging";
  EXPECT_NEAR(stack.back()->Position().y, 2.1f - 0.6f + BrickSize.y * 2, 0.03f);
}

// A brick that goes down, and no further, takes those on it along and leaves the one beside it, on a shelf of its own,
// asleep: in a heap, the bricks woken one by one and let down a little each woke all their neighbours, for good.
TEST(Physics, ABrickLetDownWakesWhatRestsOnItButNotWhatStandsBeside) {
  MakeFloor();
  const auto platform = MakeBox(Up * 1.9f, {BrickSize.x, 0.2f, 3}, "Platform")->GetNode();
  MakeBox({BrickSize.x + 0.005f, 1.9f, 0}, {BrickSize.x, 0.2f, 3}, "Shelf");
  const auto low = MakeBrick(Up * 2)->Add<RigidBody>(), top = MakeBrick(Up * (2 + BrickSize.y))->Add<RigidBody>(),
             beside = MakeBrick({BrickSize.x + 0.005f, 2, 0})->Add<RigidBody>();
  ASSERT_TRUE(Settles({low, top, beside}));
  int awake = 0;
  float gap = 0;
  for (int step = 0; step < 36; ++step) {
    platform->Translate(Down * 0.0005f);
    Step();
    awake += !beside->IsSleeping();
    gap = std::max(gap, top->Position().y - low->Position().y - BrickSize.y);
  }
  EXPECT_EQ(awake, 0) << "steps awake, of the brick beside";
  EXPECT_LT(gap, 0.01f) << "left hanging";
  EXPECT_LT(low->Position().y, 2 - 0.015f) << "went down with the platform";
}

// A brick thrown at the top of a stack that sleeps knocks it off: the stack does not stand like a wall for one step.
TEST(Physics, ABodyThrownAtARestingStackKnocksItOver) {
  MakeFloor();
  std::vector<Ref<RigidBody>> stack;
  for (int i = 0; i < 3; ++i) stack.push_back(MakeBrick(Up * BrickSize.y * i)->Add<RigidBody>());
  ASSERT_TRUE(Settles(stack));
  const auto thrown = MakeBrick({-BrickSize.x - 0.3f, BrickSize.y * 2, 0})->Add<RigidBody>();
  thrown->SetVelocity(Right * 10);
  Step(30);
  EXPECT_GT(stack.back()->Position().x, 0.5f);
  EXPECT_LT(thrown->Position().x, stack.back()->Position().x - BrickSize.x / 2) << "it stays behind";
}

// A hand presses a brick down onto a small toy until the toy is squeezed into the floor, waits there, and is lifted.
TEST(Physics, WhatAHandSqueezedComesBackOutWhenItLetsGo) {
  MakeFloor();
  const Vec3 toySize{0.3f, 0.3f, 0.3f};
  const auto toy = MakeBrick(Zero, toySize)->Add<RigidBody>();
  const auto brick = MakeBrick(Up * toySize.y)->Add<RigidBody>();
  ASSERT_TRUE(Settles({toy, brick}));
  const auto hand = MakeBox(Up * (toySize.y + BrickSize.y + 0.5f), One, "Hand")->GetNode();
  for (int step = 0; step < 30; ++step) {
    hand->Translate(Down * 0.005f);
    Step();
  }
  Step(120);
  ASSERT_LT(toy->GetInChildren<Collider>()->WorldBounds().min.y, -0.05f) << "squeezed into the floor";
  hand->SetPosition(Up * 5);
  ASSERT_TRUE(Settles({toy, brick}));
  EXPECT_GT(toy->GetInChildren<Collider>()->WorldBounds().min.y, -0.02f);
}

// A post that a script walks along a thin plate pins a brick against a wall and goes on to where the brick lay.
// Shoved on, the brick would be pushed out the shortest way, through the wall and down through the floor, where the
// plate would keep it.
TEST(Physics, AShapeThatAScriptMovesPassesThroughABrickThatCannotGiveWay) {
  MakeFloor();
  MakeBox({1.7f, 1, 0}, {1, 2, 3}, "Wall");
  MakeBox({0.2f, 0.08f, 0}, {2, 0.16f, 3}, "Plate");
  const auto brick = MakeBrick({-0.3f, 0.16f, 0}, {0.8f, 0.48f, 0.8f});
  const auto body = brick->Add<RigidBody>();
  ASSERT_TRUE(Settles({body}));
  const auto post = MakeBox({-1.6f, 0.6f, 0}, {0.4f, 1.2f, 0.4f}, "Post")->GetNode();
  for (int step = 0; step < 70; ++step) {
    post->Translate(Right * 0.04f);
    Step();
  }
  ASSERT_TRUE(Settles({body}));
  const Bounds bounds = brick->GetInChildren<Collider>()->WorldBounds();
  EXPECT_NEAR(bounds.min.y, 0.16f, 0.02f) << "on the plate";
  EXPECT_LT(bounds.max.x, 1.22f) << "out of the wall";
}

// Dropped into a narrow pit, so that the bricks at the bottom bear many above them.
TEST(Physics, ADeepHeapComesToRest) {
  Random::Seed(3);
  MakeFloor();
  for (Vec3 side : {Left, Right, Forward, Backward}) {
    const Vec3 across = side.x != 0 ? Vec3{0.2f, 8, 3.4f} : Vec3{3.4f, 8, 0.2f};
    MakeBox(side * 1.6f + Up * 4, across, "Wall");
  }
  std::vector<Ref<RigidBody>> bodies;
  for (int i = 0; i < 80; ++i) {
    const auto brick = MakeBrick({Random::Range(-0.6f, 0.6f), 3 + i * 0.1f, Random::Range(-0.6f, 0.6f)});
    brick->SetRotation(Random::Rotation());
    bodies.push_back(brick->Add<RigidBody>());
    if (i % 4 == 3) Step(10);
  }
  EXPECT_TRUE(Settles(bodies, 20));
}

TEST(Physics, ContactsReachTheBodysOwnerAndIgnoredPairsPassThrough) {
  MakeFloor();
  const auto shelf = MakeBox(Up * 2, One, "Shelf");
  const auto brick = MakeBrick(Up * 3);
  const auto body = brick->Add<RigidBody>();
  const auto listener = brick->Add<Listener>();
  Physics::IgnorePair(shelf, brick->GetInChildren<Collider>());
  shelf->SetEnabled(false);
  shelf->SetEnabled(true);
  ASSERT_TRUE(Settles({body}));
  Step(5);
  EXPECT_THAT(listener->Take(), ElementsAre("hit Floor"));
  EXPECT_TRUE(Near(listener->impact.normal, Up));
  EXPECT_NEAR(listener->impact.relativeVelocity.y, 7.6f, 0.3f);
  body->SetVelocity(Up * 5);
  Step(5);
  EXPECT_THAT(listener->Take(), ElementsAre("left Floor"));

  // One that comes later hears as much.
  ASSERT_TRUE(Settles({body}));
  const auto later = brick->GetInChildren<Collider>()->GetNode()->Add<Listener>();
  body->SetVelocity(Up * 5);
  ASSERT_TRUE(Settles({body}));
  EXPECT_THAT(later->Take(), ElementsAre("left Floor", "hit Floor"));
}

TEST(Physics, TriggersFollowScriptedMoves) {
  const auto zone = MakeBox(Zero, One, "Zone");
  zone->isTrigger = true;
  const auto visitor = Make<SphereCollider>(Right * 3, "Visitor")->GetNode();
  const auto inZone = zone->GetNode()->Add<Listener>(), onVisitor = visitor->Add<Listener>();
  const auto visit = [&](Vec3 position) {
    visitor->SetPosition(position);
    Step();
  };
  visit({0.95f, 0.95f, 0});
  visit(Zero);
  Step();
  visit(Right * 3);
  EXPECT_THAT(inZone->Take(), ElementsAre("enter Visitor", "stay Visitor", "exit Visitor"));
  EXPECT_THAT(onVisitor->Take(), ElementsAre("enter Zone", "stay Zone", "exit Zone"));

  for (bool asks : {false, true}) {
    zone->exitsOnDeactivation = asks;
    visitor->SetActive(true);
    visit(Zero);
    visitor->SetActive(false);
    Step();
  }
  EXPECT_THAT(inZone->Take(), ElementsAre("enter Visitor", "enter Visitor", "exit Visitor"));

  zone->exitsOnDeactivation = false;
  inZone->destroysVisitors = true;
  MakeBrick(Up)->Add<RigidBody>();
  Step(60);
  EXPECT_THAT(inZone->Take(), ElementsAre("enter Body"));
}

// A car pooled or wrecked inside a zone must not stay in it for good: the zone hears it leave, and can still tell
// what left.
TEST(Physics, ATriggerThatAsksHearsAVisitorLeaveHoweverItGoes) {
  const auto zone = MakeBox(Zero, {4, 2, 2}, "Zone");
  zone->isTrigger = true;
  zone->exitsOnDeactivation = true;
  const auto inZone = zone->GetNode()->Add<Listener>();
  const std::vector<std::pair<const char*, std::function<void(Ref<Node>)>>> ways{
      {"switched off", [](Ref<Node> car) { car->GetInChildren<Collider>()->SetEnabled(false); }},
      {"its zone's node off", [](Ref<Node> car) { car->Child(0)->SetActive(false); }},
      {"pooled", [](Ref<Node> car) { car->SetActive(false); }},
      {"destroyed", [](Ref<Node> car) { DestroyNow(car); }},
  };
  for (const auto& [way, leave] : ways) {
    SCOPED_TRACE(way);
    const auto car = Node::Create("Car");
    car->Add<RigidBody>()->SetKinematic(true);
    car->AddChild("Bumper")->Add<BoxCollider>()->isTrigger = true;
    Step(3);
    leave(car);
    Step(2);
    EXPECT_THAT(inZone->Take(), ElementsAre("enter Bumper", "stay Bumper", "stay Bumper", "exit Bumper"));
    DestroyNow(car);
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Testing
