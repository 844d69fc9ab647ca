/*
 * Puts the surroundings of a scene under a parent node: light, camera, ground, hills, clouds,
 * fences and flowers. AddCountryside joins the common ones under one node, and the rest can be
 * called alone. Meshes come from Model under a key that holds what shapes them, while place, size
 * and often colour are set on the node or renderer. Scattered things draw from a generator with a
 * set seed, so the same arguments give the same layout, and adding or moving a draw shifts what
 * follows it.
 */
#include "content/scenery/Outdoors.h"

namespace Content {

// Four overlapping balls. The widest rests on y = 0 and the others start a little above it, so the
// cloud has a fairly level foot. No paint is given, as AddCloud's material does the shading.
MeshPtr Models::Cloud() {
  return Model("Cloud", [](MeshKit& kit) {
    kit.Ball({4.9f, 1.1f, 1.8f}).At(0, 0.55f, 0);
    kit.Ball({2.1f, 1.9f, 1.8f}).At(-0.25f, 1.1f, 0);
    kit.Ball({1.6f, 1.35f, 1.5f}).At(1.05f, 0.88f, -0.1f);
    kit.Ball({1.4f, 1.1f, 1.3f}).At(-1.5f, 0.72f, -0.1f);
  });
}

namespace Outdoors {
namespace {

constexpr float GroundRadius = 400;
constexpr float PicketSpacing = 0.55f;
constexpr int PicketsPerPanel = 5;

// Made on the first call and shared from then on. Waves gives smooth bumps from 0 to 1 that repeat
// at each whole number. The matrix turns and stretches the ground's x and z, and a second set of
// waves bends the first, so that the pattern doesn't show as a grid. Where the two waves add up to
// more than 1.2 the colour is darkened in full, by 6.5% in red, and below 0.8 not at all.
const MaterialPtr& GroundMaterial() {
  static const MaterialPtr material = Material::Create(Shader::Register({
      .name = "Outdoors/Ground",
      .functions = "vec2 Waves(vec2 p) { p = abs(fract(p) * 2. - 1.); return p * p * (3. - 2. * p); }",
      .surface = R"(
        vec2 place = mat2(.14, .07, -.1, .19) * s.position.xz;
        vec2 waves = Waves(place + Waves(place.yx * .63) * .4);
        float mottle = smoothstep(.8, 1.2, waves.x + waves.y);
        s.color *= mix(vec3(1), vec3(.935, .975, .94), mottle);
        s.normal = vec3(0, 1, 0);
        s.gloss = 0.;)",
  }));
  return material;
}

// Too far off for the haze: clouds take their shade from the sky instead, and sway a little.
const MaterialPtr& CloudMaterial() {
  // The cloud's place sets the phase of its sway, so that they don't all move as one. Shade goes
  // by height in the mesh plus a little for the way the surface faces: a downward face at the foot
  // gives -0.25 and is fully shaded, an upward one at 0.85 gives 1.1 and is fully bright.
  static const MaterialPtr material = Material::Create(Shader::Register({
      .name = "Outdoors/Cloud",
      .kind = ShaderKind::Unlit,
      .vertex = "position.x += sin(TIME * .09 + origin.x) * .7;",
      .surface = R"(
        vec3 bright = min(sqrt(pass.skyFill.rgb + pass.sun.rgb), 1.), shade = mix(pass.horizon.rgb, pass.zenith.rgb, .08);
        s.color *= mix(shade, bright, smoothstep(-.2, 1.1, s.local.y + s.normal.y * .25));)",
  }));
  return material;
}

// For what is too flat, small or far for its shadow to matter.
Ref<MeshRenderer> AddShadowless(Ref<Node> parent, MeshPtr mesh, Vec3 position = {}, float yaw = 0, float scale = 1) {
  const Ref<MeshRenderer> renderer = AddModel(parent, std::move(mesh), position, yaw, scale)->Get<MeshRenderer>();
  renderer->castsShadows = false;
  return renderer;
}

// A knoll 24 wide, with a few small trees on it.
MeshPtr Hill(Color color, int trees) {
  return Model(Key("Hill", color, trees), [&](MeshKit& kit) {
    constexpr Vec3 Radii{14, 4.6f, 8};
    constexpr float Sunk = 2.2f;
    // Its shade runs from the foot of the whole dome, under the ground, to its top.
    const Color top = Lerp(color, Palette::Lime, 0.3f);
    // The dome is 28 wide and sunk by 2.2 of its 4.6, which leaves about 24.6 at ground level and
    // a top 2.4 high. The paint therefore starts 48% of the way up the gradient.
    kit.Dome(Radii * Vec3(2, 1, 2), Sunk).Paint(Lerp(color, top, Sunk / Radii.y), top).Matte().Glow(0.25f);

    MeshKit tree;
    tree.Lathe({{0.08f, -0.1f}, {0.06f, 0.4f}}).Paint(Palette::Bark);
    tree.Ball({0.8f, 0.9f, 0.8f}).At(0, 0.7f, 0).Paint(Palette::Pine, Palette::Leaf);
    RandomGenerator random(trees);
    for (int i = 0; i < trees; ++i) {
      // Each tree has its own slot along x, so they can't bunch up, and a negative z, on the side
      // the hill shows. With no trees the loop doesn't run, and nothing is divided by 0.
      const Vec2 place{Lerp(-0.55f, 0.55f, (i + random.Value()) / trees), random.Range(-0.6f, -0.15f)};
      // Places are fractions of the radii, and the root gives the dome's height there. At the
      // outermost, (0.55, -0.6), it is 0.58 x 4.6 - 2.2 = 0.47, so a tree's foot is always above
      // the ground.
      const Vec3 foot = Vec3(place.x, std::sqrt(1 - SqrMagnitude(place)), place.y) * Radii + Down * Sunk;
      kit.Add(tree).At(foot).Scale(random.Range(0.9f, 1.5f)).Matte();
    }
  });
}

// A panel 2.75 wide about its middle, with pickets from x = -1.1 to 1.1 whose feet go 0.2 into the
// ground. The rails are 0.04 longer than the panel, so that they run into those of the next one.
MeshPtr FencePanel(Color color) {
  return Model(Key("FencePanel", color), [&](MeshKit& kit) {
    constexpr float Width = PicketSpacing * PicketsPerPanel;
    const Outline picket{{-0.18f, -0.2f}, {0.18f, -0.2f}, {0.18f, 0.98f}, {0, 1.2f}, {-0.18f, 0.98f}};
    MeshKit panel;
    panel.Extrude(Outlines::Rounded(picket, 0.12f), 0.09f, 0.025f)
        .At((PicketSpacing - Width) / 2, 0, 0)
        .Repeat(PicketsPerPanel, Right * PicketSpacing);
    panel.Box({Width + 0.04f, 0.13f, 0.07f}, 0.02f).At(0, 0.3f, 0.08f).Repeat(2, Up * 0.45f);
    kit.Add(panel).Paint(color).Gloss(0.2f).Glow(0.2f);
  });
}

}  // namespace

// Daylight is whatever Lighting holds by default, and it is also what AddLighting uses when given
// nothing.
Lighting Day() { return {}; }

// The sun stands about 31 degrees up, against 52 for Night. Both put it on the -z side, which
// models turn to the viewer. Fields not named here keep their defaults.
Lighting Evening() {
  return {.toSun = {-0.8f, 0.55f, -0.45f},
          .sun = Color::Hex(0xe6b488),
          .skyFill = Color::Hex(0xb0a4c4),
          .groundFill = Color::Hex(0xb0968c),
          .zenith = Color::Hex(0x9a96e0),
          .horizon = Color::Hex(0xffd6b0)};
}

Lighting Night() {
  return {.toSun = {0.45f, 0.9f, -0.55f},
          .sun = Color::Hex(0x8088b0),
          .skyFill = Color::Hex(0x7882c0),
          .groundFill = Color::Hex(0x6868a0),
          .zenith = Color::Hex(0x1c2460),
          .horizon = Color::Hex(0x4c58a4)};
}

Ref<SceneLighting> AddLighting(Ref<Node> parent, const Lighting& lighting) {
  return parent->AddChild("Lighting")->Add<SceneLighting>([&](SceneLighting& added) { added.lighting = lighting; });
}

// `lookAt` must differ from `position`, or there is no direction to look in.
Ref<Camera> AddCamera(Ref<Node> parent, Vec3 position, Vec3 lookAt, float fieldOfView) {
  const Ref<Node> node = parent->AddChild("Camera", position, LookRotation(lookAt - position));
  node->SetTag(Camera::MainTag);
  return node->Add<Camera>([&](Camera& camera) {
    camera.fieldOfView = fieldOfView;
    camera.nearPlane = 0.5f;
    // The ground is at most this far across, so its far edge stays in range from anywhere above
    // it.
    camera.farPlane = 2 * GroundRadius;
  });
}

Ref<Node> AddGround(Ref<Node> parent, Color color) {
  const MeshPtr disc = Model("Ground", [](MeshKit& kit) { kit.Disc(GroundRadius).Matte(); });
  const Ref<MeshRenderer> ground = AddShadowless(parent, disc);
  ground->material = GroundMaterial();
  // The colour isn't in the mesh's key, so it has to be set here, on the renderer.
  ground->SetColor(color);
  ground->GetNode()->SetName("Ground");
  return ground->GetNode();
}

Ref<Node> AddHills(Ref<Node> parent, float clearRadius) {
  constexpr int PerRing = 14;
  const Ref<Node> hills = parent->AddChild("Hills");
  RandomGenerator random(5);
  // Near and far hills take turns, about 12.9 degrees apart. For a clear radius of 26 the near
  // ones are centred 32.5 to 37.7 away and the far ones 54.6.
  for (int i = 0; i < 2 * PerRing; ++i) {
    const bool far = i % 2;
    const float bearing = 360.f * (i + 1.1f) / (2 * PerRing);
    const float scale = clearRadius / 26 * (far ? random.Range(1.2f, 1.6f) : random.Range(0.7f, 0.95f));
    const Vec3 position = Euler(0, bearing, 0) * Forward * clearRadius * (far ? 2.1f : random.Range(1.25f, 1.45f));
    const MeshPtr hill =
        far ? Hill(Color::Hex(0x4fb278), 0) : Hill(i % 4 ? Color::Hex(0x6cc25a) : Palette::Meadow, 3 + i % 4);
    // A yaw equal to the bearing turns the hill's -z side, with its trees, to the middle.
    AddShadowless(hills, hill, position, bearing, scale);
  }
  return hills;
}

Ref<Node> AddHillRow(Ref<Node> parent, float length, float z) {
  const Ref<Node> hills = parent->AddChild("Hills");
  RandomGenerator random(7);
  constexpr float NearSpacing = 34, FarSpacing = 52;
  // A length of 100 gives near hills from steps at 0, 34 and 68, and far ones at 0 and 52. Even
  // the smallest near hill is about 46 wide, more than the 42 that can lie between two centres.
  for (int i = 0; i * NearSpacing < length; ++i) {
    const MeshPtr hill = Hill(i % 3 ? Color::Hex(0x6cc25a) : Palette::Meadow, 3 + i % 4);
    const Vec3 at{i * NearSpacing - length / 2 + random.Range(0, 8), 0, z + random.Range(0, 10)};
    AddShadowless(hills, hill, at, random.Range(-20, 20), random.Range(1.9f, 2.6f));
  }
  for (int i = 0; i * FarSpacing < length; ++i) {
    const Vec3 at{i * FarSpacing - length / 2 + random.Range(0, 12), 0, z + random.Range(45, 60)};
    AddShadowless(hills, Hill(Color::Hex(0x4fb278), 0), at, random.Range(-20, 20), random.Range(3.2f, 4.3f));
  }
  return hills;
}

Ref<Node> AddClouds(Ref<Node> parent) {
  constexpr int Count = 26;
  const Ref<Node> clouds = parent->AddChild("Clouds");
  RandomGenerator random(3);
  for (int i = 0; i < Count; ++i) {
    // The jitter stays within a slot of 13.8 degrees and keeps neighbours at least half a slot
    // apart.
    const float bearing = 360.f * (i + random.Range(0.2f, 0.7f)) / Count;
    // Every third cloud rides high, the others low over the hills.
    const float height = i % 3 == 2 ? random.Range(20, 34) : random.Range(5, 10.5f);
    const Vec3 position = Euler(0, bearing, 0) * Forward * random.Range(150, 175) + Up * height;
    // Odd clouds turn their backs, so that one mesh looks like two.
    AddCloud(clouds, position, bearing + 180 * (i % 2), random.Range(2.8f, 4.4f));
  }
  return clouds;
}

Ref<Node> AddCloud(Ref<Node> parent, Vec3 position, float yaw, float scale) {
  const Ref<MeshRenderer> cloud = AddShadowless(parent, Models::Cloud(), position, yaw, scale);
  cloud->material = CloudMaterial();
  cloud->GetNode()->SetName("SkyCloud");
  return cloud->GetNode();
}

Ref<SceneLighting> AddCountryside(Ref<Node> parent, float clearRadius) {
  const Ref<Node> countryside = parent->AddChild("Countryside");
  AddGround(countryside);
  AddHills(countryside, clearRadius);
  AddClouds(countryside);
  return AddLighting(countryside);
}

// The cross product makes the fence's own x run from `from` to `to`, so the points must differ.
// Pickets stand on its -z side and rails behind; swapping the points turns it round.
Ref<Node> AddFence(Ref<Node> parent, Vec3 from, Vec3 to, Color color) {
  constexpr float PanelWidth = PicketSpacing * PicketsPerPanel;
  const Ref<Node> fence = parent->AddChild("Fence", from, LookRotation(Cross(to - from, Up)));
  // Panels are stretched to fit a whole number: a length of 10 makes 10 / 2.75 = 3.6, so 4 panels,
  // each 2.5 wide and scaled by 0.91. A very short fence still gets one.
  const int panels = std::max(1, RoundToInt(Distance(from, to) / PanelWidth));
  const float width = Distance(from, to) / panels;
  for (int i = 0; i < panels; ++i) {
    AddModel(fence, FencePanel(color), Right * width * (i + 0.5f))->SetLocalScale({width / PanelWidth, 1, 1});
  }
  return fence;
}

Ref<Node> AddMeadowFlowers(Ref<Node> parent, Rect area, int count, const std::function<bool(Vec3)>& keepClear) {
  const std::array flowers{Models::Daisy(), Models::Daisy(Palette::Rose), Models::Tulip(Palette::Coral),
                           Models::Daisy(Palette::Yellow)};
  const Ref<Node> meadow = parent->AddChild("Flowers");
  // Steps that spread points evenly over a square, without rows.
  constexpr Vec2 Stride{0.7548777f, 0.5698403f};
  RandomGenerator random(count);
  for (int i = 0; i < count; ++i) {
    // The jitter can carry a plant up to 0.4 outside the area.
    const Vec2 place = area.Min() + area.Size() * glm::fract(Stride * i) + random.InsideUnitCircle() * 0.4f;
    const Vec3 position{place.x, 0, place.y};
    const float yaw = random.Range(-30, 30), scale = random.Range(0.8f, 1.15f);
    const MeshPtr plant = random.Value() < 0.5f ? Models::GrassTuft() : flowers[random.RangeInt(0, flowers.size())];
    // Tested after all the draws, so that clearing a spot leaves the other plants where they were.
    // A plant left out isn't replaced, so there may be fewer than `count`.
    if (keepClear && keepClear(position)) continue;
    // Compares mesh pointers, which relies on GrassTuft() returning the same mesh each time.
    AddModel(meadow, plant, position, yaw, scale)->Get<MeshRenderer>()->castsShadows = plant != Models::GrassTuft();
  }
  return meadow;
}

}  // namespace Outdoors
}  // namespace Content
