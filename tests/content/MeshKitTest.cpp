/*
 * Checks the kit that models are built from: how long models live, when their geometry is made,
 * and whether the shapes are right. Shapes are judged by measures that hold for any tessellation,
 * such as volume, distance from a sphere and length of normals, and are made at a fine and a
 * coarse tolerance to see that detail falls away. Other tests count calls of the builders to show
 * when a model is shared, and when it is made anew. The last test draws the showcase and looks at
 * its cost and colours.
 */
#include "content/kit/MeshKit.h"

#include "content/kit/Shapes.h"
#include "content/scenery/Showcase.h"
#include "engine/render/Graphics.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace Content;

// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Geometry& geometry) {
  // Adds up the signed tetrahedra between each triangle and the origin; a triangle that faces
  // inwards takes away. The shift by (1, 2, 3) cancels out over a closed surface. It makes a
  // missing face show even on a plane through the origin, where that face would have added nothing
  // and its loss would go unnoticed.
  float volume = 0;
  for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
    const auto corner = [&](int k) { return geometry.vertices.at(geometry.indices[i + k]).position + Vec3(1, 2, 3); };
    volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(MeshKit, AModelIsSharedWhileShownAndBuiltAgainAfterwards) {
  int builds = 0;
  const auto model = [&] { return Model("Test/Counted", [&](MeshKit& kit) { ++builds, kit.Ball(1); }); };
  MeshPtr shown = model();
  EXPECT_EQ(model(), shown);
  EXPECT_EQ(builds, 1);
  // A weak pointer watches the mesh without keeping it alive, so it expires only if the kit holds
  // no owning pointer either.
  const std::weak_ptr<Mesh> gone = shown;
  shown = nullptr;
  EXPECT_TRUE(gone.expired());
  // The same key must now run the builder again, as the count below confirms.
  EXPECT_TRUE(model());
  EXPECT_EQ(builds, 2);
}

// A model made of others keeps their recipes, not their geometry, and is the same at every level for it.
TEST(MeshKit, AModelOfModelsKeepsNoneOfThemAlive) {
  MeshPtr part = Model("Test/Part", [](MeshKit& kit) { kit.Ball(Vec3(1, 0.5f, 1)); });
  // Taken while the part still exists, for comparison with the whole once it is gone.
  const Geometry fine = part->Tessellate(0.002f), coarse = part->Tessellate(0.05f);
  MeshKit kit;
  kit.Add(part);
  const MeshPtr whole = kit.Build();
  const std::weak_ptr<Mesh> gone = part;
  part = nullptr;
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(whole->Tessellate(0.002f).vertices.size(), fine.vertices.size());
  EXPECT_EQ(whole->Tessellate(0.05f).indices, coarse.indices);
}

// A model that serves only as a part of another is never tessellated on its own.
TEST(MeshKit, APartIsTessellatedOnlyWithTheWhole) {
  int tessellated = 0;
  MeshKit kit;
  kit.Add(Model("Test/OnlyAPart", [&](MeshKit& part) {
    // The comma counts the call and then gives the shape, so the counter shows how often geometry
    // is really made.
    part.Add([&](float tolerance) { return ++tessellated, Shapes::Ellipsoid(Vec3(0.5f), -90, tolerance); });
  }));
  const MeshPtr whole = kit.Build();
  // Build must only note down the recipe; the geometry waits until a tolerance is asked for.
  EXPECT_EQ(tessellated, 0);
  whole->Tessellate(0.05f);
  EXPECT_EQ(tessellated, 1);
}

TEST(MeshKit, ShapesAreClosedFaceOutwardsAndCoarsen) {
  struct Case {
    const char* name;
    float volume;
    std::function<void(MeshKit&)> add;
  };
  // An L of area 3, a 2 by 1 foot with a 1 by 1 square on it, so its extrusion by 1 has volume 3.
  // Filling the hollow corner would make it larger.
  const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // The volumes follow from the sizes. The ball has half-axes 0.5, 1 and 1.5, so 4/3 * Pi * 0.75 =
  // Pi. The arc is half a torus, Pi * Pi / 4, with a rounded end of radius 0.5 at each side,
  // together a sphere of Pi / 6. The capsule is a cylinder of 2 * Pi and a sphere of 4/3 * Pi. The
  // cup is 8 * Pi less a hollow of Pi. A unit box set around three times and mirrored gives 6; its
  // negative scale would turn it inside out if the winding were not turned back.
  const Case cases[] = {
      {"box", 6, [](MeshKit& kit) { kit.Box({1, 2, 3}); }},
      {"ball", Pi, [](MeshKit& kit) { kit.Ball({1, 2, 3}); }},
      {"puff", Pi, [](MeshKit& kit) { kit.Puff({1, 2, 3}); }},
      {"cylinder", 2 * Pi, [](MeshKit& kit) { kit.Cylinder(1, 2); }},
      {"cone", Pi, [](MeshKit& kit) { kit.Cone(1, 0, 3); }},
      {"torus", Pi * Pi / 2, [](MeshKit& kit) { kit.Torus(1, 0.5f); }},
      {"arc", Pi * Pi / 4 + Pi / 6, [](MeshKit& kit) { kit.Torus(1, 0.5f, 180); }},
      {"capsule", Pi * 10 / 3, [](MeshKit& kit) { kit.Capsule({}, {0, 0, -2}, 1); }},
      {"cup", 7 * Pi, [](MeshKit& kit) { kit.Lathe({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}); }},
      {"concave extrusion", 3, [&](MeshKit& kit) { kit.Extrude(ell, 1); }},
      {"copies", 6, [](MeshKit& kit) { kit.Box(One).Scale({1, -1, 1}).At(3, 0, 0).Around(3).Mirror(); }},
      {"pieces", 3, [](MeshKit& kit) { kit.Box(One), kit.Box({1, 2, 1}).Scale({-1, 1, 1}).At(3, 0, 0); }},
  };
  for (const auto& [name, volume, add] : cases) {
    SCOPED_TRACE(name);
    MeshKit kit;
    add(kit);
    const Geometry fine = kit.Tessellate(0.001f);
    EXPECT_NEAR(VolumeOf(fine), volume, volume * 0.01f);
    // The coarse version must need less than half the triangles of the fine one.
    EXPECT_LT(kit.Tessellate(0.1f).indices.size() * 2, fine.indices.size());
    for (const Vertex& vertex : fine.vertices) ASSERT_NEAR(Magnitude(vertex.normal), 1, 0.01f);
  }
}

// Its rings near the poles have fewer corners than a ball's, which are as many as at its waist.
TEST(MeshKit, APuffIsAsTrueAsABallInFewerTriangles) {
  constexpr float Radius = 0.45f;
  // How far inside the sphere the middle of a triangle lies, at the most.
  const auto deepest = [](const Geometry& geometry) {
    // The corners lie on the sphere, so the depth of a triangle's middle tells how much the flat
    // face cuts off.
    float depth = 0;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
      Vec3 middle{};
      for (int k = 0; k < 3; ++k) middle += geometry.vertices.at(geometry.indices[i + k]).position / 3.f;
      depth = std::max(depth, Radius - Magnitude(middle));
    }
    return depth;
  };
  for (const float tolerance : {0.002f, 0.008f, 0.032f}) {
    SCOPED_TRACE(tolerance);
    const Geometry ball = Shapes::Ellipsoid(Vec3(Radius), -90, tolerance);
    const Geometry puff = Shapes::ThriftyEllipsoid(Vec3(Radius), tolerance);
    // At least 15% fewer triangles, for a surface at most 10% further from the sphere.
    EXPECT_LT(puff.indices.size(), 0.85f * ball.indices.size());
    EXPECT_LT(deepest(puff), 1.1f * deepest(ball));
  }
}

TEST(MeshKit, ABuriedDomeIsTheSameDomeAboveTheGroundAndNothingBelow) {
  constexpr Vec3 Size{4, 2, 6};
  constexpr float Buried = 0.8f;
  MeshKit whole, buried;
  // The plain dome is lowered by the same depth, so that the two stand alike above the ground.
  whole.Dome(Size).At(0, -Buried, 0);
  buried.Dome(Size, Buried);
  const Geometry dome = buried.Tessellate(0.001f);
  float lowest = Infinity, highest = -Infinity;
  for (const Vertex& vertex : dome.vertices) {
    // Undoes the sinking and divides by the half-axes, which puts every corner of the dome on a
    // unit sphere. The top at y = 1.2 becomes (1.2 + 0.8) / 2 = 1.
    const Vec3 unit = (vertex.position + Up * Buried) / Vec3(Size.x / 2, Size.y, Size.z / 2);
    ASSERT_NEAR(Magnitude(unit), 1, 1e-3f);
    ASSERT_GT(Dot(vertex.normal, unit), 0.5f);
    lowest = std::min(lowest, vertex.position.y), highest = std::max(highest, vertex.position.y);
  }
  // The dome is cut off at the ground itself, leaving neither a gap nor a hidden rim below.
  EXPECT_NEAR(lowest, 0, 1e-4f);
  EXPECT_NEAR(highest, Size.y - Buried, 1e-4f);
  EXPECT_LT(dome.indices.size(), whole.Tessellate(0.001f).indices.size());
}

TEST(MeshKit, ModelsAreSharedByKey) {
  const auto ball = [](Color color) {
    // The colour is part of the key, so a red and a blue ball are two models.
    return Model(Key("Ball", color), [&](MeshKit& kit) { kit.Ball(1).Paint(color).Matte(); });
  };
  // Both results live until the comparison is done, so the second call finds the first one's mesh.
  EXPECT_EQ(ball(Palette::Red), ball(Palette::Red));
  EXPECT_EQ(ball(Palette::Blue)->Vertices().front().color, Palette::Blue);
}

TEST(Showcase, DrawsInFewCallsAndLeavesTheSimulationAlone) {
  Screen::SetSize(320, 180);
  // A copy of the shared generator, taken before the build. If building drew even one number from
  // the shared one, the next values of the two would differ below.
  RandomGenerator untouched = Random::Generator();
  const auto stage = Node::CreateDormant("Stage");
  Showcase::Build(stage, 300);
  stage->Wake();
  const Bitmap picture = Graphics::Capture().value();
  EXPECT_EQ(Random::Value(), untouched.Value());
  EXPECT_LT(Graphics::Statistics().drawCalls, 80);
  // The picture's rows count from the bottom: a corner at the top should be sky and one at the
  // bottom grass.
  const Pixel sky = picture.At(318, 179), grass = picture.At(2, 2);
  EXPECT_GT(sky.b, sky.r);
  EXPECT_GT(grass.g, grass.b);
}

}  // namespace
}  // namespace Testing
