/*
 * Builds the beach as a tree of named nodes under "Beach". AddBeach lays the ground, sea, distance
 * and clouds, then calls one function for each of the four play areas. The Lay functions fill a
 * mesh kit with scenery that stays put, while the Add functions create nodes for what is moved,
 * looked up or used as a marker. Node names and positions are what other code finds its way by, so
 * they must stay in step with the list in Beach.h. Measures that several places share come from
 * the constants there.
 */
#include "content/beach/Beach.h"

#include "content/beach/BeachModels.h"
#include "content/scenery/Outdoors.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Content::Beach {

using namespace Palette;

namespace {

constexpr Color BeachSand = Color::Hex(0xf9e0a8);
// Used twice, for the drawn car park in LayFreePlay and for the "CarPark" node in AddFreePlay.
// Both also write out the same turn of 35 degrees, so a change to one needs the other.
constexpr Vec3 CarParkAt{-5, 0, 4.6f};

// The sea: shallows by the shore that deepen towards the horizon, glints that drift, and a lapping edge of foam.
const MaterialPtr& SeaMaterial() {
  // Created on the first call and shared from then on. The 7 in the shader's `edge` is ShoreZ
  // written out, so the two must change together. The three sines move the waterline by at most
  // 1.05, between z = 5.95 and 8.05, and whatever lies before it is discarded, so that the sand
  // shows.
  static const MaterialPtr material = Material::Create(Shader::Register({.name = "Beach/Sea", .surface = R"(
    float edge = 7. + .45 * sin(s.position.x * .31) + .25 * sin(s.position.x * .83 + 1.7) + .35 * sin(TIME * .7);
    float fromEdge = s.position.z - edge;
    if (fromEdge < 0.) discard;
    float depth = clamp(fromEdge / 40., 0., 1.);
    s.color = mix(vec3(.55, .9, .93), mix(vec3(.2, .7, .92), vec3(.1, .48, .85), depth), smoothstep(0., 6., fromEdge));
    vec2 p = s.position.xz * vec2(.5, 1.1);
    float glint = Noise(p + vec2(TIME * .25, TIME * .1)) * Noise(p * 1.7 - vec2(TIME * .15, 0.));
    s.color = mix(s.color, vec3(1), smoothstep(.42, .55, glint) * .55 * (1. - depth));
    float foam = 1. - smoothstep(.25, .7, fromEdge);
    foam = max(foam, (1. - smoothstep(.05, .25, abs(fromEdge - 1.3 - .4 * sin(TIME * .7 + s.position.x * .2)))) * .7);
    s.color = mix(s.color, vec3(1), foam);
    s.normal = vec3(0, 1, 0);
    s.gloss = .5;
    s.glow = .35;)"}));
  return material;
}

// Free play's ground, but for what moves or is picked up: towels, the car park and its kerbs, a beach hut or two, palm
// trees, dunes with grass on them and rocks.
void LayFreePlay(MeshKit& kit) {
  kit.Add(Models::Towel(Blue)).Turn(0, 12, 0).At(-0.6f, 0, -0.4f);
  kit.Add(Models::Towel(Pink)).Turn(0, -14, 0).At(1.5f, 0, 0.1f);
  // Put together flat about its own origin, then turned and placed as one piece, so the numbers
  // below are the car park's own.
  MeshKit carPark;
  carPark.Extrude(Outlines::RoundedRect({6.4f, 4.6f}, 0.8f), 0.05f, 0.02f)
      .Turn(90, 0, 0)
      .At(0, 0.025f, 0)
      .Paint(Color::Hex(0x8a93a3))
      .Matte();
  // Three stripes, at x = -2.2, 0 and 2.2. They reach from y = 0.04 to 0.07, so their tops stand
  // clear of the tarmac.
  carPark.Box({0.1f, 0.03f, 1.6f}, 0.01f).At(-2.2f, 0.055f, 1.2f).Repeat(3, Right * 2.2f).Paint(White).Matte();
  carPark.Box({6.2f, 0.18f, 0.22f}, 0.06f).At(0, 0.09f, -2.35f).Paint(Stone).Gloss(0.1f);
  kit.Add(carPark).Turn(0, 35, 0).At(CarParkAt);
  kit.Add(Models::BeachHut(Blue)).Turn(0, 20, 0).At(-9.8f, 0, 8.5f);
  kit.Add(Models::BeachHut(Red)).Turn(0, 8, 0).At(-12.8f, 0, 7.8f);
  kit.Add(Models::BeachHut(Yellow)).Turn(0, -5, 0).At(-15.8f, 0, 7.4f);
  kit.Add(Models::PalmTree()).Turn(0, 160, 0).At(-4.2f, 0, 7.2f);
  kit.Add(Models::PalmTree()).Turn(0, 20, 0).Scale(0.85f).At(8.4f, 0, 6);
  kit.Add(Models::Windbreak()).Turn(0, -10, 0).At(-1.4f, 0, 4.2f);
  kit.Add(Models::Rock()).Turn(0, 40, 0).At(6.8f, 0, -3.2f);
  kit.Add(Models::Rock()).Scale(0.6f).At(7.6f, 0, -2.4f);
  kit.Add(Models::Shell(Coral)).Turn(0, 30, 0).At(-2.2f, 0, -3.8f);
  kit.Add(Models::Shell(Lilac)).Turn(0, -60, 0).At(2.8f, 0, -4.6f);
  kit.Add(Models::Shell(Butter)).Turn(0, 100, 0).At(5.6f, 0, 4.6f);
  kit.Add(Models::Seaweed()).Scale(0.4f).At(-3.6f, 0, 6.2f);
  // The fixed seed gives the same dunes every time. One more or one fewer draw in the loop changes
  // all the dunes after it.
  RandomGenerator random(8);
  for (int i = 0; i < 9; ++i) {
    // The dunes' centres run from z = -7 to 5.8 and lie between x = -12 and -8, to the left of the
    // floor where figures walk.
    const Vec3 at{-10 + random.Range(-2, 2), 0, -7 + i * 1.6f};
    kit.Dome({random.Range(2.5f, 3.5f), random.Range(0.5f, 0.9f), 2}).At(at).Paint(BeachSand).Matte();
    // Spelled out in full, because plain `Models` here means the beach's own models.
    kit.Add(Content::Models::GrassTuft()).Scale(random.Range(1.5f, 2.2f)).At(at + Vec3(0.2f, 0.3f, 0)).Matte();
  }
}

// What lies far off: an island with a lighthouse, a sailing boat, and headlands on either side.
void LayDistance(MeshKit& kit) {
  // These stand between z = 60 and 140, well within the sea's box. The domes' feet lie below y =
  // 0, so the water hides their lower rims.
  kit.Dome({36, 5, 12}).At(-24, -0.5f, 120).Paint(Leaf, Meadow).Matte().Glow(0.3f);
  kit.Dome({30, 3.6f, 10}).At(-40, -0.5f, 126).Paint(Pine, Leaf).Matte().Glow(0.3f);
  kit.Dome({28, 7, 14}).At(60, -1, 140).Paint(Meadow, Grass).Matte().Glow(0.3f);
  kit.Dome({9, 2.4f, 6}).At(18, -0.3f, 90).Paint(BeachSand, Grass).Matte().Glow(0.3f);
  kit.Cone(1.2f, 0.9f, 7, 0.2f).At(19, 1.5f, 90).Paint(White).Glow(0.3f);
  kit.Cone(1.02f, 0.95f, 1, 0.05f).At(19, 4.5f, 90).Paint(Red).Glow(0.3f);
  kit.Cone(1.1f, 0.95f, 0.9f, 0.05f).At(19, 6.5f, 90).Paint(Red).Glow(0.3f);
  kit.Cone(1.3f, 0.1f, 1.3f, 0.1f).At(19, 8.5f, 90).Paint(Red).Glow(0.3f);
  kit.Ball(0.9f).At(19, 8.4f, 90).Paint(Butter).Glow(1);
  kit.Box({4, 0.8f, 1.4f}, 0.35f).At(-8, 0.3f, 60).Paint(White).Glow(0.3f);
  kit.Extrude({{0, 0}, {2.2f, 0}, {0, 4}}, 0.1f, 0.02f).At(-8.4f, 0.8f, 60).Paint(Ivory).Glow(0.4f);
  kit.Extrude({{0, 0}, {-1.6f, 0}, {0, 3.2f}}, 0.1f, 0.02f).At(-8.6f, 0.8f, 60).Paint(Red).Glow(0.4f);
}

Ref<Node> AddPart(Ref<Node> parent, const char* name, MeshPtr mesh, Vec3 position, float yaw = 0) {
  const Ref<Node> part = AddModel(parent, std::move(mesh), position, yaw);
  part->SetName(name);
  return part;
}

// Relies on AddModel having given the node a MeshRenderer.
Ref<Node> AddShadowless(Ref<Node> parent, const char* name, MeshPtr mesh, Vec3 position, float yaw = 0) {
  const Ref<Node> part = AddPart(parent, name, std::move(mesh), position, yaw);
  part->Get<MeshRenderer>()->castsShadows = false;
  return part;
}

// The two points must differ, or there is no direction to look in. A difference in height tilts
// the result, so callers that want something upright pass points of equal height.
Quat Facing(Vec3 from, Vec3 to) { return LookRotation(to - from); }

void AddFreePlay(Ref<Node> beach) {
  const Ref<Node> root = beach->AddChild("FreePlay");
  AddModel(root, Model("Beach/FreePlay", LayFreePlay))->SetName("Grounds");
  // An empty node laid over the drawn car park. The spot's 90 degrees add to the 35, and at 125
  // the car faces right and partly towards -z, where the camera is.
  root->AddChild("CarPark", CarParkAt, Euler(0, 35, 0))->AddChild("CarSpot", {0.4f, 0, -0.2f}, Euler(0, 90, 0));

  const Ref<Node> coolBox = AddPart(root, "CoolBox", Models::CoolBox(), {-3.3f, 0, -0.5f}, 25);
  AddPart(coolBox, "Lid", Models::CoolBoxLid(), {0, 0.52f, 0.36f});
  coolBox->AddChild("SpawnPoint1", {-0.22f, 0.6f, 0});
  coolBox->AddChild("SpawnPoint2", {0.22f, 0.6f, 0});
  const std::array<std::pair<Vec3, float>, 2> chairs{{{{-0.3f, 0, 1.1f}, -12}, {{1.6f, 0, 1.3f}, 14}}};
  for (std::size_t i = 0; i < chairs.size(); ++i) {
    const Ref<Node> chair = AddPart(root, i ? "Chair2" : "Chair1", Models::BeachChair(i ? Yellow : Teal),
                                    chairs[i].first, chairs[i].second);
    chair->AddChild("Seat", {0, 0.35f, -0.05f}, Euler(0, 180, 0));
  }
  // Scaled in x and z only, so the patch widens to its radius without growing taller.
  AddShadowless(root, "HotSand", Models::HotSand(), {-3.4f, 0, -3.6f})
      ->SetLocalScale(Vec3(HotSandRadius, 1, HotSandRadius));

  const std::pair<const char*, Vec3> spots[] = {
      {"LotionSpot", {0.4f, 0, -2.4f}},     {"CoffeeSpot", {-0.9f, 0, -3.3f}}, {"BoomBoxSpot", {2.9f, 0, -1.9f}},
      {"ToyCameraSpot", {-0.3f, 0, -1.6f}}, {"ParasolSpot", {0.8f, 0, 2.9f}},  {"SunglassesSpot", {1.3f, 0, -0.5f}},
      {"BucketSpot", {3.3f, 0, 1.4f}},
  };
  for (const auto& [name, at] : spots) root->AddChild(name, at);

  // The viewpoint brought down to the ground, (0, 0, -12.5), so that the figures turn towards the
  // camera without leaning back.
  const Vec3 camera = FreePlayViewpoint * Vec3(1, 0, 1);
  const std::array<Vec3, 4> homes{{{-1.4f, 0, -2.2f}, {0.2f, 0, -0.8f}, {1.6f, 0, -2.4f}, {3.1f, 0, -0.3f}}};
  for (std::size_t i = 0; i < homes.size(); ++i) {
    root->AddChild(fmt::format("Home{}", i + 1), homes[i], Facing(homes[i], camera));
  }
  // Faces +x, towards the waypoints, from beyond the left edge of FreePlayFloor at x = -8.
  root->AddChild("IntroStart", {-13, 0, -2}, Euler(0, 90, 0));
  root->AddChild("Waypoint1", {-4.2f, 0, -0.9f});
  root->AddChild("Waypoint2", {-2.6f, 0, -0.2f});

  // SetLocalEulerAngles replaces the yaw given to AddPart and does not add to it, which is why the
  // sign below states its -10 again.
  AddPart(root, "SurfBoardStand", Models::Surfboard(), {1.7f, 1.3f, 6.3f}, 0)->SetLocalEulerAngles({0, 15, 82});
  root->AddChild("SurfStart", {1.7f, 4.4f, 6.3f});
  root->AddChild("SandCastleStart", {4.9f, 2.9f, 2.4f});
  AddPart(root, "TreasureSign", Models::TreasureMap(), {2.8f, 1.3f, 4.6f}, -10)->SetLocalEulerAngles({-15, -10, 0});
  AddPart(root, "TreasureSignPost", Models::Spade(Wood), {2.8f, 0, 4.7f}, -10)->SetLocalScale(Vec3(1.3f));
  root->AddChild("TreasureHuntStart", {2.8f, 2.4f, 4.6f});
}

void AddSurf(Ref<Node> beach) {
  // Children of "Wave" are placed relative to it, while those of the root need WaveAt added.
  constexpr Vec3 WaveAt{0, 0, 23};
  const Ref<Node> root = beach->AddChild("Surf");
  const Ref<Node> wave = AddPart(root, "Wave", Models::Wave(), WaveAt);
  wave->AddChild("CenterPoint", {0, 1.4f, -1.75f});
  wave->AddChild("TrickZone", {0, 2.1f, -0.93f});
  wave->AddChild("Spray", {0, 3, -0.9f});
  wave->AddChild("BoardRest", {0, 1.45f, -1.9f}, Euler(0, -258, 0));
  // The ridden part of the wave reaches 5 to either side, so at x = 6 things appear just outside
  // it.
  const std::array<Vec3, 3> spawns{{{6, 0.8f, -2.5f}, {6, 1.5f, -1.75f}, {6, 2.1f, -1.15f}}};
  for (std::size_t i = 0; i < spawns.size(); ++i)
    root->AddChild(fmt::format("SpawnPoint{}", i + 1), WaveAt + spawns[i]);
  const std::array<Vec3, 3> specials{{{-2.4f, 2, -1.25f}, {0.8f, 1, -2.3f}, {2.8f, 2.2f, -1.15f}}};
  for (std::size_t i = 0; i < specials.size(); ++i) {
    root->AddChild(fmt::format("SpecialPoint{}", i + 1), WaveAt + specials[i]);
  }
  root->AddChild("LeftBound", WaveAt + Vec3(-12, 0, 0));
  AddShadowless(root, "ShoreStrip", Models::ShoreStrip(), {0, 0, 18});
  root->AddChild("FishJump", WaveAt + Vec3(2.5f, 0, -3.2f));
  root->AddChild("Confetti", WaveAt + Vec3(0, 3.8f, -2.5f));
  constexpr Vec3 CameraAt{0, 4.2f, 11};
  // The target lies 2.8 below the camera and 10.5 beyond it, so the view looks down by about 15
  // degrees.
  root->AddChild("ActivityCameraPosition", CameraAt, Facing(CameraAt, WaveAt + Vec3(0, 1.4f, -1.5f)));
  // The rig goes back to its place in free play, and the camera glides back down to it from out at sea.
  root->AddChild("ExitingCameraPosition", FreePlayViewpoint, Facing(FreePlayViewpoint, FreePlayPivot));
  root->AddChild("BeachLocation", {-0.6f, 0, 4.2f});
}

void AddSandCastle(Ref<Node> beach) {
  constexpr Vec3 CastleAt{4.6f, 0, 2.4f};
  // The turn of -15 carries over to the children. "DropPlane" and "Dolly" set their rotation in
  // the world instead, and so stay square to the view.
  const Ref<Node> castle = AddPart(beach, "SandCastle", Models::SandCastle(), CastleAt, -15);
  castle->AddChild("BaseBrick", {0, 0.3f, -0.9f});
  castle->AddChild("Floor", {0, 0.3f, 0});
  // Square to the view and in front of the plane that bricks are carried in, as the tree's is: a brick let fall moves
  // towards the camera and up, clear of the castle, and never down into the sand.
  castle->AddChild("DropPlane", {0, 0.35f, -1.9f})->SetRotation({});
  AddPart(castle, "CrabBucket", Models::SandBucket(Red), {-1.2f, 0.3f, -0.7f}, 20);
  // It looks up at the camera, which stands in front of the bricks on the base and above them, as steeply as the
  // beach's camera looks down, so that the beach's camera taken there has them in the middle of its view.
  constexpr float BeachCameraPitch = 18.2f;
  const Vec3 toCamera = Normalized(Vec3(0, std::tan(BeachCameraPitch * Deg2Rad), -1));
  // The direction comes to about (0, 0.31, -0.95). At CastleCameraDistance, 20, the camera stands
  // about 6.2 above the dolly and 19 in front of it. TransformPoint is needed because the position
  // is set in the world, not in the castle.
  castle->AddChild("Dolly")->SetPositionAndRotation(castle->TransformPoint({0, 1.1f, -0.9f}), LookRotation(toCamera));
}

// Shells, starfish and pebbles over the hunt's strip, clear of where its mounds can lie.
void LayHuntGrounds(MeshKit& kit) {
  RandomGenerator random(15);
  constexpr std::array Colors{Coral, Lilac, Butter, Rose, Sky};
  // Forty tries, not forty pieces: one that falls where mounds can lie is skipped and not
  // replaced.
  for (int i = 0; i < 40; ++i) {
    const Vec3 at{random.Range(HuntStrip.x, HuntStrip.x + HuntStrip.width), 0,
                  random.Range(HuntStrip.y, HuntStrip.y + HuntStrip.height)};
    // How far along its stage the piece lies, with the mounds' origin at 2. For x = 35 it is 19
    // mod 15 = 4, which is skipped; for x = 42 it is 11, which is kept. Left of x = 16 the result
    // is negative, and the piece is kept too.
    const float intoStage = std::fmod(at.x - HuntOrigin.x + 2, HuntStageSpacing);
    if (intoStage > 1 && intoStage < 7.5f) continue;
    const float yaw = random.Range(0, 360);
    if (i % 3 == 0) {
      kit.Extrude(Outlines::Rounded(Outlines::Star(5, 0.32f, 0.14f), 0.06f), 0.08f, 0.03f)
          .Turn(90, yaw, 0)
          .At(at + Vec3(0, 0.04f, 0))
          .Paint(i % 2 ? Orange : Coral);
    } else if (i % 3 == 1) {
      // i goes up by 3 from one shell to the next, and 1, 4, 7, 10, 13 pick entries 1, 4, 2, 0, 3,
      // so every colour can come up.
      kit.Add(Models::Shell(Colors[i % Colors.size()])).Turn(0, yaw, 0).At(at);
    } else {
      kit.Ball({0.4f, 0.22f, 0.3f}).Turn(0, yaw, 0).At(at + Vec3(0, 0.06f, 0)).Paint(Stone).Gloss(0.3f);
    }
  }
}

void AddTreasureHunt(Ref<Node> beach) {
  const Ref<Node> root = beach->AddChild("TreasureHunt");
  AddModel(root, Model("Beach/HuntGrounds", LayHuntGrounds))->SetName("Grounds");
  root->AddChild("MoundSpawn", HuntOrigin);
  // Neighbouring stages meet at a groyne: the right obstacle of one stands where the next one's left does.
  constexpr float Depth = 24, Middle = HuntOrigin.z - 8.5f, HalfWidth = HuntStageSpacing / 2;
  for (int k = 0; k < HuntStages; ++k) {
    // Stage centres lie at x = 20, 35 and 50, with obstacles 7.5 to either side. The first stage's
    // right one and the second's left one are both at 27.5.
    const float x = HuntOrigin.x + 2 + k * HuntStageSpacing;
    const Ref<Node> area = root->AddChild(fmt::format("PlayArea{}", k + 1), {x, 0, Middle});
    AddPart(area, "LeftObstacle", Models::Groyne(Depth), {-HalfWidth, 0, 0});
    if (k == HuntStages - 1) {
      AddPart(area, "RightObstacle", Models::Groyne(Depth), {HalfWidth, 0, 0});
    } else {
      // Only a marker, since the next stage draws its groyne on this very spot. The node must
      // still exist, so that every stage has both obstacles by name.
      area->AddChild("RightObstacle", {HalfWidth, 0, 0});
    }
    const Vec3 camera{x, 15, HuntOrigin.z - 34};
    // The camera is worked out from the beach's origin, and taking off the area's position makes
    // it local: (0, 15, -25.5). This holds while the beach itself stands unturned at the origin.
    // The view looks down by about 33 degrees.
    area->AddChild("CameraPose", camera - area->Position(), Facing(camera, {x, 0, HuntOrigin.z - 11}));
  }
  // The shovel waits in a bucket by the sign of the hunt, on the beach.
  AddPart(root, "ShovelHolder", Models::SandBucket(Yellow), {2.1f, 0, 5.4f}, -20)
      ->AddChild("Shovel", {0, 0.1f, 0}, Euler(0, 0, -10));
  const Ref<Node> pippies = root->AddChild("Pippies", {HuntOrigin.x + 6.5f, 0, HuntOrigin.z - 8});
  for (int i = 0; i < 3; ++i) {
    // The middle one is set back by 0.6 and each is turned 40 degrees further than the last, so
    // they do not stand in a plain row.
    AddPart(pippies, fmt::format("Pippie{}", i + 1).c_str(), Models::Pippie(), {i * 0.8f, 0, (i % 2) * 0.6f}, i * 40.f);
  }
  AddPart(root, "Flag", Models::Flag(), {HuntOrigin.x + 9, 0, HuntOrigin.z + 1.5f});
  AddPart(root, "Tree", Models::PalmTree(), {HuntOrigin.x + 24, 0, HuntOrigin.z + 1.5f}, 200);
  AddPart(root, "Rock", Models::Rock(), {HuntOrigin.x + 10, 0, HuntOrigin.z - 20}, 30);
}

}  // namespace

Ref<Node> AddBeach(Ref<Node> parent) {
  const Ref<Node> root = parent->AddChild("Beach");
  Outdoors::AddGround(root, BeachSand);
  // The box runs from z = 5 to 425, so it starts before the nearest point the waterline reaches,
  // 5.95. Its top is at y = 0.03, just above the sand.
  const MeshPtr sea =
      Model("Beach/Sea", [](MeshKit& kit) { kit.Box({900, 0.02f, 420}, 0).At(0, 0.02f, ShoreZ + 208); });
  // The node stays at the origin, as the mesh already holds the sea's place.
  const Ref<Node> water = AddShadowless(root, "Sea", sea, {});
  water->Get<MeshRenderer>()->material = SeaMaterial();
  AddShadowless(root, "Distance", Model("Beach/Distance", LayDistance), {});
  Outdoors::AddClouds(root);
  AddFreePlay(root);
  AddSurf(root);
  AddSandCastle(root);
  AddTreasureHunt(root);
  return root;
}

}  // namespace Content::Beach
