/*
 * Fills the ground around and behind the plots: landscape, fences, planted borders, woods,
 * landmarks and meadow flowers, all under one "Scenery" node. Borders and woods are laid out by
 * seeded random numbers, so the garden looks the same each time it is built. The landmarks are
 * placed by hand into the gaps that fences and borders leave, so moving one of these usually means
 * checking the others. The caller must have finished the list of bare ground, which keeps flowers
 * off the areas.
 */
#include "content/teaparty/GardenScenery.h"

#include "content/scenery/GardenModels.h"
#include "content/scenery/Outdoors.h"

namespace Content::TeaGarden {
namespace {

using namespace Palette;

// The fence runs behind the plots, and steps back round the course.
constexpr float NearFence = 10.5f, FarFence = 14.6f, FenceStep = 8.2f;
// Well beyond the plots, which span x = -39 to 33.
constexpr float LeftEnd = -62, RightEnd = 52;
// How far in front of its fence line a border stands.
constexpr float BorderDepth = 1.2f;

// The second coordinate of `at` is the world's z. Yaw and scale come last so that an entry in a
// list can leave them out.
struct Placed {
  MeshPtr mesh;
  Vec2 at;
  float yaw = 0, scale = 1;
};

void Place(Ref<Node> parent, std::initializer_list<Placed> things) {
  for (const Placed& thing : things) AddModel(parent, thing.mesh, {thing.at.x, 0, thing.at.y}, thing.yaw, thing.scale);
}

void AddLandscape(Ref<Node> scenery) {
  Outdoors::AddLighting(scenery);
  Outdoors::AddGround(scenery);
  Outdoors::AddClouds(scenery);
  // The garden is long and shallow, so its hills stand closer behind it than at its ends.
  const Ref<Node> hills = Outdoors::AddHills(scenery, 62);
  // Squeezing z brings what stood 62 behind the garden to about 38, and leaves x alone. The
  // windmill hangs on the scenery node and not on the hills, so this does not squash it.
  hills->SetLocalScale({1, 0.55f, 0.62f});
  Place(scenery, {{Models::Windmill(), {17, 36}, 12, 0.8f}});
}

// The gap of 8.4 around x = 0 is for the cottage, which stands in line with the fence. At x = 8.2,
// just left of the course, the fence goes back from z = 10.5 to 14.6, as the course's plot reaches
// z = 13.
void AddFences(Ref<Node> scenery) {
  constexpr float CottageHalfWidth = 4.2f;
  Outdoors::AddFence(scenery, {LeftEnd, 0, NearFence}, {-CottageHalfWidth, 0, NearFence});
  Outdoors::AddFence(scenery, {CottageHalfWidth, 0, NearFence}, {FenceStep, 0, NearFence});
  Outdoors::AddFence(scenery, {FenceStep, 0, NearFence}, {FenceStep, 0, FarFence});
  Outdoors::AddFence(scenery, {FenceStep, 0, FarFence}, {RightEnd, 0, FarFence});
}

// Bushes, beds and sunflowers in turn, along the foot of a fence.
void AddBorder(Ref<Node> scenery, float fromX, float toX, float fenceZ) {
  const std::array plants{
      Models::FloweringBush(Rose), Models::FlowerBed(Red, White), Models::Bush(),
      Models::Sunflower(),         Models::FloweringBush(Butter), Models::FlowerBed(Violet, Butter)};
  // The seed comes from the border's left end, 12 for the one from -12, so each border has its own
  // lasting pattern. Moving that end can change all its plants.
  RandomGenerator random(RoundToInt(std::abs(fromX)));
  // Only the first kind is drawn by lot. After that the six kinds follow in order and wrap round.
  std::size_t next = random.RangeInt(0, CountOf(plants));
  for (float x = fromX; x < toX;) {
    const MeshPtr& plant = plants[next++ % plants.size()];
    // The width is measured from the mesh, so plants of any size stand side by side with 0.1
    // between them. The loop tests just where a plant begins, so the last one may reach past toX.
    const float scale = random.Range(0.95f, 1.25f), width = plant->GetBounds().Size().x * scale;
    const Vec3 position{x + width / 2, 0, fenceZ - BorderDepth + random.Range(-0.2f, 0.3f)};
    AddModel(scenery, plant, position, random.Range(-12, 12), scale);
    x += width + 0.1f;
  }
}

void AddWoods(Ref<Node> scenery) {
  const std::array trees{Models::Tree(), Models::PineTree(), Models::FruitTree(), Models::Tree(Lerp(Leaf, Lime, 0.45f)),
                         Models::FruitTree(Rose)};
  RandomGenerator random(11);
  std::size_t next = 0;
  for (float x = LeftEnd; x < RightEnd; x += random.Range(5, 7.5f)) {
    // A skipped spot uses up no tree, so the kinds still alternate across the gap.
    if (std::abs(x) < 6 || std::abs(x - 16) < 3) continue;   // the cottage, and the view of the windmill
    if (std::abs(x - Plots::Tree.Center().x) < 8) continue;  // green on green would hide what is built there
    // The change to the far fence comes 2 units before the step, which keeps crowns off the part
    // of the fence that runs back.
    const float z = (x < FenceStep - 2 ? NearFence : FarFence) + random.Range(2.5f, 8);
    AddModel(scenery, trees[next++ % trees.size()], {x, 0, z}, random.Range(-25, 25), random.Range(0.95f, 1.25f));
  }
}

void AddLandmarks(Ref<Node> scenery) {
  // The beds beside the cottage stand at z = 9.3, the line of the borders, which is NearFence less
  // BorderDepth.
  Place(scenery, {{Models::Cottage(), {0, 12}, 0, 0.95f},
                  {Models::FlowerBed(Red, White), {-2.9f, 9.3f}},
                  {Models::FlowerBed(Violet, Butter), {2.9f, 9.3f}},
                  {Models::Bunting(5.6f), {-7.2f, 8.6f}, 6},
                  {Models::Birdhouse(), {6.6f, 8.6f}, 15},
                  {Models::VegetableBed(), {-14.5f, 9.2f}},
                  {Models::Shed(), {-22.5f, 9.9f}, -8},
                  {Models::WashingLine(), {-40, 8.6f}, -6},
                  {Models::Pond(), {-44, 3}},
                  {Models::FruitTree(), {-49, 6}, 0, 1.2f},
                  {Models::Bunting(8), {15, 13.9f}},
                  {Models::Bunting(8), {27, 13.9f}},
                  {Models::Swing(), {36.5f, 8.5f}, 25},
                  {Models::Pond(), {37.5f, 1.5f}, 160, 0.9f},
                  {Models::Tree(), {42, 7}, 0, 1.2f}});
  // Four stones lead from z = 7.8 to 4.65, to the left and right of the middle in turn, each
  // turned 50 degrees further than the last.
  for (int i = 0; i < 4; ++i)
    Place(scenery, {{Models::SteppingStone(), {i % 2 ? 0.25f : -0.2f, 7.8f - i * 1.05f}, i * 50.f}});
  for (const Vec2& at : {Vec2{-8.6f, 5.5f}, {8.4f, 3}, {-26.6f, 4.5f}, {-40.5f, -1}, {34, -2}}) {
    // The boulder's turn comes from its x, so the groups don't look like copies: -86 degrees at x
    // = -8.6, 84 at 8.4.
    Place(scenery, {{Models::Toadstool(), at},
                    {Models::Toadstool(), at + Vec2{0.45f, -0.3f}, 40, 0.65f},
                    {Models::Boulder(), at + Vec2{-0.3f, 0.8f}, at.x * 10}});
  }
}

void AddMeadow(Ref<Node> scenery, const std::vector<Rect>& bareGround) {
  // Refers to the caller's list, so it is valid only during this call.
  const auto isBare = [&](Vec3 position) {
    return std::ranges::any_of(bareGround, [&](const Rect& area) { return area.Contains(XZ(position)); });
  };
  Outdoors::AddMeadowFlowers(scenery, Rect::FromCorners({-52, -12}, {46, 8}), 560, isBare);
  // The strip behind z = 8, where the fence stands further back. Its 50 for 189 square units is
  // close to the density of the 560 for 1960 above.
  Outdoors::AddMeadowFlowers(scenery, Rect::FromCorners({FenceStep, 8}, {46, 13}), 50, isBare);
}

}  // namespace

void AddScenery(const Garden& garden) {
  const Ref<Node> scenery = garden.stage->AddChild("Scenery");
  AddLandscape(scenery);
  AddFences(scenery);
  // The borders leave room for landmarks: the shed at x = -22.5 stands between the first two, and
  // the vegetable bed at -14.5 between the next two.
  AddBorder(scenery, LeftEnd, -26, NearFence);
  AddBorder(scenery, -20.3f, -18, NearFence);
  AddBorder(scenery, -12, -6, NearFence);
  AddBorder(scenery, 4.6f, 7, NearFence);
  // The extra 0.5 moves this border to about z = 13.9, close to the fence and clear of the
  // course's plot, which ends at 13.
  AddBorder(scenery, FenceStep + 0.5f, RightEnd, FarFence + 0.5f);
  AddWoods(scenery);
  AddLandmarks(scenery);
  AddMeadow(scenery, garden.bareGround);
}

}  // namespace Content::TeaGarden
