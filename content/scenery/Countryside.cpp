/*
 * Models a country road, its verges and the farmland behind it, and places them as road pieces or
 * as a wide backdrop. The road runs along x, with the verge on the negative z side and the farm on
 * the positive. Meshes come from Model calls whose keys hold the values that shape them, and
 * scattered plants, fields and clouds draw on fixed seeds, so a scene looks the same on each run.
 * AddRoadPiece joins road, verge and farm side into one tile, while AddLandscape joins lighting,
 * distance and clouds.
 */
#include "content/scenery/Countryside.h"

#include "content/scenery/FarmModels.h"
#include "content/scenery/GardenModels.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/RoadsideKit.h"

namespace Content::Countryside::Roadside {

using namespace Palette;

MeshPtr Verge(int kind) {
  return Model(Key("Countryside/Verge", kind), [&](MeshKit& kit) {
    RandomGenerator random(kind + 31);
    // GrassTuft is listed twice, so it is drawn twice as often as any one flower.
    const std::array plants{Models::Daisy(),       Models::Daisy(Rose), Models::Tulip(Coral),
                            Models::Daisy(Yellow), Models::GrassTuft(), Models::GrassTuft()};
    constexpr Vec2 Stride{0.7548777f, 0.5698403f};
    for (int i = 0; i < 46; ++i) {
      // Steps of a fixed stride, of which only the fraction is kept, spread plants more evenly
      // than random places would. In kind 0 the first lands at (0, 0) and the second at about
      // (0.75, 0.57). Each kind starts 13 steps further on, which gives it a layout of its own.
      const Vec2 place = glm::fract(Stride * float(i + 13 * kind));
      // Leaves 0.5 free at both ends of the tile, so that plants don't crowd the join, and fills a
      // strip from 0.5 to 6 beyond the kerb.
      const Vec3 at{(place.x - 0.5f) * (TileLength - 1), 0, -RoadHalfWidth - KerbWidth - 0.5f - place.y * 5.5f};
      kit.Add(plants[random.RangeInt(0, plants.size())])
          .Turn(0, random.Range(-40, 40), 0)
          .Scale(random.Range(0.9f, 1.2f))
          .At(at);
    }
    const float bushX = kind % 2 ? -6.5f : 4.5f;
    kit.Add(Models::FloweringBush(kind % 2 ? Butter : Rose)).Scale(0.8f).At(bushX, 0, -9.2f);
    kit.Add(Models::Bush()).Scale(0.7f).At(bushX + 1.3f, 0, -9.8f);
    kit.Add(Models::Toadstool()).At(-bushX, 0, -7.5f);
    kit.Add(Models::Boulder()).At(-bushX + 0.5f, 0, -8.1f);
  });
}

void LayFence(MeshKit& kit, float fromX, float toX, float z) {
  MeshKit fence;
  // Posts stand on odd x, whatever the start, so they keep their spacing of 2 from one stretch to
  // another. From -4 the first is at -3. From -5 the sum gives -5 itself, which is skipped, as a
  // post at either end is left out.
  for (float x = std::floor(fromX / 2) * 2 + 1; x < toX; x += 2) {
    if (x <= fromX) continue;
    fence.Box({0.24f, 1.2f, 0.24f}, 0.07f).At(x, 0.6f, z);
  }
  // Two rails, at heights 0.5 and 0.92. Each is 0.08 thick and centred 0.16 before the posts, so
  // its back just meets their front at 0.12.
  fence.Box({toX - fromX, 0.16f, 0.08f}, 0).At((fromX + toX) / 2, 0.5f, z - 0.16f).Repeat(2, Up * 0.42f);
  kit.Add(fence).Paint(Lighter(Wood, 0.2f), Lighter(Wood, 0.45f)).Gloss(0.15f);
}

void LayFenceFlowers(MeshKit& kit, float fromX, float toX, int seed, float z) {
  const std::array plants{Models::GrassTuft(),  Models::Daisy(),    Models::GrassTuft(),
                          Models::Daisy(Lilac), Models::Tulip(Red), Models::GrassTuft()};
  RandomGenerator random(seed);
  // Gaps average 0.95, so there is about one plant per unit of length. The margin of 0.5 at both
  // ends means that a stretch no longer than 1 gets none.
  for (float x = fromX + 0.5f; x < toX - 0.5f; x += random.Range(0.5f, 1.4f)) {
    kit.Add(plants[random.RangeInt(0, plants.size())])
        .Turn(0, random.Range(-40, 40), 0)
        .Scale(random.Range(0.9f, 1.3f))
        .At(x, 0, z + random.Range(-0.3f, 0.3f));
  }
}

void AddLaneAnchors(Ref<Node> piece, float length) {
  for (std::size_t i = 0; i < LaneZ.size(); ++i) piece->AddChild(fmt::format("Lane{}", i), {0, 0, LaneZ[i]});
  // The piece's origin is its middle, so if pieces are set one length apart, the End of one falls
  // on the Start of the next.
  piece->AddChild("Start", {-length / 2, 0, 0});
  piece->AddChild("End", {length / 2, 0, 0});
}

}  // namespace Content::Countryside::Roadside

namespace Content::Countryside {
namespace {

using namespace Palette;

constexpr Color Tarmac = Color::Hex(0x707d99), Line = Color::Hex(0xfdf8ea);
constexpr float DashPeriod = 4, DashLength = 1.8f;
constexpr float KerbBlock = 2;

// The fields and farm behind the fence, a different one for each kind.
MeshPtr Farmside(int kind) {
  return Model(Key("Countryside/Farmside", kind), [&](MeshKit& kit) {
    Roadside::LayFence(kit, -TileLength / 2, TileLength / 2);
    Roadside::LayFenceFlowers(kit, -TileLength / 2, TileLength / 2, kind);
    // The key and the flowers use `kind` as it is, but the scenery only its remainder. Kinds that
    // differ by RoadsideKinds thus share a farm but are separate models with different flowers.
    switch (kind % RoadsideKinds) {
      case 0:  // a meadow with hay bales and trees
        kit.Add(Models::Field({10, 7}, Darker(Sand, 0.05f), Butter)).At(5, 0, 10.5f);
        kit.Add(Models::HayBale()).Turn(0, 20, 0).At(2.5f, 0, 9.5f);
        kit.Add(Models::HayBale()).Turn(0, -35, 0).At(6.5f, 0, 11.5f);
        kit.Add(Models::HayBale()).Turn(0, 70, 0).At(8.4f, 0, 8.6f);
        kit.Add(Models::Tree()).At(-7.5f, 0, 8.5f);
        kit.Add(Models::FruitTree()).Turn(0, 30, 0).At(-3, 0, 14);
        kit.Add(Models::Hedge(9)).At(5, 0, 15.5f);
        kit.Add(Models::Field({9, 6}, Soil, Leaf)).At(-6, 0, 19);
        kit.Add(Models::Tree(Lerp(Leaf, Lime, 0.45f))).Scale(1.2f).At(8, 0, 20);
        break;
      case 1:  // the farm
        kit.Add(Models::Barn()).Turn(0, 8, 0).At(-4, 0, 13);
        kit.Add(Models::Silo()).At(-9.5f, 0, 14.5f);
        kit.Add(Models::FarmHouse()).Turn(0, -10, 0).At(5.5f, 0, 16);
        kit.Add(Models::HayStack()).Turn(0, -15, 0).At(1.2f, 0, 9.5f);
        kit.Add(Models::FloweringBush(Rose)).At(3.2f, 0, 13.3f);
        kit.Add(Models::FruitTree(Orange)).At(9.5f, 0, 10);
        kit.Add(Models::Bush()).At(-10, 0, 7.5f);
        kit.Add(Models::PineTree()).Scale(1.3f).At(0, 0, 21);
        break;
      default:  // the windmill and crops
        kit.Add(Models::WheatField({9, 5})).At(-6, 0, 9.5f);
        kit.Add(Models::Windmill()).Turn(0, -15, 0).At(4.5f, 0, 15.5f);
        kit.Add(Models::Field({7, 5}, Soil, Green)).At(6.5f, 0, 8.8f);
        kit.Add(Models::Hedge(10)).At(-6, 0, 13.5f);
        kit.Add(Models::PineTree()).At(-9, 0, 17);
        kit.Add(Models::PineTree()).Scale(0.8f).At(-6.5f, 0, 18.5f);
        kit.Add(Models::Tree()).At(10, 0, 19);
        kit.Add(Models::FloweringBush(Butter)).At(0.5f, 0, 7.2f);
    }
  });
}

// Rows of fields with hedges between, each cut across into parts that are a model each, so that the far ones are
// drawn more coarsely and those out of sight not at all. Seen only from 25 away and further, each keeps a coarser shape
// of its own for its bounds. Their crops and hedges are soft rounded rows that pass for round at twice the distance
// that their size on the screen asks for, so they are drawn a level coarser than finely asked.
constexpr int PatchworkRows = 4, PatchworkParts = 4;
constexpr float PatchworkFrom = -96, PatchworkTo = 96;
constexpr float PatchworkTolerance = 4 * Mesh::MiddlingTolerance;
constexpr float PatchworkSoftening = 2;
MeshPtr Patchwork(int row, int part) {
  return Model(Key("Countryside/Patchwork", row, part), PatchworkTolerance, [&](MeshKit& drawn) {
    MeshKit kit;
    const std::array<std::pair<Color, Color>, 5> crops{
        {{Soil, Leaf}, {Darker(Sand, 0.05f), Butter}, {Soil, Green}, {Lerp(Soil, Sand, 0.4f), Lime}, {Soil, Hedge}}};
    constexpr float PartWidth = (PatchworkTo - PatchworkFrom) / PatchworkParts;
    // Seeded by the row alone. With `part` in the seed, the parts of one row would disagree about
    // where its lots lie.
    RandomGenerator random(17 + row);
    int next = row * 2;
    // Rows are 11 apart. A field is at most 8 deep, which leaves room for the hedge behind it.
    const float z = RoadsideDepth + 4 + 11 * row;
    // Every part draws the whole row's lots, so that each lot is the same whichever part it falls in.
    for (float x = PatchworkFrom + random.Range(0, 6); x < PatchworkTo; x += 15) {
      // Braces fix the order of the two draws from left to right, which parentheses would not.
      const Vec2 size{random.Range(9, 12), random.Range(6, 8)};
      // `next` has moved on by the time it is tested below. In row 0 the first lot takes crop 0
      // and leaves `next` at 1; the second leaves it at 2 and so gets a hedge but no field. From
      // there every fourth lot is bare.
      const auto& [soil, crop] = crops[next++ % crops.size()];
      // Has to be drawn before the lots of other parts are skipped. If it came after, each part
      // would use up a different number of draws and the shared layout would break.
      const float turn = next % 4 != 2 ? random.Range(-6, 6) : 0;
      // A part is 48 wide, and a lot belongs to the one that holds its centre: x = -50 gives 46 /
      // 48, so part 0, and x = 0 gives part 2. A lot near a border may reach over it, but is still
      // drawn once.
      if (std::clamp(static_cast<int>((x - PatchworkFrom) / PartWidth), 0, PatchworkParts - 1) != part) continue;
      if (next % 4 != 2) kit.Add(Models::Field(size, soil, crop)).Turn(0, turn, 0).At(x, 0, z);
      kit.Add(Models::Hedge(size.x + 2)).At(x, 0, z + size.y / 2 + 1.3f);
    }
    // The kit is copied into the function because it is a local, while the shape may be asked for
    // later at other tolerances. A tolerance of 0.1 becomes 0.2 here.
    drawn.Add([kit](float tolerance) { return kit.Tessellate(PatchworkSoftening * tolerance); });
  });
}

void AddPatchwork(Ref<Node> parent) {
  for (int row = 0; row < PatchworkRows; ++row) {
    for (int part = 0; part < PatchworkParts; ++part) {
      AddModel(parent, Patchwork(row, part))->Get<MeshRenderer>()->castsShadows = false;
    }
  }
}

// A farm, a windmill and woods over the fields. Each is a model of its own, so that it is drawn as finely as its
// distance needs.
void AddFarmstead(Ref<Node> parent) {
  const Ref<Node> farmstead = parent->AddChild("Farmstead");
  AddModel(farmstead, Models::Barn(), {-34, 0, 52}, -12);
  AddModel(farmstead, Models::Silo(), {-27.5f, 0, 55});
  AddModel(farmstead, Models::FarmHouse(), {-44, 0, 50}, 15);
  AddModel(farmstead, Models::Windmill(), {30, 0, 58}, 20, 1.4f);
  AddModel(farmstead, Models::Cottage(), {55, 0, 48}, -20, 0.9f);
  const std::array trees{Models::Tree(), Models::PineTree(), Models::FruitTree(),
                         Models::Tree(Lerp(Leaf, Lime, 0.45f))};
  RandomGenerator random(23);
  for (int i = 0; i < 24; ++i) {
    const Vec3 at{random.Range(-95, 95), 0, random.Range(RoadsideDepth + 3, 62)};
    // Keeps trees clear of barn, silo and farmhouse, from x = -49 to -21, and of the windmill,
    // from 25 to 35. A tree that falls there is dropped, not moved, so fewer than 24 may appear.
    if (std::abs(at.x + 35) < 14 || std::abs(at.x - 30) < 5) continue;
    AddModel(farmstead, trees[i % trees.size()], at, random.Range(0, 360), random.Range(1.1f, 1.6f));
  }
}

}  // namespace

MeshPtr RoadModel(float length, float layByFrom, float layByTo) {
  return Model(Key("Countryside/Road", length, layByFrom, layByTo), [&](MeshKit& kit) {
    const float width = 2 * RoadHalfWidth;
    kit.Box({length, 0.08f, width}, 0).At(0, 0.04f, 0).Paint(Tarmac).Gloss(0.1f);
    for (const float side : {-1.f, 1.f}) {
      // The tarmac's top is at 0.08, so the lines stand 0.01 proud of it and the dashes below
      // 0.015. Level with it they would flicker.
      kit.Box({length, 0.02f, 0.16f}, 0).At(0, 0.08f, side * (RoadHalfWidth - 0.25f)).Paint(Line).Matte();
    }
    const int dashes = RoundToInt(length / DashPeriod);
    for (const float z : {(LaneZ[0] + LaneZ[1]) / 2, (LaneZ[1] + LaneZ[2]) / 2}) {
      // Dashes start half a period in from the end, so that the rhythm carries on over a join. For
      // a length of 24 there are six, centred from -10 to 10. This needs a length that is a
      // multiple of 4.
      kit.Box({DashLength, 0.02f, 0.18f}, 0.01f)
          .At((DashPeriod - length) / 2, 0.085f, z)
          .Repeat(dashes, Right * DashPeriod)
          .Paint(Line)
          .Matte();
    }
    const int blocks = RoundToInt(length / KerbBlock);
    for (int i = 0; i < blocks; ++i) {
      const float x = (i + 0.5f) * KerbBlock - length / 2;
      // The two tones alternate across joins as well if the number of blocks is even.
      const Color color = i % 2 ? Ivory : Lerp(Stone, Tin, 0.3f);
      const float z = RoadHalfWidth + Roadside::KerbWidth / 2;
      kit.Box({KerbBlock - 0.06f, 0.2f, Roadside::KerbWidth}, 0.07f).At(x, 0.07f, -z).Paint(color).Gloss(0.2f);
      // Only the kerb on the farm side opens for the lay-by, and by whole blocks: for one from -4
      // to 4, the block centred at -5 ends at -4 and stays, while the one at -3 is left out.
      if (x + KerbBlock / 2 <= layByFrom || x - KerbBlock / 2 >= layByTo) {
        kit.Box({KerbBlock - 0.06f, 0.2f, Roadside::KerbWidth}, 0.07f).At(x, 0.07f, z).Paint(color).Gloss(0.2f);
      }
    }
  });
}

Ref<Node> AddRoadPiece(Ref<Node> parent, float x, int roadside) {
  // In C++ the remainder of a negative number is negative or zero, so the count is added and the
  // remainder taken again. With three kinds, -1 becomes 2, and the sequence runs on unbroken to
  // the left of 0.
  const int kind = (roadside % RoadsideKinds + RoadsideKinds) % RoadsideKinds;
  const Ref<Node> piece = parent->AddChild("RoadPiece", {x, 0, 0});
  AddModel(piece, RoadModel(TileLength))->SetName("Road");
  AddModel(piece, Roadside::Verge(kind))->SetName("Verge");
  AddModel(piece, Farmside(kind))->SetName("Farmside");
  Roadside::AddLaneAnchors(piece, TileLength);
  return piece;
}

Ref<Node> AddDistance(Ref<Node> parent) {
  const Ref<Node> distance = parent->AddChild("Distance");
  Outdoors::AddGround(distance);
  const Ref<Node> hills = Outdoors::AddHills(distance, 70);
  hills->SetLocalPosition({0, 0, 30});
  hills->SetLocalScale({1.4f, 0.8f, 1});
  AddPatchwork(distance);
  AddFarmstead(distance);
  return distance;
}

Ref<Node> AddDistanceRow(Ref<Node> parent, float fromX, int count, float period) {
  const Ref<Node> distance = parent->AddChild("Distance");
  // One ground serves the whole row, so it is centred on it: three stretches from 0 with a period
  // of 192 put it at 192.
  Outdoors::AddGround(distance)->SetLocalPosition(Right * (fromX + (count - 1) * period / 2));
  for (int i = 0; i < count; ++i) {
    const Ref<Node> stretch = distance->AddChild("Stretch", Right * (fromX + i * period));
    // The fields span 192, from -96 to 96. A shorter period makes neighbouring stretches overlap,
    // a longer one leaves a gap.
    AddPatchwork(stretch);
    AddFarmstead(stretch);
    Outdoors::AddHillRow(stretch, period, 74);
  }
  return distance;
}

std::vector<Ref<Node>> AddClouds(Ref<Node> parent, float fromX, float toX) {
  const Ref<Node> sky = parent->AddChild("Clouds");
  std::vector<Ref<Node>> clouds;
  RandomGenerator random(9);
  constexpr int Count = 9;
  for (int i = 0; i < Count; ++i) {
    // Each cloud keeps to the middle part of its own ninth of the width, so they neither bunch up
    // nor leave a wide hole. From -90 to 90 a ninth is 20, and the first cloud lies between -86
    // and -74.
    const float x = Lerp(fromX, toX, (i + random.Range(0.2f, 0.8f)) / Count);
    const Vec3 at{x, random.Range(15, 27), random.Range(115, 140)};
    clouds.push_back(Outdoors::AddCloud(sky, at, random.Range(-15, 15), random.Range(2.6f, 3.8f)));
  }
  return clouds;
}

Ref<Node> AddLandscape(Ref<Node> parent) {
  const Ref<Node> landscape = parent->AddChild("Landscape");
  Outdoors::AddLighting(landscape)->lighting.shadowDistance = 40;
  AddDistance(landscape);
  AddClouds(landscape);
  return landscape;
}

MeshPtr FarmBand() {
  return Model("Countryside/FarmBand", [](MeshKit& kit) {
    constexpr float Half = BandLength / 2;
    // The band begins at z = 0 and runs back to 16. The strip along its front has its top 0.01
    // above the grass, so that it shows.
    kit.Box({BandLength, 0.1f, 16}, 0).At(0, -0.04f, 8).Paint(Grass).Matte();
    kit.Box({BandLength, 0.1f, 1.4f}, 0).At(0, -0.03f, 0.7f).Paint(Lerp(Grass, Sand, 0.35f)).Matte();
    Roadside::LayFence(kit, -Half, Half, 2.2f);
    Roadside::LayFenceFlowers(kit, -Half, Half, 3, 1.6f);
    kit.Add(Models::Barn()).Turn(0, 10, 0).At(-12, 0, 9);
    kit.Add(Models::Silo()).At(-17.5f, 0, 10.5f);
    kit.Add(Models::FarmHouse()).Turn(0, -8, 0).At(9, 0, 11);
    kit.Add(Models::Field({10, 4}, Darker(Sand, 0.05f), Butter)).At(-2, 0, 5);
    kit.Add(Models::HayBale()).Turn(0, 25, 0).At(-4, 0, 4.6f);
    kit.Add(Models::HayBale()).Turn(0, -30, 0).At(0.5f, 0, 5.2f);
    kit.Add(Models::WheatField({8, 4})).At(15, 0, 5.5f);
    kit.Add(Models::Hedge(12)).At(2, 0, 8.5f);
    kit.Add(Models::Tree()).At(-5, 0, 12);
    kit.Add(Models::FruitTree()).At(2.5f, 0, 13);
    kit.Add(Models::PineTree()).Scale(1.2f).At(17.5f, 0, 12);
    kit.Add(Models::Tree(Lerp(Leaf, Lime, 0.45f))).Scale(1.1f).At(-8, 0, 14.5f);
    kit.Add(Models::Windmill()).Turn(0, 15, 0).At(15, 0, 14.5f);
    kit.Add(Models::Bush()).At(-8.5f, 0, 4);
    kit.Add(Models::FloweringBush(Butter)).At(6, 0, 4.5f);
  });
}

}  // namespace Content::Countryside
