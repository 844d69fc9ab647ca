#include "content/toybox/ViewWalls.h"

#include "engine/physics/RigidBody.h"
#include "tests/bricks/ToyTable.h"

namespace Testing {
namespace {

using ViewWalls = ToyTable;

// A body shot high up by a bad push, as out of a crowd of bricks let go inside each other, came down on the top of a
// wall, slid along it and off its end, out of the world. However high it flies, it must come down in the strip.
TEST_F(ViewWalls, KeepABrickShotHighUpInTheStrip) {
  constexpr float Depth = 5.2f;
  AddViewWalls(root, camera, Depth);
  for (const Vec3& push : {Vec3{4, 30, 0}, Vec3{-4, 30, 1}, Vec3{1, 32, 3}}) {
    const auto brick = Loose({{4, 2}}, {0, 1, 0});
    Step();
    brick->Get<RigidBody>()->SetVelocity(push);
    StepSeconds(12);
    const Vec3 at = brick->Position();
    EXPECT_GT(at.y, -0.5f) << fmt::format("{}", push);
    EXPECT_LT(at.y, 2.f) << fmt::format("{}", push);
    EXPECT_LT(std::abs(at.z), Depth / 2) << fmt::format("{}", push);
    EXPECT_LT(std::abs(at.x), camera->ViewSizeAt(Distance(camera->Position(), at)).x / 2) << fmt::format("{}", push);
    Destroy(brick->GetNode());
    Step();
  }
}

// Bricks handed out at one point, each inside the last, pushed those that lay there up into a column against a wall,
// above the top of the picture, and a brick put on that lay there out of reach. Pushed up however hard, under the lid
// a brick stays in the picture.
TEST_F(ViewWalls, UnderTheLidKeepABrickPushedUpInThePicture) {
  AddViewWalls(root, camera, 5.2f);
  AddViewLid(camera);
  for (const Vec3& push : {Vec3{0, 12, 0}, Vec3{3, 30, -1}, Vec3{-4, 30, 2}}) {
    const auto brick = Loose({{4, 2}}, {0, 1, 0});
    Step();
    brick->Get<RigidBody>()->SetVelocity(push);
    float highest = 0;
    for (int step = 0; step < 300; ++step) {
      Step();
      highest = std::max(highest, camera->WorldToViewport(brick->Position()).y);
    }
    EXPECT_LT(highest, 1) << fmt::format("{}", push);
    EXPECT_LT(brick->Position().y, 0.5f) << fmt::format("{}", push);
    Destroy(brick->GetNode());
    Step();
  }
}

}  // namespace
}  // namespace Testing
