/*
 * Builds three stops on a country road as node trees under a given parent, each at its own x. Each
 * builder bakes its still scenery into one mesh, hands that to AddStop for the road, verges,
 * anchors, parking place and camera pose, then hangs on the parts that have names of their own.
 * Positions are local to the stop, with x along the road and z across it, and the main places are
 * constants shared by the mesh and the nodes. A traffic light keeps its state in its lamps'
 * colours, which SetTrafficLight writes and IsTrafficLightGreen reads back.
 */
#include "content/scenery/RoadStops.h"

#include "content/scenery/FarmModels.h"
#include "content/scenery/GardenModels.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/RoadsideKit.h"

namespace Content::RoadStops {
namespace {

using namespace Palette;
using namespace Countryside;

// The lay-by opens the far kerb between these, and the fence steps round it.
constexpr float LayByFrom = -15, LayByTo = 15;
constexpr Color Forecourt = Color::Hex(0xd9dde6), Gravel = Color::Hex(0xe9d3a4);
// The lamps at full brightness. LampGreen also serves as the mark of a green light, since
// IsTrafficLightGreen compares against it.
constexpr Color LampRed = Color::Hex(0xff3a30), LampGreen = Color::Hex(0x3ee05a);

// A flat paved area that runs under the road's far edge.
void LayPaving(MeshKit& kit, float depth, Color color) {
  // The paving is 32 long, so it passes each end of the lay-by by 1. Its near edge stays 0.1
  // inside the road's edge whatever the depth, because the centre moves out by half of it.
  kit.Extrude(Outlines::RoundedRect({LayByTo - LayByFrom + 2, depth}, 1.8f), 0.06f, 0.02f)
      .Turn(90, 0, 0)
      .At((LayByFrom + LayByTo) / 2, 0.03f, RoadHalfWidth - 0.1f + depth / 2)
      .Paint(color)
      .Gloss(0.1f);
}

// The fence either side of the lay-by, and the flowers at its foot.
void LayFenceBeside(MeshKit& kit) {
  // The fence breaks off at x = -16.85 and 16.85, which clears the paving's ends at -16 and 16.
  // The flowers stop 0.15 further out still.
  constexpr float Half = StopLength / 2;
  Roadside::LayFence(kit, -Half, LayByFrom - 1.85f);
  Roadside::LayFence(kit, LayByTo + 1.85f, Half);
  Roadside::LayFenceFlowers(kit, -Half, LayByFrom - 2, 41);
  Roadside::LayFenceFlowers(kit, LayByTo + 2, Half, 42);
}

// Trees and hedges beyond the lay-by, out to where the distance begins.
void LayBackdrop(MeshKit& kit, int seed) {
  const std::array trees{Models::Tree(), Models::FruitTree(), Models::PineTree(),
                         Models::Tree(Lerp(Leaf, Lime, 0.45f))};
  // One generator feeds every tree in a fixed order: kind, turn, then distance. An extra draw
  // anywhere in the loop would change all the trees after it.
  RandomGenerator random(seed);
  for (const float x : {-20.f, -12.f, 13.f, 20.5f}) {
    kit.Add(trees[random.RangeInt(0, trees.size())]).Turn(0, random.Range(0, 360), 0).At(x, 0, random.Range(16, 21));
  }
  kit.Add(Models::Hedge(10)).At(-19, 0, 9);
  kit.Add(Models::Hedge(8)).At(20, 0, 10);
  kit.Add(Models::Field({8, 5}, Soil, Leaf)).At(-19, 0, 13.5f);
  kit.Add(Models::Field({7, 5}, Darker(Sand, 0.05f), Butter)).At(20, 0, 14.5f);
}

// The name is what Find goes by later, as for the lamps, so renaming a part breaks its lookup.
// Names may repeat under one parent, as "Verge" and "Rubble" do.
Ref<Node> AddPart(Ref<Node> parent, const char* name, MeshPtr mesh, Vec3 position, float yaw = 0) {
  const Ref<Node> node = AddModel(parent, std::move(mesh), position, yaw);
  node->SetName(name);
  return node;
}

// The camera's view is centred on `viewX`.
Ref<Node> AddStop(Ref<Node> parent, const char* name, float x, Vec3 parking, float viewX, MeshPtr scenery) {
  const Ref<Node> stop = parent->AddChild(name, {x, 0, 0});
  AddPart(stop, "Road", RoadModel(StopLength, LayByFrom, LayByTo), {});
  // The two verges are centred half a tile either side of the stop's origin, so they meet at x =
  // 0.
  AddPart(stop, "Verge", Roadside::Verge(0), {-TileLength / 2, 0, 0});
  AddPart(stop, "Verge", Roadside::Verge(1), {TileLength / 2, 0, 0});
  AddPart(stop, "Scenery", std::move(scenery), {});
  Roadside::AddLaneAnchors(stop, StopLength);
  stop->AddChild("Parking", parking, Euler(0, 90, 0));
  // The pose follows the parking place in z, and both points share viewX, so the camera looks
  // straight across the road. For the petrol station, parking at z = 5.1 puts the camera at z =
  // -9.9 and its target at z = 8.6.
  const Vec3 camera{viewX, 6.4f, parking.z - 15}, target{viewX, 1, parking.z + 3.5f};
  stop->AddChild("CameraView", camera, LookRotation(target - camera));
  return stop;
}

}  // namespace

Ref<Node> AddPetrolStation(Ref<Node> parent, float x) {
  constexpr Vec3 PumpAt{-0.5f, 0, 7.3f}, KioskAt{6, 0, 10};
  const MeshPtr scenery = Model("RoadStops/PetrolStation", [&](MeshKit& kit) {
    LayPaving(kit, 9.2f, Forecourt);
    // The pump's plinth is centred at half its height, so it rests on the ground, and its 0.3
    // shift in x matches the canopy's.
    kit.Box({3.2f, 0.12f, 1.4f}, 0.05f).At(PumpAt + Vec3(0.3f, 0.06f, 0)).Paint(Yellow).Gloss(0.3f);
    LayFenceBeside(kit);
    LayBackdrop(kit, 3);
    kit.Add(Models::Hedge(12)).At(-9, 0, 14.2f);
    kit.Add(Models::Hedge(7)).At(12, 0, 13.8f);
    kit.Add(Models::FloweringBush(Rose)).At(-12.5f, 0, 8);
    kit.Add(Models::FloweringBush(Butter)).At(11, 0, 8.2f);
    kit.Add(Models::Tree()).Turn(0, 40, 0).At(-9.5f, 0, 11.5f);
    // Tubs of flowers by the kiosk.
    for (const Vec3& tub : {Vec3{-4.4f, 0, 10.4f}, Vec3{10, 0, 8.6f}}) {
      kit.Cylinder(0.45f, 0.55f, 0.1f).At(tub).Paint(Teal).Gloss(0.4f);
      // Two tulips, 0.15 either side of the tub's middle. They start at 0.5, just under the tub's
      // top at 0.55, so no gap shows.
      kit.Add(Models::Tulip(Red)).Scale(1.3f).At(tub + Vec3(-0.15f, 0.5f, 0)).Repeat(2, Right * 0.3f);
      kit.Add(Models::Daisy(Yellow)).Scale(1.2f).At(tub + Vec3(0, 0.5f, -0.2f));
    }
  });
  const Ref<Node> station = AddStop(parent, "PetrolStation", x, {-4.6f, 0, 5.1f}, -0.5f, scenery);
  const Ref<Node> pump = AddPart(station, "Pump", Models::FuelPump(), PumpAt);
  pump->AddChild("HoseHolder", {0.84f, 1.38f, -0.05f}, Euler(0, 90, 0));
  pump->AddChild("HoseOutlet", {0.6f, 0.7f, 0.1f});
  AddPart(station, "Canopy", Models::Canopy(), PumpAt + Vec3(0.3f, 0, 0.7f));
  const Ref<Node> kiosk = AddPart(station, "Kiosk", Models::Kiosk(), KioskAt);
  // The spots lie at x = -1.5, -0.7 and 0.1 from the kiosk's origin. They share one name, so their
  // order tells them apart.
  for (int i = 0; i < 3; ++i) kiosk->AddChild("SnackSpot", {-1.5f + i * 0.8f, 1.12f, -1.85f});
  return station;
}

Ref<Node> AddLayBy(Ref<Node> parent, float x) {
  // The planting round the toilet and the table is placed from these, so it moves with them.
  constexpr Vec3 ToiletAt{6.5f, 0, 9.6f}, TableAt{-6.5f, 0, 8.8f};
  const MeshPtr scenery = Model("RoadStops/LayBy", [&](MeshKit& kit) {
    LayPaving(kit, 8.4f, Gravel);
    LayFenceBeside(kit);
    LayBackdrop(kit, 5);
    kit.Add(Models::Tree(Lerp(Leaf, Lime, 0.3f))).Scale(1.15f).At(TableAt + Vec3(-2.8f, 0, 3.2f));
    kit.Add(Models::FruitTree(Red)).Turn(0, 120, 0).At(ToiletAt + Vec3(3.6f, 0, 2.2f));
    kit.Add(Models::FloweringBush(Lilac)).At(ToiletAt + Vec3(-1.9f, 0, 0.6f));
    kit.Add(Models::Bush()).At(ToiletAt + Vec3(2, 0, -0.4f));
    kit.Add(Models::Hedge(9)).At(0.5f, 0, 13.8f);
    kit.Add(Models::Sunflower()).At(ToiletAt + Vec3(-1.3f, 0, -0.9f));
    // A bin for the picnic's wrappers.
    kit.Lathe({{0.32f, 0}, {0.36f, 0.85f}, {0.3f, 0.85f}, {0.28f, 0.1f}, {0, 0.1f}}, 0.05f)
        .At(TableAt + Vec3(2.3f, 0, 0.8f))
        .Paint(Green);
    kit.Add(Models::FlowerBed(Rose, White)).Scale(0.8f).At(-11, 0, 9);
    kit.Add(Models::Toadstool()).At(10.5f, 0, 7.5f);
    kit.Add(Models::Boulder()).At(11.2f, 0, 8.1f);
  });
  const Ref<Node> layBy = AddStop(parent, "LayBy", x, {-0.5f, 0, 5.2f}, 0, scenery);
  const Ref<Node> toilet = AddPart(layBy, "Toilet", Models::Outhouse(), ToiletAt);
  // The door is a child of the toilet, so its position is measured from there and it follows when
  // the toilet moves.
  AddPart(toilet, "Door", Models::OuthouseDoor(), {-0.6f, 0.2f, -1.02f});
  AddPart(layBy, "PicnicTable", Models::PicnicTable(), TableAt, 4);
  return layBy;
}

Ref<Node> AddRoadworks(Ref<Node> parent, float x) {
  constexpr Vec3 LightAt{3.5f, 0, 8.6f}, HeapAt{8.8f, 0, 9.3f};
  // The paddock's edges: 19 by 9.5, centred on (-4.5, 16.25). The grass, the fences and the
  // "Field" node are all worked out from these.
  constexpr float FieldFrom = -14, FieldTo = 5, FieldNear = 11.5f, FieldFar = 21;
  const MeshPtr scenery = Model("RoadStops/Roadworks", [&](MeshKit& kit) {
    LayPaving(kit, 6.6f, Gravel);
    LayFenceBeside(kit);
    LayBackdrop(kit, 7);
    kit.Add(Models::SpoilHeap()).Turn(0, -10, 0).At(HeapAt);
    // A paddock for the cows, fenced all round.
    kit.Box({FieldTo - FieldFrom, 0.04f, FieldFar - FieldNear}, 0.02f)
        .At((FieldFrom + FieldTo) / 2, 0.02f, (FieldNear + FieldFar) / 2)
        .Paint(Lerp(Grass, Lime, 0.2f))
        .Matte();
    Roadside::LayFence(kit, FieldFrom, FieldTo, FieldNear);
    Roadside::LayFence(kit, FieldFrom, FieldTo, FieldFar);
    for (const float side : {FieldFrom, FieldTo}) {
      // LayFence runs along x, so a side is laid about the origin in its own kit, from -4.75 to
      // 4.75, then turned a quarter and moved to the paddock's edge.
      MeshKit fence;
      Roadside::LayFence(fence, FieldNear - (FieldFar + FieldNear) / 2, (FieldFar - FieldNear) / 2, 0);
      kit.Add(fence).Turn(0, -90, 0).At(side, 0, (FieldFar + FieldNear) / 2);
    }
    kit.Box({1.8f, 0.5f, 0.7f}, 0.12f).At(-1, 0.25f, 19.5f).Paint(Slate).Gloss(0.3f);
    // The water's top, at 0.505, is just above the trough's at 0.5, so the two surfaces don't
    // coincide.
    kit.Box({1.6f, 0.05f, 0.5f}, 0.02f).At(-1, 0.48f, 19.5f).Paint(Water).Glow(0.3f);
    kit.Add(Models::HayStack()).At(-11.5f, 0, 19.3f);
    kit.Add(Models::Tree()).At(9, 0, 15.5f);
    Roadside::LayFenceFlowers(kit, FieldFrom, FieldTo, 43, FieldNear - 0.6f);
  });
  const Ref<Node> works = AddStop(parent, "Roadworks", x, {-1.5f, 0, 5.2f}, 2.5f, scenery);

  const Ref<Node> light = AddPart(works, "TrafficLight", Models::TrafficLightPost(), LightAt);
  AddPart(light, "RedLamp", Models::Lamp(), {0, 3.35f, -0.3f});
  AddPart(light, "GreenLamp", Models::Lamp(), {0, 2.65f, -0.3f});
  // This comes after both lamps are added, because it finds them by name.
  SetTrafficLight(light, false);

  const Ref<Node> cones = works->AddChild("Cones");
  for (const Vec3& at :
       {Vec3{-12, 0, 9.2f}, {-9, 0, 9.5f}, {-6, 0, 9.6f}, {6, 0, 7.2f}, {11.8f, 0, 6.6f}, {7, 0, 11.5f}})
    AddModel(cones, Models::TrafficCone(), at, at.x * 13);
  const Ref<Node> barriers = works->AddChild("Barriers");
  AddModel(barriers, Models::Barrier(), {8.6f, 0, 7}, -4);
  AddModel(barriers, Models::Barrier(), {11.8f, 0, 8.4f}, -35);

  const Ref<Node> heap = works->AddChild("RubbleHeap", HeapAt);
  // Colours and places are paired by index, so the two arrays must stay the same length.
  const std::array colours{Stone, Coral, Sand, Lighter(Slate, 0.3f), Butter, Stone};
  const std::array<Vec3, 6> pieces{{{-0.9f, 0.55f, -0.6f},
                                    {0.2f, 0.9f, -0.3f},
                                    {0.9f, 0.5f, -0.7f},
                                    {-0.4f, 0.4f, -1.2f},
                                    {1.5f, 0.15f, -1.1f},
                                    {-1.7f, 0.1f, -1}}};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Ref<Node> piece = AddPart(heap, "Rubble", Models::RubbleChunk(i % 2), pieces[i], i * 47.f);
    // The colour is set on the renderer, so two chunk meshes serve all the pieces.
    piece->Get<MeshRenderer>()->SetColor(colours[i]);
  }

  // Cow spots are measured from the paddock's middle: the first, at (-5, -1.5), stands at (-9.5,
  // 14.75) in the stop.
  const Ref<Node> field = works->AddChild("Field", {(FieldFrom + FieldTo) / 2, 0, (FieldNear + FieldFar) / 2});
  for (const Vec3& at : {Vec3{-5, 0, -1.5f}, {0.5f, 0, 1}, {5, 0, -2}, {-1.5f, 0, 3.3f}})
    field->AddChild("CowSpot", at);
  return works;
}

void SetTrafficLight(Ref<Node> trafficLight, bool go) {
  // The unlit lamp keeps a darker shade of its own colour.
  trafficLight->Find("RedLamp")->Get<MeshRenderer>()->SetColor(go ? Darker(LampRed, 0.6f) : LampRed);
  trafficLight->Find("GreenLamp")->Get<MeshRenderer>()->SetColor(go ? LampGreen : Darker(LampGreen, 0.6f));
}

bool IsTrafficLightGreen(Ref<Node> trafficLight) {
  // An exact comparison works because SetTrafficLight stores this very constant. Any other tint on
  // the lamp, such as a fade halfway, reads as not green.
  return trafficLight->Find("GreenLamp")->Get<MeshRenderer>()->GetColor() == LampGreen;
}

}  // namespace Content::RoadStops
