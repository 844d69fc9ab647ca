/*
 * Builds a toy house front as a small tree of nodes: one fixed body mesh, with separate shutters
 * and a door that can turn on their hinges. HouseBody lays rooms, wall, frames and roof into a
 * single mesh from a table of openings. AddHouseFront places the window nodes from the same table,
 * so that holes, frames and shutters stay in line, and hands back the nodes a scene works with.
 * SetShuttersOpen finds the shutters by the names given there, so the house must be added first.
 */
#include "content/scenery/HouseFront.h"

#include "content/scenery/GardenModels.h"
#include "engine/render/Renderer.h"

namespace Content {
namespace {

using namespace Palette;
using Models::Building::Painted;

// The roof starts at WallTop, and Wall is a thickness. The two floors are the heights of the
// surfaces stood on: the slab under UpperFloor runs from 2.6 to 2.8.
constexpr float Width = 10, Depth = 2, WallTop = 5.3f, Ridge = 8, Wall = 0.3f;
constexpr float GroundFloor = 0.2f, UpperFloor = 2.8f;
constexpr Vec2 WindowSize = HouseWindowSize, DoorSize{1.6f, 2.7f};
constexpr Color Walls = Color::Hex(0xffe2b0), Inside = Color::Hex(0xffc7a8), Roofing = Coral;

// A hole in the wall, as its middle and full size, with y measured from the foot of the house. An
// upstairs window has its middle at 2.8 + 0.6 + 0.7 = 4.1 and so runs from 3.4 to 4.8.
struct Opening {
  Vec2 centre, size;
};

// Upstairs, then downstairs; the sill is 0.6 above the floor of the room behind.
constexpr std::array<Opening, 6> Windows{{{{-4, UpperFloor + 0.6f + WindowSize.y / 2}, WindowSize},
                                          {{-1.5f, UpperFloor + 0.6f + WindowSize.y / 2}, WindowSize},
                                          {{1.5f, UpperFloor + 0.6f + WindowSize.y / 2}, WindowSize},
                                          {{4, UpperFloor + 0.6f + WindowSize.y / 2}, WindowSize},
                                          {{-3, GroundFloor + 0.6f + WindowSize.y / 2}, WindowSize},
                                          {{3, GroundFloor + 0.6f + WindowSize.y / 2}, WindowSize}}};
constexpr Opening Doorway{{0, DoorSize.y / 2}, DoorSize};

// The front wall, in upright strips between the openings' edges, leaving the openings clear.
void LayFrontWall(MeshKit& kit, const std::vector<Opening>& openings) {
  // The wall's own ends count as edges, so that the strips cover its full width.
  std::vector<float> edges{-Width / 2, Width / 2};
  for (const Opening& opening : openings) {
    edges.push_back(opening.centre.x - opening.size.x / 2);
    edges.push_back(opening.centre.x + opening.size.x / 2);
  }
  std::sort(edges.begin(), edges.end());
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const float from = edges[i], to = edges[i + 1];
    // Openings whose sides line up give the same edge twice, and a strip of no width between.
    if (to - from < 1e-3f) continue;
    std::vector<Vec2> gaps;
    for (const Opening& opening : openings) {
      // Both sides of an opening are edges, so a strip lies either wholly within its width or
      // wholly outside, and the strip's middle decides which.
      if (std::abs(opening.centre.x - (from + to) / 2) < opening.size.x / 2)
        gaps.push_back({opening.centre.y - opening.size.y / 2, opening.centre.y + opening.size.y / 2});
    }
    // The loop below climbs from the ground, but the openings come with the upstairs first.
    // Unsorted, the first box would run up to the upper window and close the lower one.
    std::sort(gaps.begin(), gaps.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    float bottom = 0;
    // An empty gap at the top makes the loop lay the last piece of wall. The strip from x = -3.65
    // to -3.35 lies under two windows and gets boxes from 0 to 0.8, 2.2 to 3.4 and 4.8 to 5.3.
    gaps.push_back({WallTop, WallTop});
    for (const Vec2& gap : gaps) {
      // The doorway's gap starts at 0, so nothing is laid beneath it.
      if (gap.x - bottom > 1e-3f) {
        // Each box takes its part of one gradient over the whole wall, by the heights of its two
        // ends, so that the shade runs on from box to box without a step.
        kit.Box({to - from, gap.x - bottom, Wall}, 0.005f)
            .At((from + to) / 2, (bottom + gap.x) / 2, 0)
            .Paint(Lerp(Walls, Lighter(Walls, 0.3f), bottom / WallTop),
                   Lerp(Walls, Lighter(Walls, 0.3f), gap.x / WallTop))
            .Gloss(Painted);
      }
      bottom = gap.y;
    }
  }
}

// A white frame round an opening, with a sill that reaches inside for a toy to sit on.
void LayWindowFrame(MeshKit& kit, const Opening& window, bool flowerBox) {
  const Vec2 half = window.size / 2;
  const Vec3 centre(window.centre, -Wall / 2 - 0.04f);
  kit.Box({window.size.x + 0.4f, 0.2f, 0.16f}, 0.06f).At(centre + Vec3(0, half.y + 0.06f, 0)).Paint(White);
  kit.Box({0.16f, window.size.y + 0.2f, 0.16f}, 0.06f).At(centre + Vec3(half.x + 0.06f, 0, 0)).Paint(White);
  kit.Box({0.16f, window.size.y + 0.2f, 0.16f}, 0.06f).At(centre + Vec3(-half.x - 0.06f, 0, 0)).Paint(White);
  // The sill's top is level with the bottom of the opening, and it reaches from z = -0.38 to 0.82.
  // AddHouseFront puts the hiding place on that surface, at z = 0.3.
  kit.Box({window.size.x + 0.5f, 0.12f, Wall + 0.9f}, 0.05f)
      .At(window.centre.x, window.centre.y - half.y - 0.06f, 0.22f)
      .Paint(White);
  if (!flowerBox) return;
  const Vec3 box(window.centre.x, window.centre.y - half.y - 0.32f, -Wall / 2 - 0.22f);
  kit.Box({window.size.x + 0.2f, 0.34f, 0.36f}, 0.08f).At(box).Paint(Wood).Gloss(Painted);
  kit.Ball({0.36f, 0.3f, 0.3f}).At(box + Vec3(-0.48f, 0.2f, 0)).Repeat(4, Right * 0.32f).Paint(Hedge).Matte();
  // Pink flowers at -0.5, 0 and 0.5, with the yellow ones between them at -0.25 and 0.25.
  kit.Ball(0.15f).At(box + Vec3(-0.5f, 0.3f, -0.14f)).Repeat(3, Right * 0.5f).Paint(Pink);
  kit.Ball(0.13f).At(box + Vec3(-0.25f, 0.26f, -0.18f)).Repeat(2, Right * 0.5f).Paint(Yellow);
}

// The rooms behind the front: two floors, a back wall and a lamp in each.
void LayRooms(MeshKit& kit) {
  const float inner = Width - 2 * Wall;
  kit.Box({inner, GroundFloor, Depth}, 0.01f).At(0, GroundFloor / 2, Depth / 2).Paint(Wood).Matte();
  kit.Box({inner, 0.2f, Depth}, 0.01f).At(0, UpperFloor - 0.1f, Depth / 2).Paint(Wood).Matte();
  kit.Box({inner, 0.2f, Depth}, 0.01f).At(0, WallTop - 0.1f, Depth / 2).Paint(Inside).Matte();
  kit.Box({inner, WallTop, 0.1f}, 0.01f).At(0, WallTop / 2, Depth - 0.05f).Paint(Inside).Gloss(0.1f).Glow(0.15f);
  // Stripes of wallpaper, and a picture in each room.
  for (int i = 0; i < 20; ++i) {
    kit.Box({0.12f, WallTop, 0.02f}, 0.005f)
        .At(-inner / 2 + 0.25f + i * 0.5f, WallTop / 2, Depth - 0.11f)
        .Paint(Lighter(Inside, 0.35f))
        .Matte();
  }
  for (const Opening& window : Windows) {
    // Works back from the window to the floor of its room, 2.8 or 0.2, undoing the 0.6 used in the
    // table. The two must change together.
    const float floor = window.centre.y - window.size.y / 2 - 0.6f;
    kit.Box({0.7f, 0.5f, 0.06f}, 0.04f).At(window.centre.x + 0.2f, floor + 1.6f, Depth - 0.14f).Paint(Lime).Matte();
  }
  kit.Box({Wall, WallTop, Depth}, 0.05f)
      .At(Width / 2 - Wall / 2, WallTop / 2, Depth / 2)
      .Mirror()
      .Paint(Walls)
      .Gloss(Painted);
}

// Gathers the roof in a kit of its own, so that one gloss goes over all of it. The gable shapes
// face along z, and the quarter turn makes the main ridge run along x, over the middle of the
// depth. The gable's peak comes to 5.3 + 2.7 = 8, which is Ridge.
void LayRoof(MeshKit& kit) {
  MeshKit attic;
  attic.Extrude(Models::Building::Gable(Depth + 0.4f, 0.1f, Ridge - WallTop), Width, 0.08f)
      .Turn(0, 90, 0)
      .At(0, WallTop, Depth / 2)
      .Paint(Walls);
  // At Width + 0.8 the tiles reach 0.4 past the wall at either end.
  attic.Add(Models::Building::Roof(Depth + 0.4f, 0.1f, Ridge - WallTop - 0.2f, Width + 0.8f, Roofing, 3))
      .Turn(0, 90, 0)
      .At(0, WallTop, Depth / 2);
  // A gable over the middle of the front, with a round window.
  attic.Extrude(Models::Building::Gable(3.4f, 0.3f, 2.6f), 0.5f, 0.08f).At(0, WallTop - 0.2f, -0.05f).Paint(Ivory);
  attic.Add(Models::Building::Roof(3.4f, 0.3f, 2.6f, 1.4f, Roofing, 2)).At(0, WallTop - 0.2f, 0.3f);
  // The front gable's face is at z = -0.05 - 0.25 = -0.3, so ring and pane sit just proud of it.
  attic.Torus(0.42f, 0.08f).Turn(90, 0, 0).At(0, WallTop + 1.1f, -0.34f).Paint(White);
  attic.Ball({0.84f, 0.84f, 0.08f}).At(0, WallTop + 1.1f, -0.32f).Paint(Sky).Glow(0.4f);
  attic.Box({0.8f, 1.8f, 0.8f}, 0.08f).At(3.2f, Ridge - 0.3f, Depth / 2 - 0.2f).Paint(Blush);
  attic.Box({1, 0.24f, 1}, 0.08f).At(3.2f, Ridge + 0.6f, Depth / 2 - 0.2f).Paint(White);
  kit.Add(attic).Gloss(Painted);
}

// The doorway joins the list for the wall to leave clear, but not the loop over Windows, as it has
// no sill and gets a frame of its own below.
MeshPtr HouseBody() {
  return Model("HouseFront/Body", [](MeshKit& kit) {
    std::vector<Opening> openings(Windows.begin(), Windows.end());
    openings.push_back(Doorway);
    LayRooms(kit);
    LayFrontWall(kit, openings);
    // The first four openings are the upstairs ones, which get flower boxes.
    for (std::size_t i = 0; i < Windows.size(); ++i) LayWindowFrame(kit, Windows[i], i < 4);
    // The door's frame, step and lamps.
    kit.Box({DoorSize.x + 0.4f, 0.24f, 0.2f}, 0.08f).At(0, DoorSize.y + 0.1f, -Wall / 2 - 0.05f).Paint(White);
    kit.Box({0.2f, DoorSize.y, 0.2f}, 0.08f)
        .At(DoorSize.x / 2 + 0.1f, DoorSize.y / 2, -Wall / 2 - 0.05f)
        .Mirror()
        .Paint(White);
    kit.Cylinder(1.3f, 0.16f, 0.06f).Scale({1, 1, 0.6f}).At(0, 0, -Wall / 2).Paint(Stone).Gloss(0.2f);
    kit.Box({Width + 0.2f, 0.4f, 0.5f}, 0.1f).At(0, 0.2f, -0.05f).Paint(Stone).Gloss(0.2f);
    kit.Ball({0.34f, 0.46f, 0.34f}).At(DoorSize.x / 2 + 0.55f, 2.2f, -0.35f).Paint(Butter).Glow(0.6f);
    kit.Cone(0.22f, 0.12f, 0.16f).At(DoorSize.x / 2 + 0.55f, 2.4f, -0.35f).Paint(Navy);
    // Climbing roses by the door.
    RandomGenerator random(5);
    // The seed is fixed, so the roses come out alike each time the mesh is built. Odd steps bear a
    // flower, Rose and Red by turns.
    for (int i = 0; i < 12; ++i) {
      const float y = 0.5f + i * 0.2f;
      const Vec3 at(-DoorSize.x / 2 - 0.5f + random.Range(-0.12f, 0.12f), y, -0.32f);
      kit.Ball({0.34f, 0.3f, 0.2f}).At(at).Paint(Hedge).Matte();
      if (i % 2) kit.Ball(0.14f).At(at + Vec3(0.06f, 0.04f, -0.1f)).Paint(i % 4 == 1 ? Rose : Red);
    }
    LayRoof(kit);
  });
}

// One leaf, with its hinge on x = 0 and its body towards `side`, 1 or -1. The colour is left to
// the renderer, so the key needs just the side and all the windows can do with two meshes.
MeshPtr Shutter(float side) {
  return Model(Key("HouseFront/Shutter", side), [&](MeshKit& kit) {
    const float width = WindowSize.x / 2;
    kit.Box({width - 0.02f, WindowSize.y, 0.08f}, 0.04f).At(side * width / 2, 0, 0).Paint(White).Gloss(Painted);
    kit.Box({width - 0.16f, 0.06f, 0.04f}, 0.02f)
        .At(side * width / 2, -0.5f, -0.05f)
        .Repeat(3, Up * 0.2f)
        .Paint(Darker(White, 0.08f))
        .Gloss(Painted);
    kit.Extrude(Outlines::Heart(0.26f), 0.05f, 0.02f).At(side * width / 2, 0.38f, -0.05f).Paint(Butter);
    kit.Ball(0.08f).At(side * (width - 0.1f), -0.05f, -0.06f).Paint(Yellow);
  });
}

// Scales the shared door to this doorway: 1.6 x 0.98 = 1.568 wide, which leaves 0.016 free at each
// side. It is moved half a doorway along x, so that the node's origin is the hinge.
MeshPtr DoorLeaf() {
  return Model("HouseFront/Door", [](MeshKit& kit) {
    kit.Add(Models::Building::Door(Teal))
        .Scale({DoorSize.x / 1.6f - 0.02f, (DoorSize.y - 0.16f) / 4.9f, 0.7f})
        .At(DoorSize.x / 2, DoorSize.y / 2 - 0.08f, 0);
  });
}

}  // namespace

HouseFrontParts AddHouseFront(Ref<Node> parent, Vec3 position, float yaw) {
  HouseFrontParts parts;
  parts.root = parent->AddChild("House", position, Euler(0, yaw, 0));
  AddModel(parts.root, HouseBody())->SetName("Body");
  // One colour for each entry of Windows, in the same order; a window added there needs one here.
  constexpr std::array ShutterColors{Teal, Coral, Violet, Blue, Green, Orange};
  for (std::size_t i = 0; i < Windows.size(); ++i) {
    const Opening& window = Windows[i];
    const Ref<Node> node = parts.root->AddChild(fmt::format("Window{}", i + 1), Vec3(window.centre, 0));
    for (const float side : {-1.f, 1.f}) {
      // The leaf on the left is built towards the right and the other way about, so that closed
      // they meet in the middle with 0.02 between them.
      const Ref<Node> shutter = AddModel(node, Shutter(-side), {side * window.size.x / 2, 0, -Wall / 2 - 0.1f});
      shutter->SetName(side < 0 ? "ShutterLeft" : "ShutterRight");
      shutter->Get<MeshRenderer>()->SetColor(ShutterColors[i]);
    }
    // Half a turn, since the house looks towards -z.
    node->AddChild("HidingPlace", {0, -window.size.y / 2, 0.3f}, Euler(0, 180, 0));
    parts.windows.push_back(node);
  }
  parts.door = AddModel(parts.root, DoorLeaf(), {-DoorSize.x / 2, 0.16f, -Wall / 2 + 0.05f});
  parts.door->SetName("Door");
  parts.doorstep = parts.root->AddChild("Doorstep", {0, 0, -1.4f}, Euler(0, 180, 0));
  parts.hallway = parts.root->AddChild("Hallway", {0, GroundFloor, 0.9f}, Euler(0, 180, 0));
  return parts;
}

// Sets the angles outright, so a repeated call changes nothing. At 115 the leaves have swung
// outwards and 25 degrees past square, clear of the opening.
void SetShuttersOpen(Ref<Node> window, bool open) {
  window->Find("ShutterLeft")->SetLocalEulerAngles({0, open ? ShutterOpenYaw : 0, 0});
  window->Find("ShutterRight")->SetLocalEulerAngles({0, open ? -ShutterOpenYaw : 0, 0});
}

}  // namespace Content
