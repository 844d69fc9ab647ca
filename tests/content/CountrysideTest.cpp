/*
 * Checks the pieces that a road is laid from, and the scenery beside it. Each piece is built about
 * x = 0 and must fill its length, with the same cross-section at both ends as the plain road, so
 * that any piece can follow any other. The table of pieces feeds the first test, and the second
 * picks entries from it by index to look up their named nodes. Further tests send rays at a hedge
 * to find holes, and count the draw calls of a whole landscape. Only that last test wakes its
 * stage, because only it takes a picture.
 */
#include "content/scenery/Countryside.h"

#include <set>

#include "content/scenery/FarmModels.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/RoadStops.h"
#include "engine/render/Graphics.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace Content;

using Builder = std::function<Ref<Node>(Ref<Node>)>;

// One way to build a piece in the middle of a stage, with the length along x that it has to fill.
struct Piece {
  const char* name;
  float length;
  Builder build;
};

// The order matters: the first entry is the plain road whose ends the others must match, and the
// test of named parts uses entries 0, 3, 4 and 5.
const Piece Pieces[] = {
    {"meadow", Countryside::TileLength, [](Ref<Node> stage) { return Countryside::AddRoadPiece(stage, 0, 0); }},
    {"farm", Countryside::TileLength, [](Ref<Node> stage) { return Countryside::AddRoadPiece(stage, 0, 1); }},
    {"windmill", Countryside::TileLength, [](Ref<Node> stage) { return Countryside::AddRoadPiece(stage, 0, 2); }},
    {"petrol station", Countryside::StopLength, [](Ref<Node> stage) { return RoadStops::AddPetrolStation(stage, 0); }},
    {"lay-by", Countryside::StopLength, [](Ref<Node> stage) { return RoadStops::AddLayBy(stage, 0); }},
    {"roadworks", Countryside::StopLength, [](Ref<Node> stage) { return RoadStops::AddRoadworks(stage, 0); }},
};

using Profile = std::set<std::pair<int, int>>;

// The y and z, in millimetres, of every corner of the models that lies on the plane x = `x`.
Profile ProfileAt(const std::vector<std::pair<MeshPtr, Mat4>>& models, float x) {
  // A set, so that corners shared by several triangles or models count once and the order of the
  // models makes no difference. Whole millimetres let the two ends compare as equal despite
  // rounding: heights of 0.12301 and 0.12299 both become 123.
  Profile profile;
  for (const auto& [mesh, matrix] : models) {
    for (const Vertex& vertex : mesh->Vertices()) {
      const Vec3 at = MultiplyPoint(matrix, vertex.position);
      if (std::abs(at.x - x) < 1e-3f) profile.emplace(RoundToInt(at.y * 1000), RoundToInt(at.z * 1000));
    }
  }
  return profile;
}

// Pairs each mesh with its world matrix, so that corners of models at any depth below the piece
// are measured in one space.
std::vector<std::pair<MeshPtr, Mat4>> ModelsOf(Ref<Node> piece) {
  std::vector<std::pair<MeshPtr, Mat4>> models;
  for (const auto& renderer : piece->GetAllInChildren<MeshRenderer>()) {
    models.emplace_back(renderer->mesh, renderer->GetNode()->WorldMatrix());
  }
  return models;
}

TEST(Countryside, PiecesStayWithinTheirLengthAndMeetEachOther) {
  const auto stage = Node::CreateDormant("Stage");
  std::optional<Profile> road;
  for (const auto& [name, length, build] : Pieces) {
    SCOPED_TRACE(name);
    const Ref<Node> piece = build(stage);
    const auto models = ModelsOf(piece);
    for (const auto& [mesh, matrix] : models) {
      // Asserts rather than expects, so that a piece that sticks out fails at its first such
      // corner and not once for each of them.
      for (const Vertex& vertex : mesh->Vertices())
        ASSERT_LE(std::abs(MultiplyPoint(matrix, vertex.position).x), length / 2 + 1e-3f);
    }
    const Profile start = ProfileAt(models, -length / 2), end = ProfileAt(models, length / 2);
    // Without this, a piece that stops short at both ends would pass, since two empty profiles are
    // equal.
    EXPECT_FALSE(start.empty());
    EXPECT_EQ(start, end);
    // The first piece sets the measure for all that follow, itself included.
    if (!road) road = start;
    EXPECT_EQ(start, *road) << "meets the plain road";
    // The markers differ along x alone, so a road continued from End neither climbs nor shifts
    // sideways.
    EXPECT_TRUE(Near(piece->Find("End")->Position() - piece->Find("Start")->Position(), {length, 0, 0}));
  }

  const auto band = Countryside::FarmBand();
  // The band is a bare mesh without a node, so it is measured in its own space, under the identity
  // matrix.
  const std::vector<std::pair<MeshPtr, Mat4>> strip{{band, Mat4(1)}};
  EXPECT_LE(band->GetBounds().Size().x, Countryside::BandLength + 1e-3f);
  EXPECT_FALSE(ProfileAt(strip, -Countryside::BandLength / 2).empty());
  EXPECT_EQ(ProfileAt(strip, -Countryside::BandLength / 2), ProfileAt(strip, Countryside::BandLength / 2));
}

TEST(Countryside, PiecesHaveTheirNamedParts) {
  const std::pair<Builder, Strings> cases[] = {
      {Pieces[0].build, {"Lane0", "Lane1", "Lane2", "Start", "End"}},
      {Pieces[3].build,
       {"Lane1", "Parking", "CameraView", "Pump/HoseHolder", "Pump/HoseOutlet", "Canopy", "Kiosk/SnackSpot"}},
      {Pieces[4].build, {"Lane2", "Parking", "CameraView", "Toilet/Door", "PicnicTable"}},
      {Pieces[5].build,
       {"Lane0", "Parking", "CameraView", "TrafficLight/RedLamp", "TrafficLight/GreenLamp", "Cones", "Barriers",
        "RubbleHeap/Rubble", "Field/CowSpot"}},
  };
  const auto stage = Node::CreateDormant("Stage");
  for (const auto& [build, parts] : cases) {
    const Ref<Node> piece = build(stage);
    for (const std::string& part : parts) EXPECT_TRUE(piece->Find(part)) << piece->Name() << " has no " << part;
    // The lists above name only some lanes for the stops, but every piece needs a node for each
    // entry of LaneZ, at exactly that depth.
    for (std::size_t i = 0; i < Countryside::LaneZ.size(); ++i) {
      EXPECT_FLOAT_EQ(piece->Find(fmt::format("Lane{}", i))->Position().z, Countryside::LaneZ[i]);
    }
  }
  // Lane 0 has the greatest z and lane 2 the least, with more than 1.5 between neighbours.
  EXPECT_GT(Countryside::LaneZ[0] - Countryside::LaneZ[1], 1.5f);
  EXPECT_GT(Countryside::LaneZ[1] - Countryside::LaneZ[2], 1.5f);

  // The traffic light starts red, and switches both ways.
  const Ref<Node> light = RoadStops::AddRoadworks(stage, 0)->Find("TrafficLight");
  // Reads the colour afresh at each call, so that it can be compared before and after a switch.
  const auto lamp = [&](const char* name) { return light->Find(name)->Get<MeshRenderer>()->GetColor(); };
  EXPECT_FALSE(RoadStops::IsTrafficLightGreen(light));
  const Color red = lamp("RedLamp");
  RoadStops::SetTrafficLight(light, true);
  EXPECT_TRUE(RoadStops::IsTrafficLightGreen(light));
  // The red lamp grows darker while the light is green, and must come back to exactly its first
  // colour.
  EXPECT_LT(lamp("RedLamp").r, red.r);
  RoadStops::SetTrafficLight(light, false);
  EXPECT_EQ(lamp("RedLamp"), red);
}

// How far along the ray its first triangle lies, from either side.
std::optional<float> FirstHit(const Geometry& geometry, Vec3 from, Vec3 direction) {
  std::optional<float> nearest;
  // Solves from + t * direction = a + u * ab + v * ac for each triangle. With corners (0, 0, 1),
  // (1, 0, 1) and (0, 1, 1), a ray from (0.25, 0.25, 0) along +z gives a determinant of -1, u = v
  // = 0.25 and t = 1. Dividing by the determinant with its sign is what lets either side count.
  for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
    const auto corner = [&](int k) { return geometry.vertices[geometry.indices[i + k]].position; };
    const Vec3 a = corner(0), ab = corner(1) - a, ac = corner(2) - a;
    const Vec3 across = Cross(direction, ac);
    const float determinant = Dot(ab, across);
    // The ray runs along the plane of the triangle, or the triangle has no area, so there is no
    // single point to divide out.
    if (std::abs(determinant) < 1e-9f) continue;
    const Vec3 offset = from - a;
    const float u = Dot(offset, across) / determinant;
    const Vec3 up = Cross(offset, ab);
    const float v = Dot(direction, up) / determinant, t = Dot(ac, up) / determinant;
    // Only points within the triangle and ahead of the start count. The result is a distance when
    // the direction has length 1, otherwise a multiple of that length.
    if (u >= 0 && v >= 0 && u + v <= 1 && t > 0 && (!nearest || t < *nearest)) nearest = t;
  }
  return nearest;
}

// A hedge leaves out the parts of its puffs inside its core or the puffs beside it, and nothing that shows: every ray
// from the open air towards its core meets its surface before the core, at a fine level and at a coarse one.
TEST(Countryside, AHedgeShowsNoHoleWhereItsHiddenPartsAreLeftOut) {
  constexpr float Length = 5;
  const MeshPtr hedge = Models::Hedge(Length);
  for (const float tolerance : {0.008f, 0.064f}) {
    SCOPED_TRACE(tolerance);
    const Geometry shape = hedge->Tessellate(tolerance);
    // Keeps 0.4 away from both ends of the hedge, so that every target lies well within its core.
    for (float x = -Length / 2 + 0.4f; x < Length / 2 - 0.4f; x += 0.21f) {
      const Vec3 core{x, 0.4f, 0};
      for (float pitch = 5; pitch < 175; pitch += 15) {
        for (float yaw = 7; yaw < 360; yaw += 20) {
          // The ray starts exactly Length away from the core, so a hit at less than Length lies
          // before it. A hit further on would mean that the ray slipped through a gap and struck
          // the far side.
          const Vec3 towards = Euler(pitch, yaw, 0) * Forward, from = core - towards * Length;
          if (from.y < 0) continue;
          const std::optional<float> hit = FirstHit(shape, from, towards);
          ASSERT_TRUE(hit && *hit < Length) << "at x " << x << ", pitch " << pitch << ", yaw " << yaw;
        }
      }
    }
  }
}

TEST(Countryside, TheRoadAndEveryStopDrawInFewCalls) {
  Screen::SetSize(320, 180);
  const auto stage = Node::CreateDormant("Stage");
  Countryside::AddLandscape(stage);
  // Seven pieces side by side, centred on x = 0. The index takes negative values too.
  for (int i = -3; i <= 3; ++i) Countryside::AddRoadPiece(stage, i * Countryside::TileLength, i);
  // A quarter of a stop apart, the three stops overlap around the middle, which does not matter
  // when only the calls are counted.
  RoadStops::AddPetrolStation(stage, -Countryside::StopLength / 4);
  RoadStops::AddLayBy(stage, 0);
  RoadStops::AddRoadworks(stage, Countryside::StopLength / 4);
  Outdoors::AddCamera(stage, {0, 9, -20}, {0, 1, 4});
  stage->Wake();
  // The picture has to be taken first, as the statistics are read from it.
  ASSERT_TRUE(Graphics::Capture());
  EXPECT_LT(Graphics::Statistics().drawCalls, 45);
}

}  // namespace
}  // namespace Testing
