#include <numbers>

#include "Playpacks/00_TeaParty/Tree/TreeProps.h"
#include "Playpacks/00_TeaParty/course/ObstacleCourseActivityController.h"
#include "Playpacks/00_TeaParty/table/TeaPartyPourer.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "content/toybox/BrickKind.h"
#include "content/toybox/BrickRenderer.h"
#include "content/toybox/MergedBuild.h"
#include "devtools/screenshots/ScreenshotUtility.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/controls/UiButton.h"
#include "foundation/extensions/MiscExtensions.h"
#include "tests/journeys/TreeJourney.h"

namespace Testing {

using TeaParty::TeaPartyBYOController;

class BigTree : public TreeJourney {
 protected:
  void SetUp() override {
    TreeJourney::SetUp();
    StartBuilding();
  }

  int PromptsWithin(float seconds) {
    TakeJournal();
    app.Step(seconds);
    return static_cast<int>(std::ranges::count(TakeJournal().sounds, "sfx_emb_common_kanvo_prompt"));
  }

  // On a new brick that is on the tree.
  Brick StandZorbinOnABrick() {
    const Brick brick = Put(LeavesItem, FreeStuds());
    const Ref<BrickConnectivity> feet = Zorbin()->GetBrickConnectivity();
    app.WaitUntil([] { return Tree()->benchSeats[0]->IsOccupied(); });
    app.Drag(Zorbin(), brick->Position() + Up * 1.9f, 1.5f);
    EXPECT_TRUE(feet->IsConnectedTo(brick->GetBrickConnectivity()));
    return brick;
  }

  static Ref<Content::BrickRenderer> Look(Brick brick) { return brick->GetInChildren<Content::BrickRenderer>(); }

  // The studs of its own that a brick shows, drawn by itself or merged with others.
  static int StudsShown(Brick brick) { return CountOf(Look(brick)->ShownStuds()); }

  // The studs of its own that a brick hands over to be drawn.
  static int StudsDrawn(Brick brick) {
    struct Studs final : DrawList {
      const DrawView& View() const override { return view; }
      void AddMesh(const MeshPtr& mesh, const MaterialPtr&, const Mat4&, Color, const PropertyBlock*) override {
        count += mesh == Content::StudMesh();
      }
      void AddTriangles(std::span<const Vertex>, std::span<const std::uint32_t>, const MaterialPtr&, const TexturePtr&,
                        const PropertyBlock*) override {}
      void AddRenderer(Renderer&) override {}
      void PushClip(Vec3, Vec3) override {}
      void PopClip() override {}
      DrawView view;
      int count = 0;
    } list;
    Look(brick)->Submit(list);
    return list.count;
  }

  static void ExpectZorbinSafe() {
    EXPECT_TRUE(Zorbin()->IsTouchable());
    EXPECT_FALSE(Zorbin()->GetBrickConnectivity()->IsAttached());
    EXPECT_NEAR(Zorbin()->Position().y, 0, 0.1f);
  }
};

TEST_F(BigTree, TheLastBrickLocksTheListUntilOneIsGone) {
  const auto list = Tree()->brickDispenser;
  const auto look = Drive::Target(LeavesItem).RequireNode()->GetInChildren<KanvoBrickMaterial>();
  const Color unlocked = look->GetColor();
  while (CountOf(Tree()->AllBricks()) < TeaPartyBYOController::brickLimit - 1)
    Tree()->AddNewKanvoBrick(list->brickTemplates[1].Instantiate(Down * 50));
  EXPECT_FALSE(list->IsLocked());

  const Brick last = Put(AppleItem, OpenSky);
  EXPECT_NE(look->GetColor(), unlocked);
  app.Tap(AppleItem);
  EXPECT_EQ(Put(AppleItem, OpenSky), last);
  EXPECT_EQ(PromptsWithin(9), 0);

  FlickUp(last);
  EXPECT_EQ(look->GetColor(), unlocked);
  EXPECT_EQ(PromptsWithin(3.1f), 1);
  EXPECT_EQ(PromptsWithin(7.5f), 0);
  app.Tap(AppleItem);
  EXPECT_TRUE(list->IsLocked());
  app.Tap("Hoover");
  EXPECT_FALSE(list->IsLocked());
  EXPECT_EQ(PromptsWithin(2.5f), 0);
  app.Tap(AppleItem);
  EXPECT_TRUE(Tree()->hooverButton->IsInteractable());
  EXPECT_EQ(PromptsWithin(2.5f), 0);
}

TEST_F(BigTree, LeavesHideTheStudsTheyAreSeatedOnUntilTheyAreTakenOff) {
  const Brick lower = Put(LeavesItem, FreeStuds());
  const int bare = StudsShown(lower);
  EXPECT_EQ(bare, 8);
  const Brick upper = Put(LeavesItem, lower->Position() + Vec3{0, 1.12f, -0.8f});
  ASSERT_TRUE(upper->GetBrickConnectivity()->IsConnectedTo(lower->GetBrickConnectivity()));
  EXPECT_LT(StudsShown(lower), bare);
  EXPECT_EQ(StudsShown(upper), 8);

  FlickUp(upper);
  app.Step(1);
  EXPECT_EQ(StudsShown(lower), bare);
}

// Once still, the tree's bricks are drawn merged, without what the bricks around them hide.
TEST_F(BigTree, ABrickTakenOffTheMergedTreeIsDrawnWholeAndSoIsWhatItWasPressedInto) {
  const auto build = Find<Content::MergedBuild>("@MergedBuild");
  // A part for each, so that nothing but being cut ties the one behind to the one in front.
  build->bricksPerPart = 1;
  const Brick behind = Put(LeavesItem, FreeStuds() + Forward * 0.8f);
  const Brick front = Put(LeavesItem, FreeStuds());
  ASSERT_TRUE(behind->GetBrickConnectivity()->IsConnectedTo(Tree()->baseBrick));
  ASSERT_TRUE(front->GetBrickConnectivity()->IsConnectedTo(Tree()->baseBrick));
  app.Step(1);
  ASSERT_TRUE(Look(front)->drawnMerged && Look(behind)->drawnMerged);
  EXPECT_TRUE(build->IsCutBy(Look(behind), Look(front)));
  EXPECT_TRUE(build->IsCutBy(Look(front), Look(behind)));
  EXPECT_EQ(StudsDrawn(front), 0);

  Drive::Finger& finger = app.GetFinger();
  finger.Down(front);
  for (int step = 0; step < 20; ++step) {
    finger.MoveBy({0, 6});
    EXPECT_FALSE(Look(front)->drawnMerged);
    EXPECT_EQ(StudsDrawn(front), 8);
    EXPECT_FALSE(build->IsCutBy(Look(behind), Look(front)));
  }

  finger.MoveTo(FreeStuds(), 0.3f);
  finger.Hold(0.4f);
  finger.Up();
  app.Step(1);
  EXPECT_TRUE(front->GetBrickConnectivity()->IsConnectedTo(Tree()->baseBrick));
  EXPECT_TRUE(build->IsCutBy(Look(behind), Look(front)));
}

TEST_F(BigTree, NeitherANudgeNorAThrowDownwardDiscardsABrick) {
  Drive::Finger& finger = app.GetFinger();
  app.Tap(AppleItem);
  const Brick brick = Newest();
  finger.Down(brick);
  finger.MoveBy({0, 40}, 0.03f);
  finger.MoveBy({0, 150}, 0.12f);
  finger.Up();
  EXPECT_THAT(Tree()->AllBricks(), testing::Contains(brick));

  finger.Down(brick);
  finger.MoveTo("0.85,0.95", 0.4f);
  finger.MoveBy({0, -400}, 0.15f);
  finger.Up();
  EXPECT_EQ(Tree()->HangingBrick(), brick);
}

TEST_F(BigTree, AFigureJumpsOffAFlickedBrickAndCanStillBePlayedWith) {
  const Brick brick = StandZorbinOnABrick();
  FlickUp(brick);
  app.Step(3);
  EXPECT_FALSE(brick);
  ExpectZorbinSafe();
}

TEST_F(BigTree, FoodDropsOffAFlickedBrick) {
  const Brick brick = Put(LeavesItem, FreeStuds());
  const auto cake = Find<BaseDraggableBrick>("@FoodItem");
  const Ref<BrickConnectivity> base = cake->GetBrickConnectivity();
  base->Disconnect();
  base->Connect(brick->GetBrickConnectivity()->pegs.at(0), base->holes.back());
  ASSERT_TRUE(base->IsConnectedTo(brick->GetBrickConnectivity()));
  FlickUp(brick);
  app.Step(3);
  EXPECT_FALSE(brick);
  EXPECT_TRUE(cake->IsTouchable());
  EXPECT_LT(cake->Position().y, 0.5f);
}

// A drag leaves what it lifted as children of the brick in hand, also what ends up bound to nothing of it: the talking
// toy, stood on by a brick of the tree, stayed inside another after the two parted, and went up with it.
TEST_F(BigTree, FoodHangingUnderABrickWithoutStandingOnItStaysWhenTheBrickGoes) {
  for (const bool hoover : {false, true}) {
    SCOPED_TRACE(hoover ? "hoovered" : "flicked");
    const Brick brick = Put(LeavesItem, FreeStuds());
    const auto cake = Find<BaseDraggableBrick>("@FoodItem");
    cake->GetBrickConnectivity()->Disconnect();
    cake->GetNode()->SetParent(brick->GetNode());
    cake->GetNode()->SetPosition(brick->Position() + Vec3{0, 0.5f, -1});
    hoover ? Tree()->HooverUp() : FlickUp(brick);
    app.Step(3);
    EXPECT_FALSE(brick);
    ASSERT_TRUE(cake);
    EXPECT_TRUE(cake->IsTouchable());
    EXPECT_LT(cake->Position().y, 0.5f);
  }
}

TEST_F(BigTree, ABrickDroppedWhileItsBobDipsIntoTheLawnLandsOnTop) {
  app.Tap(AppleItem);
  const Brick brick = Newest();
  const Ref<Collider> body = brick->GetBrickConnectivity()->bodyCollider;
  // On the plane that it is dropped in, and so low that at the bottom of its bob the nearer way out of the lawn (0.2
  // thick) is downward.
  const float lowestCentre = -0.12f, bob = 0.2f;
  const float rest = brick->Position().y - body->WorldBounds().Center().y + lowestCentre + bob;
  brick->GetNode()->SetPosition(WithY(Tree()->dropPlaneRefTransform->Position(), rest));
  Tree()->HangBrick(brick);
  app.Step(std::numbers::pi_v<float>);
  ASSERT_LT(body->WorldBounds().Center().y, -0.1f);
  app.Tap(AppleItem);
  app.Step(3);
  EXPECT_NEAR(body->WorldBounds().min.y, 0, 0.05f);
}

// Such as a neighbour's bush, whose box is solid: the brick was pushed out of it downward, into or through the ground.
TEST_F(BigTree, ABrickDroppedIntoSomethingSolidLandsOnTop) {
  const Vec3 spot = Tree()->dropPlaneRefTransform->Position() + Left * 2;
  const Ref<Node> crate = Tree()->GetNode()->AddChild("Crate", spot + Up * 0.85f);
  crate->Add<BoxCollider>()->size = {1.6f, 1.7f, 1.6f};
  app.Tap(AppleItem);
  const Brick brick = Newest();
  brick->GetNode()->SetPosition(spot + Up * 0.2f);
  Tree()->HangBrick(brick);
  app.Tap(AppleItem);
  app.Step(3);
  EXPECT_NEAR(brick->GetBrickConnectivity()->bodyCollider->WorldBounds().min.y, 1.7f, 0.05f);
}

// Where the finger's line runs nearly along the plane that bricks are carried in, it meets it far beyond the ground.
TEST_F(BigTree, ABrickDroppedWhereTheGroundDoesNotReachIsGone) {
  app.Tap(AppleItem);
  const Brick far = Newest();
  far->GetNode()->SetPosition(Tree()->dropPlaneRefTransform->Position() + Vec3{100, 1, 0});
  Tree()->HangBrick(far);
  app.Tap(AppleItem);
  app.Step(5);
  EXPECT_FALSE(far);
  EXPECT_EQ(CountOf(Tree()->AllBricks()), CountOf(Tree()->prepolulatedBricks) + 1);
}

// A heap that topples throws its bricks towards the camera, where the garden's view would not show them; from a tall
// heap, they fly high. Bricks are dropped past the ends of the clearing too, and one thrown slantwise from near an end
// passes it: a leaf cluster went on past the end of the kerb, out of sight below the view.
TEST_F(BigTree, ABrickThrownTowardsTheCameraStaysInTheClearing) {
  struct Throw {
    Vec3 from, velocity;
  };
  for (const auto& [from, velocity] : {Throw{Up, {0, 2, -8}}, Throw{Up * 9, {0, 2, -8}},
                                       Throw{Left * 5.5f + Up * 6, {-3, 0, -6}}, Throw{Left * 9 + Up, {0, 2, -8}}}) {
    SCOPED_TRACE(fmt::format("{}", from));
    app.Tap(AppleItem);
    const Brick brick = Newest();
    brick->GetNode()->SetPosition(Tree()->dropPlaneRefTransform->Position() + from);
    Tree()->HangBrick(brick);
    app.Tap(AppleItem);
    app.WaitUntil([&] { return bool(brick->Get<RigidBody>()); });
    brick->Get<RigidBody>()->SetVelocity(velocity);
    app.Step(3);
    ASSERT_TRUE(brick) << "fell beyond the ground";
    EXPECT_GT(brick->Position().z, Tree()->dropPlaneRefTransform->Position().z - 2);
  }
}

// Past the clearing's right end, before the restaurant, no kerb stops a brick that rolls towards the camera: a leaf
// cluster let go far to the right of the tree came to rest below the garden's view, where no finger found it again.
TEST_F(BigTree, ABrickThatRollsOutOfTheGardensViewComesBackIntoIt) {
  app.Tap(LeavesItem);
  const Brick brick = Newest();
  brick->GetNode()->SetPosition(Tree()->dropPlaneRefTransform->Position() + Right * 11.5f + Up);
  Tree()->HangBrick(brick);
  app.Tap(AppleItem);
  app.WaitUntil([&] { return bool(brick->Get<RigidBody>()); });
  brick->Get<RigidBody>()->SetVelocity({0, 2, -8});
  app.Step(8);
  ASSERT_TRUE(brick) << "fell beyond the ground";
  EXPECT_TRUE(Contains(Tree()->AllBricks(), brick));

  app.Tap("TreeBack");
  app.Step(2);
  app.PanTo(brick->Position().x);
  const Vec3 seen =
      Camera::Main()->WorldToViewport(brick->GetBrickConnectivity()->bodyCollider->WorldBounds().Center());
  EXPECT_GT(seen.z, 0);
  EXPECT_TRUE(Rect::FromCorners({}, {1, 1}).Contains(XY(seen))) << fmt::format("{}", seen);
}

// Pushed past the middle of a thin kerb, a brick was pushed on out of it on the far side.
TEST_F(BigTree, ABrickPushedIntoTheKerbComesBackIntoTheClearing) {
  const Bounds kerb = Drive::Target("FrontKerb").RequireNode()->Get<Collider>()->WorldBounds();
  app.Tap(AppleItem);
  const Brick brick = Newest();
  Tree()->HangBrick(brick);
  app.Tap(AppleItem);
  app.WaitUntil([&] { return bool(brick->Get<RigidBody>()); });
  const auto body = brick->GetInChildren<Collider>();
  brick->GetNode()->Translate(Forward * (kerb.max.z - 0.3f - body->WorldBounds().Center().z));
  app.Step(3);
  ASSERT_TRUE(brick) << "fell beyond the ground";
  EXPECT_GT(body->WorldBounds().min.z, kerb.max.z - 0.01f);
}

// A figure that walked over a brick by the end of the lawn trod it upright into the ground, under the edge of the
// base plate. The garden's floor was thinner than it was deep in, and pushed it on down against the ground below, where
// it stayed for good.
TEST_F(BigTree, ABrickTroddenIntoTheGroundComesBackOutOnTop) {
  app.Tap(LeavesItem);
  const Brick brick = Newest();
  Tree()->HangBrick(brick);
  app.Tap(LeavesItem);
  app.WaitUntil([&] { return bool(brick->Get<RigidBody>()); });
  const Vec3 foot = Drive::Target("BigTree").RequireNode()->Position();
  brick->GetNode()->SetPositionAndRotation(foot + Vec3{-4.04f, -0.69f, -0.44f},
                                           Quat{-0.3634f, -0.0418f, 0.9269f, -0.0833f});
  app.Step(3);
  ASSERT_TRUE(brick) << "fell beyond the ground";
  EXPECT_GT(brick->GetInChildren<Collider>()->WorldBounds().min.y, -0.05f);
}

TEST_F(BigTree, AFigureIsNotSeatedUnderABrickThatLandedUpsideDown) {
  constexpr int PlainBrick = 15;  // four by two
  const Brick brick =
      Tree()->brickDispenser->brickTemplates.at(PlainBrick).Instantiate(Tree()->dropPlaneRefTransform->Position() + Up);
  Tree()->AddNewKanvoBrick(brick);
  brick->GetNode()->SetRotation(AngleAxis(180, Forward));
  Tree()->HangBrick(brick);
  app.Tap(AppleItem);
  app.Step(3);
  const Ref<BrickConnectivity> upturned = brick->GetBrickConnectivity();
  ASSERT_LT(upturned->pegs.at(0)->GetNode()->Up().y, -0.9f);

  app.WaitUntil([] { return Tree()->benchSeats[0]->IsOccupied(); });
  app.Drag(Zorbin(), upturned->pegs.at(0)->Position() + Up * 0.5f, 1.5f);
  EXPECT_FALSE(Zorbin()->GetBrickConnectivity()->IsConnectedTo(upturned));
  app.Step(3);
  EXPECT_GT(upturned->bodyCollider->WorldBounds().min.y, -0.05f);
  ExpectZorbinSafe();
}

// A brick carried by one that is put on a lawn stud may be seated below it, in the ground. A figure put on a stud of a
// brick lying on its side by the kerb stuck out into the kerb, which shoved him and the brick down through the lawn.
TEST_F(BigTree, NoBrickOrFigureFitsInsideTheGroundOrTheKerb) {
  app.Tap(AppleItem);
  const Vec3 lawn = Tree()->dropPlaneRefTransform->Position(), beyond = lawn + Left * 20;
  const Bounds kerb = Drive::Target("FrontKerb").RequireNode()->Get<Collider>()->WorldBounds();
  const Vec3 inTheKerb{lawn.x, 0.01f, kerb.Center().z};
  const Ref<BrickConnectivity> pieces[]{Tree()->prepolulatedBricks.at(0)->GetBrickConnectivity(),
                                        Newest()->GetBrickConnectivity(), Zorbin()->GetBrickConnectivity()};
  for (Ref<BrickConnectivity> piece : pieces) {
    SCOPED_TRACE(piece->GetNode()->Path());
    for (Vec3 spot : {lawn, beyond}) {
      EXPECT_TRUE(piece->TestPhysicalFitment(spot + Up * 0.01f, Identity, false, nullptr));
      EXPECT_FALSE(piece->TestPhysicalFitment(spot + Down * 0.5f, Identity, false, nullptr));
    }
    EXPECT_FALSE(piece->TestPhysicalFitment(inTheKerb, Identity, false, nullptr));
  }
}

// A brick can be dropped beyond where the garden's camera pans, and a figure put on it there.
TEST_F(BigTree, AFigureLeftOutOfTheGardensReachComesBackAtTheEnd) {
  const Brick onTree = StandZorbinOnABrick();
  app.Tap("TreeBack");
  app.Step(3);
  EXPECT_TRUE(Zorbin()->GetBrickConnectivity()->IsConnectedTo(onTree->GetBrickConnectivity())) << "in sight, he stays";

  StartBuilding();
  const Brick brick = StandZorbinOnABrick();
  brick->GetNode()->SetPosition(WithX(brick->Position(), Tree()->dropPlaneRefTransform->Position().x - 12));
  app.Tap("TreeBack");
  app.WaitUntil([] { return Tree()->benchSeats[0]->IsOccupied(); }, 15);
  EXPECT_TRUE(Zorbin()->IsTouchable());
  EXPECT_LT(Distance(Zorbin()->Position(), Tree()->benchSeats[0]->Position()), 1);
}

// The child may take him for a run while he is on his way back; the way home then shows again when the run ends.
TEST_F(BigTree, AFigureOnHisWayToTheBenchCanBeTakenForARun) {
  const Brick brick = StandZorbinOnABrick();
  brick->GetNode()->SetPosition(WithX(brick->Position(), Tree()->dropPlaneRefTransform->Position().x - 12));
  app.Tap("TreeBack");
  app.Step(1);
  ASSERT_FALSE(Tree()->benchSeats[0]->IsOccupied()) << "still on his way";

  // What a tap on the start button does: panning there by hand would take longer than his way back.
  const auto course = Scenes::FindFirst<TeaParty::ObstacleCourseActivityController>();
  course->floatingUIStartButton->onClick.Invoke();
  app.Step(3);
  EXPECT_EQ(course->RunningTokkel(), Zorbin());
  app.Tap("CourseBack");
  app.Step(1);
  EXPECT_FALSE(course->RunningTokkel());
  EXPECT_TRUE(Drive::Target("Home").RequireNode()->IsActive());
}

// Outside build mode no finger moves the tree's bricks, so a figure behind fallen ones could not be picked up. Found at
// one point alone, his head above a branch, he may show no more than a sliver between the shapes of bricks whose looks
// hide him: the shapes of flowers are narrower than their petals. The bench, where he goes then, may be hidden too, and
// so may the front of the clearing, where a heap toppled. He walked into the bricks there, and only the teapot that he
// held out showed, which a finger took instead of him.
TEST_F(BigTree, AFigureHiddenBehindFallenBricksComesOutAtTheEnd) {
  constexpr int Leaves = 0, Branch = 4;
  enum class Heap { InFrontOfHim, AtTheFrontToo, AroundHim };
  struct Case {
    bool onTheBench;
    std::array<int, 2> cover;
    Heap heap = Heap::InFrontOfHim;
  };
  app.WaitUntil([] { return Tree()->benchSeats[0]->IsOccupied(); });
  app.Tap("TreeBack");
  app.Step(1);
  const Vec3 eye = Camera::Main()->Position();
  const float front = Drive::Target("FrontKerb").RequireNode()->Get<Collider>()->WorldBounds().max.z;
  for (const auto& [onTheBench, cover, heap] :
       {Case{false, {Leaves, Leaves}}, Case{false, {Leaves, Branch}}, Case{true, {Leaves, Leaves}},
        Case{true, {Leaves, Leaves}, Heap::AtTheFrontToo}, Case{false, {Leaves, Leaves}, Heap::AroundHim}}) {
    SCOPED_TRACE(testing::Message() << "on the bench " << onTheBench << ", on top " << cover[1] << ", heap "
                                    << static_cast<int>(heap));
    StartBuilding();
    app.Step(2);
    if (onTheBench) {
      app.WaitUntil([] { return Tree()->benchSeats[0]->IsOccupied(); });
    } else {
      app.Drag(Zorbin(), Tree()->baseBrick->Position() + Vec3{-4, 0, 0.8f}, 1.5f);
      ASSERT_NEAR(Zorbin()->Position().y, 0, 0.01f) << "on the ground in front of the tree";
    }
    const Vec3 middle = Zorbin()->Get<Collider>()->WorldBounds().Center();
    const Vec3 towardsTheEye = Normalized(WithY(eye - middle, 0));
    if (heap == Heap::AroundHim) {
      Zorbin()->TurnTo(eye);
      app.Step(1);
      ASSERT_EQ(CountOf(Zorbin()->GetHeldBrickOfType<TeaParty::TeaPartyPourer>()), 1) << "with the teapot";
    }

    // One on the other: just in front of him, also against the kerb before him, or all round him but for the teapot.
    std::vector<Vec3> places{Zorbin()->Position() + towardsTheEye * (heap == Heap::AroundHim ? 0.2f : 0.8f)};
    if (heap == Heap::AtTheFrontToo) places.push_back(WithY(WithZ(Zorbin()->Position(), front + 0.4f), 0));
    std::vector<Brick> bricks;
    for (Vec3 place : places) {
      for (const int kind : cover) {
        bricks.push_back(Tree()->brickDispenser->brickTemplates.at(kind).Instantiate(place));
        Tree()->AddNewKanvoBrick(bricks.back());
        place.y = bricks.back()->GetBrickConnectivity()->bodyCollider->WorldBounds().max.y;
      }
    }
    const auto sight = Physics::RaycastAll(Ray(eye, middle - eye), Distance(eye, middle));
    ASSERT_TRUE(std::ranges::any_of(sight, [](const RayHit& hit) {
      return bool(hit.node->GetInParent<TeaParty::TeaPartyTreeDraggableBrick>());
    })) << "hidden";
    app.Tap("TreeBack");
    app.WaitUntil([] { return Drive::ReachablePoint(Zorbin()->GetNode()).has_value(); }, 15, "Zorbin in reach");
    app.Step(3);
    EXPECT_TRUE(Drive::ReachablePoint(Zorbin()->GetNode())) << "and he stays there";
    for (Brick brick : bricks) Destroy(brick->GetNode());
  }
}

// To hide the game for a screenshot, the developer's tool switches every camera off, the main one too. What follows
// the view goes on following that camera.
TEST_F(BigTree, TheRingAndTheEarsFollowTheViewWhileTheGameIsHidden) {
  Carry(AppleItem, OpenSky);
  const auto ring = Tree()->rotateInterface;
  ASSERT_TRUE(ring->GetNode()->IsActive());
  const Ref<Camera> camera = Camera::Main();
  const auto tool = Node::Create("Tool")->Add<ScreenshotUtility::ScreenshotUtility>();
  tool->ToggleGameVisibility();
  ASSERT_FALSE(Camera::Main());

  app.GetFinger().MoveBy({-150, -60}, 0.3f);
  app.GetFinger().Hold(0.2f);
  const Vec3 rightEdge = ring->Position() + Right * ring->GetNode()->LocalScale().x;
  EXPECT_TRUE(Near(ToVec3(ring->Button_RotateLeft()->Get<UiRect>()->AnchorMin()),
                   ToVec3(XY(camera->WorldToViewport(rightEdge)))));
  const Ref<Node> eye = camera->GetNode();
  const Vec3 heard = Scenes::FindNode("Ears")->Position();
  EXPECT_NEAR(heard.y, 1.5f, 1e-3f);
  EXPECT_NEAR(Distance(eye->Position() + eye->Forward() * Distance(eye->Position(), heard), heard), 0, 1e-3f);

  tool->ToggleGameVisibility();
  app.GetFinger().Up();
  EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(BigTree, TheHooverTakesBricksInHandAndSparesFigures) {
  StandZorbinOnABrick();
  const Brick thrown = Carry(AppleItem, "0.8,0.4");
  app.GetFinger().MoveBy({0, 400}, 0.15f);
  Tree()->HooverUp();
  app.GetFinger().Up();
  app.Step(2);
  EXPECT_FALSE(thrown);
  ExpectZorbinSafe();

  const Brick held = Carry(AppleItem, OpenSky);
  app.Tap("Hoover");
  EXPECT_FALSE(Tree()->HangingBrick());
  app.WaitUntil([&] { return !held; }, 1);
}

TEST_F(BigTree, ABrickInHandAtTheExitLandsAndCanBePickedUpNextTime) {
  const Brick brick = Carry(LeavesItem, "0.3,0.8");
  app.Tap("TreeBack");
  app.GetFinger().Up();
  app.Step(3);
  EXPECT_NEAR(brick->Position().y, 0.4f, 0.7f);
  EXPECT_FALSE(Tree()->brickDispenser->GetNode()->IsActive());

  StartBuilding();
  app.Drag(brick, OpenSky);
  EXPECT_EQ(Tree()->HangingBrick(), brick);
}

TEST_F(BigTree, FiguresThatAreHeldUpOnTheWayStillReachTheBench) {
  app.Step(1);
  Zorbin()->InterruptCurrentAction();
  Ramsa()->SetCurrentActivity(Find<AbstractActivityController>("@TeaPartyActivityController"));
  app.WaitUntil([] { return std::ranges::all_of(Tree()->benchSeats, [](auto seat) { return seat->IsOccupied(); }); },
                12);
  EXPECT_FALSE(Ramsa()->CurrentActivity());
}

TEST_F(BigTree, TheNewestCameraMoveWins) {
  Tree()->ExitBuildMode();
  app.Step(0.2f);
  Tree()->EnterBuildMode();
  app.Step(0.4f);
  EXPECT_FALSE(Tree()->mainCameraController->IsEnabled());
  Tree()->ExitBuildMode();
  app.Step(1);
  EXPECT_FALSE(Tree()->byoCameraController->IsEnabled());
  EXPECT_TRUE(Tree()->mainCameraController->IsEnabled());
  EXPECT_TRUE(NearRotation(Tree()->mainCameraController->GetNode()->Rotation(), Identity));
}

TEST_F(BigTree, OneFingerSwingsTheDollyAndTwoSlideItWithinItsLimits) {
  const auto camera = Tree()->byoCameraController;
  const Ref<Node> dolly = camera->dollyTransform;
  const Pose rest{dolly->Position(), dolly->Rotation()};
  Drive::Finger &first = app.GetFinger(0), &second = app.GetFinger(1);
  first.Down("0.3,0.9");
  first.MoveBy({720, 0}, 0.3f);
  const Quat swung = AngleAxis(30, Up) * rest.rotation;
  EXPECT_TRUE(NearRotation(dolly->Rotation(), swung));

  second.Down("0.5,0.9");
  second.MoveBy({0, -1400}, 0.3f);
  EXPECT_TRUE(Near(dolly->Position(), rest.position + Up * camera->camPanLimit_Up));
  second.Up();
  first.Hold(0.1f);
  EXPECT_TRUE(NearRotation(dolly->Rotation(), swung));
  first.MoveBy({-80, 0}, 0.1f);
  first.Up();
  EXPECT_TRUE(NearRotation(dolly->Rotation(), AngleAxis(20, Up) * rest.rotation));
  EXPECT_NEAR(Camera::Main()->WorldToViewport(dolly->Position()).x, 0.5f, 0.001f);

  app.Tap("TreeBack");
  app.Step(0.6f);
  StartBuilding();
  app.Drag("0.9,0.7", "0.2,0.7");
  EXPECT_TRUE(Near(dolly->Position(), rest.position));
  EXPECT_TRUE(NearRotation(dolly->Rotation(), AngleAxis(-15, Up) * rest.rotation));
}

TEST_F(BigTree, ALongSwingBackFromOneLimitStopsAtTheMiddle) {
  const Ref<Node> dolly = Tree()->byoCameraController->dollyTransform;
  const Quat rest = dolly->Rotation();
  app.Drag("0.2,0.7", "0.9,0.7");
  EXPECT_TRUE(NearRotation(dolly->Rotation(), AngleAxis(30, Up) * rest));
  app.Drag("0.9,0.7", "0.05,0.7");
  EXPECT_TRUE(NearRotation(dolly->Rotation(), rest));
}

}  // namespace Testing
