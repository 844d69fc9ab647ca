/*
 * Checks geometric helpers against small shapes whose answers can be found on paper, with the
 * stress on edge cases: misses, touching ends, ties and shapes without area. Utils and
 * GeometryClasses have functions of the same name that do not always agree, so the namespace
 * matters in each call. The camera and canvas tests set the screen size first, since the expected
 * positions follow from its height and aspect.
 */
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/UiCanvas.h"
#include "foundation/collections/DistanceUtils.h"
#include "foundation/geometry/GeometryClasses.h"
#include "foundation/geometry/Line.h"
#include "foundation/geometry/TravellingSalesman.h"
#include "foundation/utils/Utils.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

TEST(Geometry, AMissedPlaneGivesZero) {
  const Plane ground(Up, Zero);
  EXPECT_EQ(GeometryClasses::GetPlaneAndRayIntersectionPoint(ground, {{2, 5, 0}, Down}), Right * 2);
  // Zero also stands for no hit, so a caller cannot tell a miss from a hit at the origin.
  EXPECT_EQ(GeometryClasses::GetPlaneAndRayIntersectionPoint(ground, {{2, 5, 0}, Up}), Zero);
  // With true the ray counts as an endless line and meets the plane behind its start. A parallel
  // one still gives Zero.
  EXPECT_EQ(Utils::GetPlaneAndRayIntersectionPoint(ground, {{2, 5, 0}, Up}, true), Right * 2);
  EXPECT_EQ(Utils::GetPlaneAndRayIntersectionPoint(ground, {{2, 5, 0}, Right}, true), Zero);
}

TEST(Geometry, SegmentsAndOutlines) {
  using namespace GeometryClasses;
  EXPECT_TRUE(Utils::DoSegmentsIntersect2D({0, 0}, {2, 0}, {1, -1}, {1, 0}));
  EXPECT_EQ(Utils::SqrDistanceBetweenTwoSegments2D({0, 0}, {2, 0}, {1, 2}, {1, 5}), 4);
  EXPECT_TRUE(DoSegmentsIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}));
  // A shared end point or an overlap along one line is no intersection here, while the 2D version
  // in Utils counts a touch.
  EXPECT_FALSE(DoSegmentsIntersect({0, 0}, {1, 1}, {1, 1}, {2, 0}));
  EXPECT_FALSE(DoSegmentsIntersect({0, 0}, {2, 0}, {1, 0}, {3, 0}));

  const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, speck{{0.4f, 0.4f}, {0.6f, 0.4f}, {0.5f, 0.6f}};
  // A point on the bottom edge is inside and one on the top edge is outside, so of two stacked
  // squares only one claims a point on their common edge.
  EXPECT_TRUE(IsPointInsideOutline({0.5f, 0}, square));
  for (const Vec2& outside : {Vec2{0.5f, 1}, Vec2{1.5f, 0.5f}, Vec2{-1, 0.5f}}) {
    EXPECT_FALSE(IsPointInsideOutline(outside, square));
  }
  // The speck lies wholly within the square and no edges cross, so a collision must also be found
  // by containment, whichever outline comes first.
  EXPECT_TRUE(DoOutlinesCollide(square, speck) && DoOutlinesCollide(speck, square));
  EXPECT_FALSE(DoOutlinesIntersect(square, speck) || DoOutlinesCollide(square, {}));
}

TEST(Geometry, RandomPointsStayInTheirTriangle) {
  Vec3 sum;
  for (int i = 0; i < 1000; ++i) {
    const Vec3 point = Utils::RandomPointInTriangle(Zero, Right, Up);
    ASSERT_TRUE(point.x >= 0 && point.y >= 0 && point.x + point.y <= 1);
    sum += point;
  }
  // The mean of evenly spread points is the centroid, a third along each side. Picking x first and
  // then y below 1 - x would stay inside too, but average (1/2, 1/4).
  EXPECT_TRUE(Near(sum / 1000, (Right + Up) / 3, 0.04f));
}

TEST(Geometry, RotationsSmoothAndSnap) {
  Step();
  const Quat target = Euler(0, 180, 0);
  float velocity = 0;
  Quat rotation = Utils::SmoothDampRotation(Identity, target, velocity, 0.2f);
  EXPECT_NEAR(Angle(rotation, Identity), 2.2f, 0.5f);
  for (int i = 0; i < 90; ++i) rotation = Utils::SmoothDampRotation(rotation, target, velocity, 0.2f);
  // Damping alone only draws nearer to the target, so a velocity of exactly 0 shows that the
  // function snaps at the end.
  EXPECT_TRUE(rotation == target && velocity == 0);

  // The pitch of 5 is dropped and the yaw goes to the nearest quarter turn. 45 is a tie and goes
  // down to 0, and -80 becomes -90, which is 270.
  for (const auto& [yaw, snapped] : {std::pair{45.f, 0.f}, {100, 90}, {190, 180}, {-80, 270}}) {
    EXPECT_TRUE(NearRotation(Utils::GetClosestUpRotation(Euler(5, yaw, 0)), Euler(0, snapped, 0))) << yaw;
  }
}

TEST(Geometry, TheViewIsMeasuredInScreenPixelsWhateverTheCameraDraws) {
  Screen::SetSize(800, 400);
  const auto camera = Node::Create("Camera")->Add<Camera>();
  camera->fieldOfView = 90;
  // Half the screen's size with the same aspect, so a result in the target's pixels would come out
  // halved: 300 instead of 600.
  camera->target = RenderTexture::Create(400, 200);
  const Vec3 point{30, 1, 10};
  // At depth 10 a vertical view of 90 degrees reaches 10 * tan 45° = 10 up and down, and 20
  // sideways at an aspect of 2. The other two coordinates stay the point's own.
  EXPECT_TRUE(Near(Utils::ScreenLeftPosition(camera, point), {-20, 1, 10}));
  EXPECT_TRUE(Near(Utils::ScreenRightPosition(camera, point), {20, 1, 10}));
  EXPECT_TRUE(Near(Utils::ScreenBottomPosition(camera, point), {30, -10, 10}));
  EXPECT_TRUE(Near(GeometryClasses::ScreenLeftPosition(point, camera), {-20, 1, 10}));
  EXPECT_FALSE(Utils::IsVisibleByCamera(point, camera));
  EXPECT_TRUE(Near(CameraExtensions::WorldPositionToScreenPoint(camera, {10, 0, 10}), {600, 200, 10}));
  EXPECT_TRUE(Near(CameraExtensions::ScreenPointToWorldPoint(camera, {600, 200, 10}), {10, 0, 10}));

  const std::vector toys{camera->GetNode()->AddChild("Near", {0, 1, 10}),
                         camera->GetNode()->AddChild("Far", {1, 0, 40})};
  EXPECT_EQ(DistanceUtils::GetNearestObject(Forward * 10, toys), toys[0]);
  // Near appears 1/10 * 200 = 20 pixels from the centre and Far only 1/80 * 400 = 5, so Far wins
  // on the screen. Its 25 squared pixels fit a limit of 26 but not 24.
  EXPECT_EQ(DistanceUtils::GetNearestObjectByScreenDistance(Forward * 10, toys, camera, 26), toys[1]);
  EXPECT_FALSE(DistanceUtils::GetNearestObjectByScreenDistance(Forward * 10, toys, camera, 24)) << "5 pixels, squared";
}

TEST(Geometry, CanvasPositionsAndEdgeOffsetsFollowTheAspect) {
  const auto camera = Node::Create("Camera")->Add<Camera>();
  const auto canvas = Node::Create("Canvas")->Add<UiCanvas>();
  for (const auto& [width, offset] : {std::pair{1200, 10.f}, {1815, 15}, {2500, 20}}) {
    Screen::SetSize(width, 1000);
    EXPECT_NEAR(Utils::GetScreenRatioOffset(camera, 10, 20), offset, 0.01f);
    // The canvas stays 1080 units high and its width follows the aspect, so the centre of a 2500
    // by 1000 screen is (1350, 540), counted from a corner.
    EXPECT_TRUE(Near(ToVec3(GeometryClasses::WorldToCanvasPosition(Forward, canvas, camera)), {width * 0.54f, 540, 0}));
  }
}

TEST(Geometry, DegenerateShapesGiveRealAnswers) {
  EXPECT_TRUE(Near(Utils::GetClosestPointOnRay({Right, Right}, {1, 4, 0}), Right));
  // The three points lie on one line. A NaN from rounding under a square root would fail this
  // comparison too.
  for (int i = 1; i < 20; ++i) EXPECT_NEAR(Utils::AreaOfTriangle(Zero, One * 0.05f * i, One), 0, 1e-3f) << i;
}

TEST(Line, IsReadByDistance) {
  Line line(std::vector{Zero, Right, Right + Forward});
  EXPECT_TRUE(Near(line.GetPoint(1.5f), {1, 0, 0.5f}));
  // Distances are clamped to the line, so the sum is the first point, Zero, plus the last.
  EXPECT_TRUE(Near(line.GetPoint(-1) + line.GetPoint(5), {1, 0, 1}));
  EXPECT_EQ(line.GetDistanceFromStart({0.5f, 3, 0}), 0.5f);
  // The nearest point is the corner at (1, 0, 0), which lies 1 along the line.
  EXPECT_EQ(line.GetDistanceFromStart({2, 0, -1}), 1);
  EXPECT_TRUE(NearRotation(line.GetRotation(0.5f), LookRotation(Right)));
  line.SetRotations(std::vector{Identity, Euler(0, 80, 0)});
  EXPECT_TRUE(NearRotation(line.GetRotation(0.5f, Line::RotationCalculationMode::LinePointRotations), Euler(0, 40, 0)));
}

TEST(TravellingSalesman, UncrossesATripAndEndsOnATie) {
  std::vector<int> order;
  const std::vector crossed{Zero, Right + Forward, Right, Forward};
  // The trip is closed: four sides of the unit square, the way back included, make 4.
  EXPECT_FLOAT_EQ(TravellingSalesman::EvaluateShortestTrip(crossed, order, 1, 2), 4);
  EXPECT_THAT(order, ElementsAre(0, 2, 1, 3));
  // Swapping the middle two changes nothing: 2 + 1 + √5 + 4 equals √5 + 1 + 2 + 4. A swap that
  // seems to win by rounding alone must not be repeated for ever.
  const std::vector<Vec3> tied{{-1, 0, -2}, {-1, 0, 0}, {0, 0, 0}, {-1, 0, 2}};
  TravellingSalesman::EvaluateShortestTrip(tied, order, 1, 2);
  EXPECT_THAT(order, ElementsAre(0, 1, 2, 3));
}

}  // namespace
}  // namespace Testing
