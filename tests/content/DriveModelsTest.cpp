/*
 * Checks the vehicles and farm animals: their named parts, that they rest on the ground, what they
 * cost to draw, and how the animals move. Costs are found by drawing the same stage with no copy,
 * one copy and three, and comparing the counts. Moves are judged by running an animal beside an
 * idle one of its kind and summing how far their parts differ.
 */
#include "content/scenery/FarmAnimals.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/Vehicles.h"
#include "engine/animation/Animator.h"
#include "engine/render/Graphics.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace Content;

using Builder = std::function<Ref<Node>(Ref<Node> parent, Vec3 position)>;

// Draws `count` copies side by side and gives the draw calls that it took.
int DrawCallsFor(const Builder& add, int count) {
  const auto stage = Node::CreateDormant("Stage");
  Outdoors::AddCamera(stage, {0, 9, -18}, {0, 1, 0});
  Outdoors::AddLighting(stage);
  // Copies stand 6 apart from x = -6: three of them at -6, 0 and 6, a single one at -6.
  for (int i = 0; i < count; ++i) add(stage, {6.f * i - 6, 0, 0});
  stage->Wake();
  Graphics::Capture().value();
  const int calls = Graphics::Statistics().drawCalls;
  // Destroyed at once, or this stage would still be there to be drawn and counted in the next
  // measurement.
  DestroyNow(stage);
  return calls;
}

float LowestPoint(Ref<Node> node) {
  // A node without renderers keeps this infinity, and so fails the tests against 0 instead of
  // passing unnoticed.
  float lowest = Infinity;
  for (const auto& renderer : node->GetAllInChildren<Renderer>())
    lowest = std::min(lowest, renderer->WorldBounds().min.y);
  return lowest;
}

TEST(DriveModels, EachStandsOnItsWheelsOrFeetWithItsNamedPartsAndCopiesDrawTogether) {
  Screen::SetSize(320, 180);
  // Turns an adder that returns a struct of parts into a Builder that gives its root, with 0 for
  // the last argument. The generic parameter lets it take adders with different return types.
  const auto vehicle = [](auto add) -> Builder { return [=](Ref<Node> at, Vec3 p) { return add(at, p, 0).root; }; };
  const auto animal = vehicle;
  const std::vector<std::string> wheels{"Body",          "Top",           "WheelFrontLeft", "WheelFrontRight",
                                        "WheelRearLeft", "WheelRearRight"};
  const std::vector<std::string> legs{"Body", "Head", "LegFrontLeft", "LegFrontRight", "LegBackLeft", "LegBackRight"};
  // Takes the names by value, so the shared list of wheels stays as it is for the next case.
  const auto with = [](std::vector<std::string> names, std::initializer_list<std::string> more) {
    names.insert(names.end(), more);
    return names;
  };
  struct Case {
    const char* name;
    Builder add;
    std::vector<std::string> parts;
    int drawCalls;  // of one copy, without its shadow
  };
  const Case cases[] = {
      {"family car", vehicle(AddFamilyCar),
       with(wheels, {"Roof", "FrontSeat", "RearSeat", "PetrolCap", "LookTarget", "Front End", "Main Body", "Rear End"}),
       3},
      {"car", [](Ref<Node> at, Vec3 p) { return AddTrafficCar(at, Palette::Blue, p).root; }, wheels, 2},
      {"tractor", vehicle(AddTractor), wheels, 3},  // its large wheels are drawn in finer detail
      {"lorry", vehicle(AddLorry), with(wheels, {"WheelMiddleLeft", "WheelMiddleRight"}), 2},
      {"recycling truck", vehicle(AddRecyclingTruck), with(wheels, {"WheelMiddleLeft", "WheelMiddleRight"}), 2},
      {"camper van", vehicle(AddCamperVan), wheels, 2},
      {"cow", animal(AddCow), legs, 3},
      {"lamb", animal(AddLamb), legs, 3},
      {"pony", animal(AddPony), legs, 3},
      {"chicken", animal(AddChicken), {"Body", "Head", "LegLeft", "LegRight", "WingLeft", "WingRight"}, 4},
      {"hay bale", [](Ref<Node> at, Vec3 p) { return AddHayBale(at, p); }, {"Bale"}, 1},
  };
  // The cost of a stage with only its camera and lighting, which is taken off below. With a count
  // of 0 the builder is not called, so it may return an empty node.
  const int nothing = DrawCallsFor([](Ref<Node>, Vec3) { return Ref<Node>(); }, 0);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const int one = DrawCallsFor(test.add, 1);
    // One for the shadows of all of them, and at most one more for copies at another distance.
    EXPECT_LE(one - nothing, test.drawCalls + 1);
    // Copies must share their draw calls. A car listed at 2 may cost 3 with its shadow, and three
    // cars together 4, not three times as much.
    EXPECT_LE(DrawCallsFor(test.add, 3), one + 1);

    const auto stage = Node::CreateDormant("Stage");
    const Ref<Node> root = test.add(stage, {});
    for (const std::string& part : test.parts) EXPECT_TRUE(root->FindDescendant(part)) << part;
    // Measured from world bounds, which must end within 3 cm of the ground.
    EXPECT_NEAR(LowestPoint(root), 0, 0.03f);
    // The lowest point of the whole would pass with one wheel down and the others in the air, so
    // each wheel directly below the root is checked alone.
    for (const auto& child : root->Children()) {
      if (child->Name().starts_with("Wheel")) EXPECT_NEAR(LowestPoint(child), 0, 0.01f) << child->Name();
    }
  }
}

// How far apart two poses of the same animal are, summed over its parts.
float Apart(const AnimalParts& a, const AnimalParts& b) {
  // Lists the parts in a fixed order, so that the same index means the same part in two animals of
  // one kind. An animal without wings just adds none.
  const auto parts = [](const AnimalParts& animal) {
    std::vector<Ref<Node>> all{animal.body, animal.head};
    all.insert(all.end(), animal.legs.begin(), animal.legs.end());
    all.insert(all.end(), animal.wings.begin(), animal.wings.end());
    return all;
  };
  float apart = 0;
  const auto ours = parts(a), theirs = parts(b);
  for (std::size_t i = 0; i < ours.size(); ++i) {
    const Mat4 difference = ours[i]->WorldMatrix() - theirs[i]->WorldMatrix();
    // The first three columns hold the turn and scale, the fourth the position. A part that only
    // moves by 0.1 adds 0.1; one turned by 90 degrees about x changes two columns by 1.41 each and
    // adds 2.83.
    for (int column = 0; column < 4; ++column) apart += glm::length(difference[column]);
  }
  return apart;
}

TEST(DriveModels, AnAnimalsMovesTakeItFromItsIdleAndBringItBack) {
  using namespace AnimalMoves;
  struct Case {
    const char* name;
    // A plain function pointer and not a Builder, because the test needs the animator and the
    // parts as well as the root.
    AnimalParts (*add)(Ref<Node>, Vec3, float);
    std::vector<const char*> moves;
  };
  const Case cases[] = {
      {"cow", AddCow, {Eat, Jump, Freak, TapReact, Startled}},
      {"lamb", AddLamb, {Eat, Jump, Freak, Laugh}},
      {"pony", AddPony, {Eat, Jump, Freak, Startle, Rear}},
      {"chicken", AddChicken, {Eat, Jump, Freak}},
  };
  for (const Case& test : cases) {
    for (const char* move : test.moves) {
      SCOPED_TRACE(std::string(test.name) + " " + move);
      const auto stage = Node::CreateDormant("Stage");
      // Both stand on the same spot, so equal poses are 0 apart.
      const AnimalParts moving = test.add(stage, {}, 0), idle = test.add(stage, {}, 0);
      moving.animator->SetTrigger(move);
      float most = 0;
      // Forty steps of 0.1 give each move 4 seconds to show and to end.
      for (int step = 0; step < 40; ++step) {
        // Advanced by hand, both by the same amount, so the stage can stay dormant and the idle
        // movement cancels out.
        moving.animator->Advance(0.1f);
        idle.animator->Advance(0.1f);
        // Keeps the greatest difference, since the move is over by the last step.
        most = std::max(most, Apart(moving, idle));
      }
      EXPECT_GT(most, 0.2f);
      EXPECT_LT(Apart(moving, idle), 0.01f);
      DestroyNow(stage);
    }
  }
}

}  // namespace
}  // namespace Testing
