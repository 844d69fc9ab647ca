/*
 * Builds the landscape behind and before the covers, with its sky, light and sounds. AddScenery
 * makes the day and night skies that the seasons share, then one background for summer and, in the
 * winter months, a second one. A background is a set of layers at different depths, and a layer
 * holds tiles with a day and a night sprite, dressed with props. Season supplies the colours and
 * models, Row the place and density, and AddRow joins the two. Nothing moves the layers here:
 * their speeds and tiles are handed to the MainMenuScenery classes.
 */
#include "bricks/materials/GradientSkyboxMaterial.h"
#include "content/scenery/Outdoors.h"
#include "content/shell/home/CoverArt.h"
#include "content/shell/home/Home.h"
#include "content/shell/home/SceneryModels.h"
#include "engine/particles/ParticleSystem.h"
#include "shell/home/MainMenuScenery.h"
#include "shell/home/MainMenuSceneryLayer.h"

namespace Content::Home {
namespace {

using namespace Palette;
using Background = AbstractMainMenuBackgroundElements;
using Props = std::vector<MeshPtr>;  // a null one leaves a gap

// Units for each screen of drag; negative, so that the rows go the way of the finger. Perspective does the parallax.
constexpr float RowSpeed = -4;
constexpr float Drift = 0.012f;  // screens of drag a second
constexpr float CloudSpeed = -0.3f, SkyDepth = 46;
constexpr Color Moonlight = Color::Hex(0x5560b4);

// What tells the seasons apart.
struct Season {
  Background::SkyColors sky;
  Color ground;
  Ridge farHills, nearHills;
  Props village, garden, foreground;
};

// Where a row stands, and how its props are strewn along it.
struct Row {
  const char* name;
  float depth;
  float ridgeHeight;  // 0: props alone
  int propCount = 0;
  float propScale = 1;
  float propDepth = 0;  // how far before the ridge they may stand
};
// The nearer a row, the smaller its props, so that those close to the camera don't hide the
// covers.
constexpr Row FarHills{"FarHills", 30, 5.6f, 3, 1.3f, 1};
constexpr Row Village{"Village", 15, 2.3f, 14, 0.5f, 3};
constexpr Row Garden{"Garden", 3.5f, 0, 12, 0.36f, 2.5f};
// These pass behind the covers, under them, and before the bears.
constexpr Row Lawn{"Lawn", 0.6f, 0, 22, 0.24f, 1.8f}, Verge{"Verge", -1.4f, 0, 17, 0.17f, 0.65f};
constexpr Row Foreground{"Foreground", -2.4f, 0, 13, 0.16f, 0.3f};

Season Summer() {
  using namespace Models;
  return {{Color::Hex(0x3fa6f7), Color::Hex(0xd4f1ff), Color::Hex(0x171e58), Color::Hex(0x6a5cb8)},
          Grass,
          {Color::Hex(0x86d4b4), Color::Hex(0xb4e8cc), 2, 0.6f},
          {Color::Hex(0x5fc25c), Color::Hex(0x92d866), 3, 2},
          {Tree(), Cottage(Butter, Red), PineTree(), FruitTree(), Tree(Lime), Cottage(Ivory, Blue), PineTree()},
          {FloweringBush(), BrickStack(2), Bush(), FruitTree(Orange), BrickStack(4), FloweringBush(Butter)},
          {Daisy(), GrassTuft(), Tulip(), GrassTuft(), Daisy(Rose), Toadstool(), Daisy(Yellow), GrassTuft(),
           Tulip(Violet)}};
}

Season Winter() {
  using namespace Models;
  // The ridges have the same humps and phases as in summer, so the hills keep their shape and
  // change only their colours. The nulls thin out the foreground: 6 of its 13 places stay empty.
  return {{Color::Hex(0x4ea4f0), Color::Hex(0xffe9f0), Color::Hex(0x171e58), Color::Hex(0x7a68c0)},
          Color::Hex(0xdbe8fb),
          {Color::Hex(0xf4f6ff), Color::Hex(0xa8c4f0), 2, 0.6f},
          {Color::Hex(0xffffff), Color::Hex(0xc8dcf6), 3, 2},
          {SnowyPine(), Cottage(Coral, White), PineTree(), SnowyPine(), SnowyPine(), Cottage(Teal, White), PineTree()},
          {Snowman(), BrickStack(2), SnowDrift(), SnowyPine(), BrickStack(4), Present(Red)},
          {SnowDrift(), nullptr, Present(Red), nullptr, SnowDrift(), nullptr, BrickStack(3), SnowDrift(), nullptr,
           nullptr, Present(Violet), SnowDrift(), nullptr}};
}

bool IsWinter() {
  using namespace std::chrono;
  // Goes by the player's local date, read once when the scene is built; a month that begins while
  // the scene is open shows at the next build.
  const month now = year_month_day(floor<days>(Clock::LocalNow())).month();
  // Months compare by number, so the second test takes in January and February.
  return now == December || now <= February;
}

template <class Layer = MainMenuSceneryLayer>
Ref<Layer> AddLayer(Ref<Background> set, const char* name, Vec3 position, float speed) {
  // The layer is a child of its set, so it goes on and off with it, and its position counts from
  // there.
  const Ref<Layer> layer = set->GetNode()->AddChild(name, position)->Add<Layer>();
  layer->speed = speed;
  set->layers.push_back(layer);
  return layer;
}

template <class Element = MainMenuSceneryLayerElement>
Ref<Element> AddTile(Ref<MainMenuSceneryLayer> layer, float x, Vec2 size, SpritePtr day, SpritePtr night) {
  const Ref<Node> node = layer->GetNode()->AddChild("Tile", Right * x);
  const Ref<Element> tile = node->Add<Element>();
  tile->backgroundSpriteRenderer = node->Add<SpriteRenderer>();
  tile->backgroundSpriteRenderer->size = size;
  // The day sprite is also the one shown at first.
  tile->backgroundSpriteRenderer->sprite = tile->dayTime = std::move(day);
  tile->nightTime = std::move(night);
  layer->parallaxingElements.push_back(tile);
  return tile;
}

// Every tile of a row is dressed alike, but starts at another prop.
void Strew(Ref<Node> tile, const Row& row, float width, const Props& props, int firstProp) {
  // A fixed seed strews a row the same way on each run, while the three tiles, with different
  // first props, get different layouts.
  RandomGenerator random(firstProp + row.propCount);
  for (int i = 0; i < row.propCount; ++i) {
    // Each prop keeps to the middle half of its own slot, so neighbours stand at least half a slot
    // apart, even across the seam between tiles. In the Garden, 9.84 wide with 12 props, a slot is
    // 0.82 and the first prop lands between -4.72 and -4.51.
    const float x = width * ((i + random.Range(0.25f, 0.75f)) / row.propCount - 0.5f);
    // Negative z is towards the camera, so the props stand before their ridge and not inside it.
    const float z = -row.propDepth * random.Range(0.15f, 1), yaw = random.Range(-25, 25);
    const float scale = row.propScale * random.Range(0.85f, 1.15f);
    // The list is used in a circle and must not be empty. The random numbers are drawn before the
    // test for null, so a gap doesn't shift the props after it.
    if (const MeshPtr& prop = props.at((firstProp + i) % props.size())) AddModel(tile, prop, {x, 0, z}, yaw, scale);
  }
}

void AddRow(Ref<Background> set, const Row& row, const Ridge& ridge, const Props& props) {
  // Three tiles always cover one width to either side, which at this width is more than any screen shows.
  const float width = 1.2f * (row.depth - Eye.z);
  // Same humps and phase, so the outline stays put when day turns to night.
  const Ridge moonlit{ridge.crest * Moonlight, ridge.foot * Moonlight, ridge.humps, ridge.phase};
  const auto layer = AddLayer(set, row.name, {0, GroundLevel, row.depth}, RowSpeed);
  for (int i = 0; i < 3; ++i) {
    const auto tile =
        AddTile(layer, (i - 1) * width, {width, row.ridgeHeight}, RidgeSprite(ridge), RidgeSprite(moonlit));
    // Rows without a ridge keep the tile as a carrier for their props. Its sprite isn't drawn, and
    // so never painted.
    tile->backgroundSpriteRenderer->SetEnabled(row.ridgeHeight > 0);
    // Starting two props further on in each tile keeps the repetition from showing.
    Strew(tile->GetNode(), row, width, props, 2 * i);
  }
}

void AddClouds(Ref<Background> set) {
  static const MaterialPtr material = Material::Create(Shader::Register({
      .name = "Home/Clouds",
      .kind = ShaderKind::Unlit,
      .state = RenderState::Transparent(),
      .properties = {{MainMenuSceneryLayerClouds::TextureOffset, Vec4()}},
      .surface = R"(
        vec4 cloud = Sample(_MainTex, s.uv * vec2(2, 1) + _MainTexOffset.xy);
        s.color = cloud.rgb;
        s.alpha = cloud.a;)",
  }));
  const SpritePtr day = Sprite::Load("home/clouds_day"), night = Sprite::Load("home/clouds_night");
  // The shader shows the image twice across the tile and shifts it, so the coordinates run past 1
  // and the texture has to wrap.
  day->texture->repeat = night->texture->repeat = true;
  // At a depth of 42 the clouds pass behind the far hills at 30, but before the sun and the moon
  // at 46 and the stars at 49.
  const auto layer = AddLayer<MainMenuSceneryLayerClouds>(set, "Clouds", {0, 10.5f, SkyDepth - 4}, CloudSpeed);
  AddTile<MainMenuSceneryLayerElementClouds>(layer, 0, {128, 16}, day, night)->backgroundSpriteRenderer->material =
      material;
}

template <class Set>
Ref<Background> AddBackground(Ref<Node> parent, const char* name, const Season& season, Ref<Camera> camera) {
  const Ref<Background> set = parent->AddChild(name)->Add<Set>();
  set->mainCamera = camera;
  set->skyColors = season.sky;
  // A layer without tiles, so that the ground comes and goes with its set.
  const Ref<Node> ground = AddLayer(set, "Ground", Up * GroundLevel, 0)->GetNode();
  // Laid flat, the card reaches from z = -9, behind the camera, to z = 31, just past the far
  // hills. It has no colour of its own, so both seasons can tint the same mesh.
  const MeshPtr lawn =
      Model("Home/Ground", [](MeshKit& kit) { kit.Card({80, 40}).Turn(90, 0, 0).At(0, 0, 11).Matte(); });
  const Ref<MeshRenderer> turf = ShowModel(ground, lawn);
  turf->SetColor(season.ground);
  turf->castsShadows = false;

  AddClouds(set);
  // Three balloons for three places, so each tile shows them all, in summer and winter alike.
  AddRow(set, FarHills, season.farHills, {Balloon(Red, 7), Balloon(Violet, 4.5f), Balloon(Orange, 6)});
  AddRow(set, Village, season.nearHills, season.village);
  AddRow(set, Garden, season.nearHills, season.garden);
  for (const Row& row : {Lawn, Verge, Foreground}) AddRow(set, row, season.nearHills, season.foreground);
  return set;
}

// Switched off until its time of day comes.
Ref<Node> AddExtra(Ref<Node> parent, const char* name) {
  const Ref<Node> extra = parent->AddChild(name);
  // The particles start when the node is switched on, since AddMotes sets playOnEnable.
  extra->SetActive(false);
  return extra;
}

// Specks in the air between the covers and the garden.
Ref<ParticleSystem> AddMotes(Ref<Node> parent, const char* name, Vec3 position, Vec3 volume) {
  const auto motes = AddExtra(parent, name)->Add<ParticleSystem>();
  motes->GetNode()->SetLocalPosition(position);
  // Prewarming fills the air at once, so that snow or fireflies don't have to build up after the
  // switch.
  motes->loop = motes->playOnEnable = motes->prewarm = true;
  motes->shape = ParticleShape::Box(volume, Down, 20);
  motes->duration = 6;
  motes->lifetime = 6;
  motes->flutter = 0.15f;
  motes->flutterRate = 0.4f;
  // Specks grow in over the first 0.9 of their 6 seconds and shrink away over the last 0.9, so
  // none pops in or out.
  motes->sizeOverLife = {{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}};
  return motes;
}

Ref<Node> AddSnowfall(Ref<Node> parent) {
  const auto snow = AddMotes(parent, "Snowfall", {0, 1.5f, 0.5f}, {9, 2, 3});
  // With a lifetime of 6 seconds this keeps about 240 flakes in the air; the fireflies' rate of 8
  // keeps about 48.
  snow->rate = 40;
  snow->speed = {0.25f, 0.4f};
  snow->size = {0.03f, 0.07f};
  return snow->GetNode();
}

Ref<Node> AddFireflies(Ref<Node> parent) {
  const auto flies = AddMotes(parent, "Fireflies", {0, 0, 0.5f}, {8, 1.2f, 3});
  flies->rate = 8;
  // Hardly 0.2 units in a lifetime, so the flies hover where the snow falls.
  flies->speed = 0.03f;
  flies->size = {0.03f, 0.055f};
  flies->color = Butter;
  return flies->GetNode();
}

void AddSkies(Ref<MainMenuScenery> scenery) {
  constexpr Vec3 InTheSky{-13.8f, 12.6f, SkyDepth};
  const Ref<Node> day = AddExtra(scenery->GetNode(), "Day"), night = AddExtra(scenery->GetNode(), "Night");
  // Takes the lighting by value, so the changes made here stay in this copy.
  const auto light = [](Ref<Node> parent, Lighting lighting) {
    lighting.shadowDistance = 9;
    lighting.shadowStrength = 0.65f;
    // Twice as far as the sun, so beyond the whole landscape.
    lighting.hazeStart = 2 * SkyDepth;  // the hills have their haze painted on
    // The light comes from above and from the camera's side, although the sun is pictured behind
    // the hills; otherwise the fronts of the covers and bears would lie in shade.
    lighting.toSun = {-0.35f, 0.9f, -0.65f};
    Outdoors::AddLighting(parent, lighting);
  };
  light(day, Outdoors::Day());
  Lighting lamplit = Outdoors::Night();
  lamplit.sun = Color::Hex(0xc4a888);  // warm, so that the bears and the frames keep their colours
  light(night, lamplit);
  for (const Ref<Node>& face :
       {AddModel(day, Models::SmilingSun(), InTheSky, 0, 3.4f), AddModel(night, SleepyMoon(), InTheSky, 0, 3.4f)}) {
    face->Get<MeshRenderer>()->castsShadows = false;
    face->Add<Bob>([](Bob& bob) { bob.degrees = 9, bob.swell = 0.03f, bob.period = 6; });
  }
  AddStars(night, {0, 12, SkyDepth + 3}, {84, 20});
  // Shared by the backgrounds, so the sun, the moon and the lights exist once and not once for
  // each season.
  scenery->dayTimeSharedElements = {day};
  scenery->nightTimeSharedElements = {night};
}

}  // namespace

// Needs the cover flow's view, so it runs after the cover flow is built. The default background is
// made in any month; outside winter the function returns early and leaves seasonalBackground
// unset.
void AddScenery(Ref<Node> stage, Ref<Camera> camera, Ref<CoverFlowView> covers) {
  camera->GetNode()->Add<GradientSkyboxMaterial>()->endAndStartPositions = {0.68f, 0.97f};
  const Ref<Node> root = stage->AddChild("Scenery");
  const auto scenery = root->Add<MainMenuScenery>();
  scenery->menuView = covers;
  scenery->overallSpeedMultiplier = Drift;
  scenery->backgroundLoopAudioSource = root->Add<AudioSource>();
  scenery->backgroundLoopAudioSource->loop = true;
  scenery->dayTimeBackgroundLoop = {"amb_day_loop"};
  scenery->nightTimeBackgroundLoop = {"amb_night_loop"};
  AddSkies(scenery);

  const auto summer = AddBackground<MainMenuBackgroundElementsDefault>(root, "Default", Summer(), camera);
  summer->additionalNightTimeElements = {AddFireflies(summer->GetNode())};
  scenery->defaultBackground = summer;
  if (!IsWinter()) return;

  const auto winter = AddBackground<MainMenuBackgroundElementsWinter>(root, "Winter", Winter(), camera);
  // Day and night get a snowfall each, so that no node stands in both lists.
  winter->additionalDayTimeElements = {AddSnowfall(winter->GetNode())};
  winter->additionalNightTimeElements = {AddSnowfall(winter->GetNode())};
  scenery->seasonalBackground = winter;
}

}  // namespace Content::Home
