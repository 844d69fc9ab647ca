/*
 * Builds the living room's node tree: the shell of the room, the fixed furniture merged into one
 * mesh, the moving lava with its rim and bubbles, and the parts that need nodes of their own.
 * AddLivingRoom drives it; the functions above it supply the meshes and materials. The meshes go
 * through Model, which shares them by key while something still holds them, and the two lava
 * materials are made once and kept in statics. The pool's shape is written down in several places,
 * as LavaSize, as corner radii and in the shader text, and these must agree.
 */
#include "content/house/LivingRoom.h"

#include "content/house/HouseRoom.h"
#include "content/scenery/Furniture.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Content::House {
namespace {

using namespace Palette;

constexpr Vec3 LavaAt{0, 0, 1}, DrawersAt{4.9f, 0, BackWall - 0.55f};

// Toy lava: slow swirls of orange through red, dark crusts that drift over it with glowing edges, cooler lava along
// the rim, and bubbles that swell and pop.
MaterialPtr LavaMaterial() {
  // The shader text repeats the pool's shape in numbers: vec2(3.2, 2.2) is half of LavaSize, and
  // 1.2 is the corner radius that LavaPool uses. If they part, the darker margin no longer follows
  // the edge. At the pool's middle `corner` is (-2, -1), so `inside` is 1.2 - 0 + 1 = 2.2.
  static const MaterialPtr material = Material::Create(Shader::Register({.name = "House/Lava", .surface = R"(
    vec2 p = s.position.xz * .55;
    float flow = Noise(p + vec2(TIME * .12, TIME * .05)) * .65 + Noise(p * 2.3 - vec2(TIME * .18, -TIME * .07)) * .35;
    vec3 deep = vec3(.9, .2, .1), warm = vec3(1., .48, .12), hot = vec3(1., .84, .3);
    s.color = mix(deep, warm, smoothstep(.3, .6, flow));
    s.color = mix(s.color, hot, smoothstep(.68, .82, flow));

    // How far in from the pool's rounded edge.
    vec2 corner = abs(s.local.xz) - (vec2(3.2, 2.2) - 1.2);
    float inside = 1.2 - length(max(corner, 0.)) - min(max(corner.x, corner.y), 0.);
    s.color = mix(vec3(.72, .14, .09), s.color, smoothstep(.05, .55, inside));

    float plates = Noise(p * .7 + vec2(-TIME * .03, TIME * .02)) * .7 + Noise(p * 1.5 + vec2(TIME * .04, 3.)) * .3;
    float crust = smoothstep(.59, .62, plates), edge = smoothstep(.53, .59, plates) * (1. - crust);
    s.color = mix(s.color, vec3(1., .9, .45), edge * .8);
    float vein = 1. - smoothstep(.015, .045, abs(Noise(p * 3.2 + 9.) - .5));
    s.color = mix(s.color, mix(mix(vec3(.45, .12, .09), vec3(.6, .18, .1), Noise(p * 6.)), hot, vein), crust);

    vec2 bubbles = p * 1.6;
    vec2 cell = floor(bubbles), inCell = fract(bubbles) - .5;
    float seed = Hash(cell), phase = fract(TIME * (.25 + .2 * seed) + seed * 7.);
    float radius = .1 + .22 * phase, away = length(inCell - (vec2(Hash(cell + 3.1), Hash(cell + 7.7)) - .5) * .3);
    float bubble = step(.45, seed) * smoothstep(radius, radius - .05, away) * (1. - smoothstep(.85, 1., phase));
    bubble *= 1. - crust;
    s.color = mix(s.color, mix(hot, vec3(1., .97, .8), smoothstep(radius * .6, 0., away)), bubble);
    s.normal = normalize(s.normal + vec3(inCell.x, 0, inCell.y) * bubble * 1.6);
    s.glow = mix(.75, .12, crust * (1. - vein));
    s.gloss = mix(.9, .3, crust);)"}));
  return material;
}

// Each bubble lies in a square of its own and swells and sinks in its own time.
MaterialPtr BubbleMaterial() {
  // The seed comes from the whole-number square that a vertex lies in, so a dome must not cross
  // such a line, or it would tear. LavaBubbles sees to that: a dome centred on 0.5 and at most
  // 0.55 wide spans 0.225 to 0.775.
  static const MaterialPtr material = Material::Create(Shader::Register({.name = "House/LavaBubble",
                                                                         .vertex = R"(
    float seed = Hash(floor(position.xz));
    position.y *= .25 + .75 * abs(sin(TIME * (.8 + seed) + seed * 6.28));)",
                                                                         .surface = "s.glow = .7;"}));
  return material;
}

MeshPtr LavaBubbles() {
  return Model("House/LavaBubbles", [](MeshKit& kit) {
    // The fixed seed gives the same bubbles at each build. The squares cover x from -3 to 3 and z
    // from -2 to 2, which keeps even the corner domes within the rounded edge.
    RandomGenerator random(21);
    for (int x = -3; x < 3; ++x) {
      for (int z = -2; z < 2; ++z) {
        if (random.Range(0, 1) < 0.45f) continue;
        const float size = random.Range(0.3f, 0.55f);
        kit.Dome({size, size * 0.7f, size})
            .At(x + 0.5f, 0, z + 0.5f)
            .Paint(random.Range(0, 1) < 0.5f ? Orange : Yellow);
      }
    }
  });
}

MeshPtr LavaPool() {
  return Model("House/LavaPool", [](MeshKit& kit) {
    // The outline is drawn in xy, so it is turned to lie flat. The slab is centred on its depth:
    // 0.04 thick at y = 0.01, it has its top at 0.03.
    kit.Extrude(Outlines::RoundedRect(LavaSize, 1.2f), 0.04f, 0.01f).Turn(90, 0, 0).At(0, 0.01f, 0);
  });
}

// The lip round the pool, which holds the lava in.
MeshPtr LavaRim() {
  return Model("House/LavaRim", [](MeshKit& kit) {
    // The rim runs 0.15 outside the pool on each side, hence 0.3 more in size and 1.35 for the
    // corners instead of 1.2. The capsules' radius of 0.17 is a little more than that 0.15, so
    // they overlap the lava and leave no gap.
    const Outline outer = Outlines::RoundedRect(LavaSize + Vec2(0.3f), 1.35f);
    for (std::size_t i = 0; i < outer.size(); ++i) {
      const Vec2 a = outer[i], b = outer[(i + 1) % outer.size()];
      kit.Capsule({a.x, 0.06f, a.y}, {b.x, 0.06f, b.y}, 0.17f).Paint(Chestnut).Gloss(0.4f);
    }
    // Warm pebbles along the edge.
    RandomGenerator random(9);
    for (int i = 0; i < 22; ++i) {
      // RoundedRect has points along its curved corners but none within its straight sides, so the
      // pebbles gather at the corners. Two may pick the same point and overlap.
      const Vec2 at = outer[random.RangeInt(0, outer.size())] * 1.02f;
      kit.Ball({random.Range(0.26f, 0.4f), random.Range(0.18f, 0.26f), random.Range(0.26f, 0.4f)})
          .At(at.x, 0.08f, at.y)
          .Paint(i % 3 ? Darker(Chestnut, 0.15f) : Coral)
          .Gloss(0.5f);
    }
  });
}

// Everything here ends up in one mesh and cannot be moved or found by itself; a piece that must be
// goes into AddLivingRoom as a node.
void LayFurniture(MeshKit& kit) {
  kit.Add(Models::Rug(Butter, Orange)).Scale({1.3f, 1, 0.55f}).At(0, 0, -3.5f);
  kit.Add(Models::Sofa(Teal)).At(-7.4f, 0, BackWall - 1);
  kit.Add(Models::Armchair(Rose)).Turn(0, 25, 0).At(8.8f, 0, 3.6f);
  kit.Add(Models::RoundTable(Yellow)).Scale(0.8f).At(1.6f, 0, BackWall - 1.3f);
  kit.Add(Models::FloorLamp(Butter)).At(-10.6f, 0, BackWall - 0.8f);
  kit.Add(Models::PottedPlant(Blue)).At(-4.6f, 0, BackWall - 0.6f);
  kit.Add(Models::Bookcase()).At(11.2f, 0, BackWall - 0.4f);
  kit.Add(Models::Pouf(Violet)).At(7.4f, 0, -1.4f);
  kit.Add(Models::Pouf(Lime)).At(-7.6f, 0, -1.8f);
}

// AddModel calls its node "Model"; this gives it the name by which the part is found.
Ref<Node> AddFrame(Ref<Node> root, const char* name, MeshPtr mesh, Vec3 position) {
  const Ref<Node> frame = AddModel(root, std::move(mesh), position);
  frame->SetName(name);
  return frame;
}

}  // namespace

Ref<Node> AddLivingRoom(Ref<Node> parent) {
  const Ref<Node> root = parent->AddChild("LivingRoom");
  AddRoom(root, {.wall = Color::Hex(0xfff0b8),
                 .stripe = Color::Hex(0xffe08a),
                 .floor = Wood,
                 .curtains = Teal,
                 .windowX = -7.4f});
  AddModel(root, Model("House/LivingRoomFurniture", LayFurniture))->SetName("Furniture");

  const Ref<Node> lava = root->AddChild("Lava", LavaAt);
  // The lava and its bubbles use ShowModel because they need their own materials; AddModel would
  // show them in plastic.
  const Ref<MeshRenderer> surface = ShowModel(lava, LavaPool(), LavaMaterial());
  surface->castsShadows = false;
  AddModel(lava, LavaRim());
  const Ref<MeshRenderer> bubbles = ShowModel(lava->AddChild("Bubbles"), LavaBubbles(), BubbleMaterial());
  bubbles->castsShadows = false;
  root->AddChild("Board", LavaAt);
  // With LavaSize.x at 6.4 the platforms stand at x = -4.1 and 4.1, 0.9 beyond the pool's ends.
  // Both are turned the same way, not towards each other.
  root->AddChild("StartPlatform", LavaAt + Vec3(-LavaSize.x / 2 - 0.9f, 0, -0.4f), Euler(0, 90, 0));
  root->AddChild("EndPlatform", LavaAt + Vec3(LavaSize.x / 2 + 0.9f, 0, -0.4f), Euler(0, 90, 0));
  root->AddChild("FurnitureSpawn", {0, 0, -3.7f});

  const Ref<Node> drawers = AddFrame(root, "Drawers", Models::ChestOfDrawers(Sky), DrawersAt);
  // A child of the chest, so its position is relative to the chest and it moves along with it.
  AddFrame(drawers, "Drawer", Models::Drawer(Sky), Models::DrawerSlot);
  AddFrame(root, "Picture", Models::Picture(Orange), {1.6f, 3.4f, BackWall});
  AddFrame(root, "PortraitLeft", Models::PortraitFrame(Pink), {-2.6f, 3.5f, BackWall});
  AddFrame(root, "PortraitRight", Models::PortraitFrame(Blue), {-1, 3.3f, BackWall});
  return root;
}

}  // namespace Content::House
