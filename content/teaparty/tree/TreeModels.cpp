/*
 * Models the tree's building pieces and the scenery around it, all from simple shapes put together
 * in a MeshKit. Pieces come back as a BrickKind: the studded ones are painted pale for the brick
 * to tint, while the ornaments bring their own colours on a white brick. For foliage, one list of
 * solids serves both to shape the mesh and to tell the renderer what room it fills. Names and eye
 * positions are shared between the models, Solids and MakeBlink, so a change to a piece often has
 * to be made in more than one place.
 */
#include "content/teaparty/tree/TreeModels.h"

#include "content/figures/Eyelids.h"
#include "content/toybox/Solids.h"

namespace Content::TeaGarden {
namespace {

using namespace Palette;

constexpr float TallPiece = 2 * LayerHeight;
// The models and their eyelids both use these, so that the lids stay on the eyes. They give one
// eye, and the other is its mirror image.
constexpr Vec3 BirdEye{0.17f, 0.7f, 0.28f}, OwlEye{0.17f, 0.7f, 0.43f};
constexpr float BirdEyeSize = 0.12f, OwlEyeSize = 0.18f, BirdYaw = 22;
// Pale, since the brick's colour goes over them: they shade the underside whatever that colour is.
constexpr Color UnderLeaves = Color::Hex(0xa9c4c0), UnderWood = Color::Hex(0xd8ccc4);
// The foliage's flat-topped cushion is a little larger than its brick, with rounded edges.
constexpr Vec3 CushionGrowth{0.06f, 0, 0.06f};
// The branch's rounding is used again in Solids, which must describe the box as it is drawn.
constexpr float CushionRounding = 0.1f, BranchRounding = 0.11f;
constexpr float SoftTolerance = 0.008f;  // how far foliage and wood may stray from their shapes

// A level coarser than finely asked, up to the level that Low draws the tree at.
float Soft(float tolerance) { return std::max(tolerance, std::min(2 * tolerance, SoftTolerance)); }

// For the wood, which is as soft to the eye as the foliage.
MeshPtr Softened(const std::string& name, MeshPtr model) {
  // Draws an existing model again with the tolerance put through Soft. Asked for 0.002 it gives
  // 0.004, and asked for 0.006 it stops at 0.008, while 0.02 stays as it is, so the result is
  // never finer than asked. The inner callback holds its own copy of the model pointer, which
  // keeps the model alive for as long as the kit may tessellate it.
  return Model("BigTree/Soft/" + name,
               [&](MeshKit& kit) { kit.Add([model](float tolerance) { return model->Tessellate(Soft(tolerance)); }); });
}

// Painted in its own colours, and without studs.
BrickKind Ornament(const std::string& name, MeshPtr body, float height = TallPiece) {
  // The white is more than a neutral tint: Finish in TreeBricks.cpp goes by it to choose the
  // darker of its locked colours.
  return {.size = {2, 2, height}, .color = White, .shape = BrickShape::Tile, .body = std::move(body), .name = name};
}

// White, for the brick to colour.
BrickKind Studded(const std::string& name, BrickSize size, Color color, MeshPtr body) {
  return {.size = size, .color = color, .body = std::move(body), .name = name};
}

// A flat-topped cushion with puffs all round it, the cushion first.
std::vector<Solid> FoliageSolids(BrickSize size) {
  // A 4 by 2 brick has 2 columns, which gives three puffs and two fillers on each long side and
  // one puff at each end: 12, and the cushion makes 13 solids. A 2 by 2 brick has 1 column and no
  // fillers, which makes 7. The width must be at least 2, since the spacing is divided by the
  // number of columns.
  const Vec3 extent = size.Extent();
  const int columns = size.width / 2;
  // Puffs grow with the height of the brick up to 0.9, which they reach at a height of about 0.88.
  const float puff = std::min(0.86f * extent.y + 0.14f, 0.9f), step = 2 * StudPitch;
  // Foliage makes a box of the first solid and a puff of each of the others, so the cushion has to
  // stay at the front.
  std::vector<Solid> solids{{Up * extent.y / 2, (extent + CushionGrowth) / 2, CushionRounding}};
  const auto addPuff = [&](Vec3 diameters, Vec3 at) { solids.push_back({at, diameters / 2, 0, true}); };
  for (const float side : {-1.f, 1.f}) {
    for (int i = 0; i <= columns; ++i) {
      // The spacing is shortened a little, so that the last puff is as far inside its end, by
      // 0.14, as the first one is at the other.
      const float x = -extent.x / 2 + 0.14f + i * (step - 0.28f / columns);
      addPuff({puff, 0.9f * extent.y, 0.7f * puff}, {x, 0.46f * extent.y, side * 0.3f});
    }
    for (const float x : {-0.4f, 0.4f}) {
      if (columns > 1) addPuff(Vec3(0.62f), {x, 0.24f, side * 0.4f});
    }
  }
  // Centred just past the ends of the brick, so that about half of each stands out.
  for (const float x : {-1.f, 1.f})
    addPuff({0.8f * puff, 0.75f * extent.y, puff}, {x * (extent.x / 2 + 0.02f), 0.36f * extent.y, 0});
  return solids;
}

// Most of each puff is inside the cushion or the puffs beside it, and a tree is mostly foliage, so what is inside is
// left out. Soft and smoothly shaded, a puff also passes for round when drawn a level coarser than finely asked, up to
// the level that Low quality draws it at by the tree: a tree built full so draws an eighth fewer triangles at High and
// shows it only in a few pixels along its outlines, and at Low looks as it did. Its puffs have fewer corners near their
// poles than a ball, for a tenth fewer triangles again.
MeshPtr Foliage(BrickSize size) {
  return Model(Key("BigTree/Foliage", size), [&](MeshKit& kit) {
    const std::vector<Solid> solids = FoliageSolids(size);
    MeshKit cushion;
    // Made from the same solids that the hidden parts are judged by. Were a shape added here and
    // not there, it would hide nothing, and one that is only in the list would cut holes in what
    // is drawn.
    cushion.Box(2.f * solids[0].halfSize, CushionRounding).At(solids[0].centre);
    for (std::size_t i = 1; i < solids.size(); ++i) cushion.Puff(2.f * solids[i].halfSize).At(solids[i].centre);
    // Copies are captured, because the tessellation takes place for a tolerance that is given
    // later, when the locals here may be gone.
    kit.Add([cushion, solids](float tolerance) {
         const float soft = Soft(tolerance);
         // The margin grows with the tolerance, since a coarse face can lie that far off its true
         // shape. At a tolerance of 0.004 it is 0.006.
         return WithoutHidden(cushion.Tessellate(soft), solids, soft + 0.002f);
       })
        .Paint(UnderLeaves, White)
        .Gloss(0.6f);
  });
}

// The length scales the whole leaf: at 0.42 it is 0.084 thick and 0.231 wide.
void AddLeaf(MeshKit& kit, Vec3 position, float lean, float length = 0.42f) {
  kit.Ball(Vec3{1, 0.2f, 0.55f} * length).Turn(35, 0, lean).At(position).Paint(Green);
}

void AddEyes(MeshKit& kit, Vec3 position, float size) {
  // The glints are placed one by one and not mirrored, since light falls on both eyes from the
  // same side. With the bird's eyes at 0.17 and -0.17, they are at about 0.187 and -0.153.
  kit.Ball(size).At(position).Paint(Ink).Mirror();
  for (const float x : {-position.x, position.x})
    kit.Ball(0.36f * size).At(Vec3{x, position.y, position.z} + Vec3{0.14f, 0.2f, 0.38f} * size).Glow();
}

// What an ornament is pressed onto the studs by.
void AddFoot(MeshKit& kit, Color color) { kit.Cylinder(0.43f, 0.14f, 0.05f).Paint(color); }

// The height is about that of the fruit's top. The stalk starts 0.14 below it, so that it is
// rooted in the fruit and shows no gap.
void AddStalk(MeshKit& kit, float height) {
  kit.Sweep({{0, height - 0.14f, 0}, {0.01f, height + 0.04f, 0}, {0.07f, height + 0.16f, 0}}, 0.045f).Paint(Bark);
  AddLeaf(kit, {-0.2f, height + 0.09f, 0.03f}, -25);
}

}  // namespace

// The mesh depends on the size alone and the colour goes to the brick, so leaves of every colour
// share one model.
BrickKind TreePieces::Leaves(Color color) {
  constexpr BrickSize Size{4, 2, TallPiece};
  return Studded("Leaves", Size, color, Foliage(Size));
}

BrickKind TreePieces::Tuft(Color color) {
  constexpr BrickSize Size{2, 2};
  return Studded("Tuft", Size, color, Foliage(Size));
}

BrickKind TreePieces::Branch() {
  constexpr BrickSize Size{6, 2};
  return Studded(
      "Branch", Size, Lighter(Bark, 0.12f),
      Softened("Branch", Model("BigTree/Branch", [&](MeshKit& kit) {
                 kit.Box(Size.Extent(), BranchRounding).At(Up * LayerHeight / 2).Paint(UnderWood, White);
                 // Knots and grain are put on both long faces, since the branch can be seen from
                 // either side.
                 for (const float side : {-0.4f, 0.4f}) {
                   kit.Torus(0.1f, 0.035f).Turn(90, 0, 0).At(0.6f, 0.24f, side).Paint(UnderWood);
                   kit.Sweep({{-0.95f, 0.3f, side}, {-0.4f, 0.26f, side}, {0.2f, 0.3f, side}}, 0.02f).Paint(Stone);
                   kit.Sweep({{-0.6f, 0.16f, side}, {0.3f, 0.17f, side}}, 0.02f).Paint(Stone);
                 }
                 kit.Sweep({{1.1f, 0.2f, 0.1f}, {1.36f, 0.26f, 0.15f}, {1.46f, 0.44f, 0.15f}}, 0.11f, 0.07f);
               })));
}

BrickKind TreePieces::Stump() {
  return Studded("Stump", {2, 2, TallPiece}, Lighter(Bark, 0.12f),
                 Softened("Stump", Model("BigTree/Stump", [](MeshKit& kit) {
                            // The waist is 0.38 wide from the axis. The box that Solids gives for
                            // the stump has its corners about 0.28 from the axis, so a slimmer
                            // waist than that would leave the box sticking out.
                            kit.Lathe({{0, 0}, {0.48f, 0}, {0.38f, 0.45f}, {0.46f, TallPiece}, {0, TallPiece}}, 0.06f)
                                .Paint(UnderWood, White);
                            kit.Torus(0.11f, 0.04f).Turn(90, 0, 0).At(0.04f, 0.52f, 0.385f).Paint(UnderWood);
                            kit.Sweep({{-0.3f, 0.4f, 0}, {-0.52f, 0.5f, 0}, {-0.62f, 0.7f, 0}}, 0.11f, 0.07f);
                          })));
}

BrickKind TreePieces::Apple() {
  return Ornament("Apple", Model("BigTree/Apple", [](MeshKit& kit) {
                    // The outline comes down again to 0.74 in the middle, for the dimple. The
                    // stalk, given 0.84, starts at 0.7 and so just below the bottom of it.
                    kit.Lathe({{0, 0}, {0.3f, 0}, {0.54f, 0.45f}, {0.42f, 0.86f}, {0.14f, 0.86f}, {0, 0.74f}}, 1)
                        .Paint(Lerp(Red, Berry, 0.3f), Lerp(Red, Coral, 0.3f));
                    AddStalk(kit, 0.84f);
                  }));
}

BrickKind TreePieces::Pear() {
  return Ornament("Pear", Model("BigTree/Pear", [](MeshKit& kit) {
                    // The top is flat at 1, where the stalk is put, and the neck is narrowest just
                    // below it.
                    kit.Lathe({{0, 0}, {0.4f, 0}, {0.52f, 0.36f}, {0.25f, 0.64f}, {0.22f, 1}, {0, 1}}, 1)
                        .Paint(Yellow, Lerp(Yellow, Lime, 0.7f));
                    AddStalk(kit, 1);
                  }));
}

BrickKind TreePieces::Flower(Color petals) {
  // The petals are painted into the mesh, so their colour is part of the key; without it a white
  // flower and a pink one would go by the same name.
  return Ornament("Flower", Model(Key("BigTree/Flower", petals), [&](MeshKit& kit) {
                    MeshKit head;
                    // One petal, set 0.29 from the middle and repeated every 60 degrees. The head
                    // is a kit of its own, so that it can be tilted back on its stem in one piece.
                    head.Ball({0.4f, 0.44f, 0.18f}).At(0, 0.29f, 0).Around(6, Forward).Paint(petals);
                    head.Ball({0.38f, 0.38f, 0.32f}).Paint(Yellow);
                    AddFoot(kit, Green);
                    kit.Cylinder(0.07f, 0.55f).Paint(Green);
                    kit.Add(head).Turn(-18, 0, 0).At(0, 0.66f, 0.1f);
                  }));
}

BrickKind TreePieces::Bird(Color feathers) {
  return Ornament("Bird", Model(Key("BigTree/Bird", feathers), [&](MeshKit& kit) {
                    // Built looking straight ahead and then turned as a whole, eyes included.
                    // MakeBlink gives the eyelids the same yaw. The nest is added to the outer kit
                    // and is not turned.
                    MeshKit bird;
                    bird.Ball({0.76f, 0.78f, 0.8f}).At(0, 0.52f, 0).Paint(feathers, Lighter(feathers, 0.2f));
                    bird.Ball({0.52f, 0.44f, 0.4f}).At(0, 0.38f, 0.2f).Paint(Ivory);
                    bird.Ball({0.16f, 0.42f, 0.46f}).Turn(0, 0, 35).At(0.4f, 0.46f, -0.04f).Paint(feathers).Mirror();
                    bird.Ball({0.3f, 0.12f, 0.56f}).Turn(35, 0, 0).At(0, 0.56f, -0.5f).Paint(feathers);
                    bird.Cone(0.1f, 0.015f, 0.22f, 0.01f).Turn(90, 0, 0).At(0, 0.6f, 0.35f).Paint(Orange);
                    bird.Capsule({0, 0.86f, 0.05f}, {0.05f, 1.02f, 0.1f}, 0.045f).Paint(feathers).Mirror();
                    AddEyes(bird, BirdEye, BirdEyeSize);
                    kit.Add(bird).Turn(0, BirdYaw, 0);
                    kit.Cylinder(0.34f, 0.16f).Paint(Wood);
                    kit.Torus(0.35f, 0.12f).At(Up * 0.12f).Paint(Wood, Butter);
                  }));
}

BrickKind TreePieces::Owl() {
  return Ornament(
      "Owl", Model("BigTree/Owl", [](MeshKit& kit) {
        kit.Lathe({{0, 0}, {0.42f, 0}, {0.5f, 0.45f}, {0.42f, 1.02f}, {0, 1.02f}}, 1).Paint(Violet);
        kit.Ball({0.58f, 0.5f, 0.36f}).At(0, 0.3f, 0.32f).Paint(Lilac);
        kit.Cone(0.14f, 0.03f, 0.28f).Turn(0, 0, -22).At(0.22f, 0.88f, 0.04f).Paint(Violet).Mirror();
        kit.Ball({0.2f, 0.56f, 0.44f}).Turn(0, 0, 12).At(0.47f, 0.38f, 0).Paint(Darker(Violet, 0.2f)).Mirror();
        kit.Ball({0.38f, 0.38f, 0.22f}).Turn(0, 18, 0).At(0.17f, 0.7f, 0.36f).Paint(Ivory).Mirror();
        // Comes out at about 0.52, in front of the pale discs round the eyes, which end near 0.47.
        // Moved back much further, the eyes would sink into them.
        AddEyes(kit, OwlEye, OwlEyeSize);
        kit.Cone(0.07f, 0.01f, 0.17f, 0.01f).Turn(140, 0, 0).At(0, 0.59f, 0.45f).Paint(Orange);
        kit.Ball({0.2f, 0.1f, 0.24f}).At(0.16f, 0.05f, 0.4f).Paint(Orange).Mirror();
      }));
}

// Finish passes these to the brick's renderer. Pieces are told apart by name, and one that is not
// named here falls back on the solids of its kind.
std::vector<Solid> TreePieces::Solids(const BrickKind& kind) {
  const Vec3 extent = kind.size.Extent();
  if (kind.name == "Leaves" || kind.name == "Tuft") return FoliageSolids(kind.size);
  if (kind.name == "Branch") return {{Up * LayerHeight / 2, extent / 2, BranchRounding}};
  // Inside the waist of its trunk.
  if (kind.name == "Stump") return {{Up * extent.y / 2, {0.2f, extent.y / 2 - 0.06f, 0.2f}}};
  return kind.Solids();
}

// Does nothing for pieces without eyes. The owl looks straight ahead and needs no yaw.
void TreePieces::MakeBlink(Ref<Node> model, const BrickKind& kind) {
  if (kind.name == "Bird") AddEyelids(model, BirdEye, BirdEyeSize, Ivory, BirdYaw);
  if (kind.name == "Owl") AddEyelids(model, OwlEye, OwlEyeSize, Ivory);
}

BrickKind TreePieces::BirdBox() {
  return Ornament(
      "BirdBox", Model("BigTree/BirdBox", [](MeshKit& kit) {
        kit.Extrude({{-0.39f, 0}, {0.39f, 0}, {0.43f, 0.68f}, {0, 1.05f}, {-0.43f, 0.68f}}, 0.78f).Paint(Butter);
        // The walls slope by 0.37 over 0.43 up to the ridge, which is about 41 degrees, so the
        // roof boards lie flat on them. Change the outline and this angle has to follow.
        kit.Box({0.82f, 0.13f, 0.98f}, 0.05f).Turn(0, 0, -41).At(0.27f, 0.87f, 0).Paint(Red).Mirror();
        // Half sunk into the front wall, which is at 0.39, half the depth of the box.
        kit.Ball({0.3f, 0.3f, 0.05f}).At(0, 0.56f, 0.39f).Paint(Ink).Matte();
        kit.Torus(0.16f, 0.04f).Turn(90, 0, 0).At(0, 0.56f, 0.4f).Paint(Teal);
        kit.Capsule({0, 0.22f, 0.35f}, {0, 0.22f, 0.56f}, 0.045f).Paint(Teal);
      }));
}

BrickKind TreePieces::Star() {
  return Ornament("Star", Model("BigTree/Star", [](MeshKit& kit) {
                    AddFoot(kit, Orange);
                    kit.Extrude(Outlines::Rounded(Outlines::Star(5, 0.66f, 0.34f), 0.07f), 0.34f, 0.08f)
                        .At(Up * 0.58f)
                        .Paint(Yellow);
                    // The star is 0.34 thick, so its front is at 0.17; the eyes are centred just
                    // behind that and bulge out of it by about 0.04.
                    AddEyes(kit, {0.12f, 0.66f, 0.16f}, 0.1f);
                    kit.Sweep({{-0.1f, 0.53f, 0.17f}, {0, 0.48f, 0.17f}, {0.1f, 0.53f, 0.17f}}, 0.02f).Paint(Ink);
                  }));
}

MeshPtr TreeModels::Trunk(const Bough& crown, const std::vector<Bough>& sideBoughs) {
  MeshKit wood, kit;
  // The outline is drawn from the ground up and partly measured from the crown. Its points stay in
  // order only if the crown is higher than about 0.88, where the waist at 0.6 of the height would
  // meet the point 0.35 below the top.
  const float top = crown.position.y;
  wood.Lathe({{0.86f, 0}, {TrunkRadius + 0.04f, 0.5f}, {0.46f, 0.6f * top}, {0.52f, top - 0.35f}, {0.76f, top}}, 1);
  // One root, and the same again turned half round for the other side.
  wood.Sweep({{0.35f, 0.6f, 0}, {0.68f, 0.26f, 0}, {0.95f, 0.14f, 0}}, 0.24f, 0.13f).Repeat(2, {}, Euler(0, 180, 0));
  for (const Bough& bough : sideBoughs) {
    // The branch is laid out in fractions of the bough's x, so a negative x sends it to the other
    // side. It runs on past the middle of the plate, to 1.2 times x, and its centre line stays
    // below the plate. The bough's z is not used.
    const Vec3 end = bough.position;
    wood.Sweep({{0, end.y - 1.15f, 0},
                {0.42f * end.x, end.y - 0.55f, 0},
                {0.8f * end.x, end.y - 0.2f, 0},
                {1.2f * end.x, end.y - 0.06f, 0}},
               0.34f, 0.14f);
  }
  // Painted after everything is joined, so that trunk, roots and branches share one coat.
  kit.Add(wood).Paint(Darker(Bark, 0.08f), Lighter(Bark, 0.15f)).Gloss(0.55f);

  // Somebody small lives here.
  const Outline door = Outlines::RoundedRect({0.56f, 0.8f}, 0.27f);
  // The hollow and its rim both sit at 0.66 of the height and have to move together. The door
  // below them is at a fixed height.
  kit.Ball({0.42f, 0.54f, 0.2f}).At(0, 0.66f * top, 0.42f).Paint(Darker(Soil, 0.6f)).Matte();
  kit.Torus(0.22f, 0.06f).Scale({1, 1, 1.25f}).Turn(90, 0, 0).At(0, 0.66f * top, 0.48f).Paint(Wood);
  kit.Extrude(door, 0.1f).Turn(-7, 0, 0).At(0, 0.95f, 0.56f).Paint(Teal);
  kit.Extrude(Outlines::Heart(0.22f), 0.06f, 0.015f).Turn(-7, 0, 0).At(0, 1.1f, 0.59f).Paint(Butter);
  kit.Ball(0.09f).At(-0.16f, 0.86f, 0.64f).Paint(Yellow);
  // Not given a name as the other models are, since the shape depends on the boughs passed in.
  return kit.Build();
}

MeshPtr TreeModels::Bench() {
  return Model("BigTree/Bench", [](MeshKit& kit) {
    const float end = BenchSize.x / 2 - 0.1f;
    // Three slats at -0.33, 0 and 0.33, with gaps of 0.02 between them. Their tops are exactly at
    // the bench's height, which is where AddBench seats the figures.
    kit.Box({BenchSize.x, 0.14f, 0.31f}, 0.05f)
        .At(0, BenchSize.y - 0.07f, -0.33f)
        .Repeat(3, Forward * 0.33f)
        .Paint(Coral);
    // The upper board is set 0.04 further back, to follow the lean of the posts.
    kit.Box({BenchSize.x, 0.26f, 0.12f}, 0.05f).At(0, 0.82f, -0.56f).Repeat(2, {0, 0.33f, -0.04f}).Paint(Coral);
    kit.Extrude(Outlines::Heart(0.42f), 0.18f).At(0, 1.16f, -0.6f).Paint(Ivory);
    kit.Capsule({end, 0.08f, -0.5f}, {end, 1.36f, -0.68f}, 0.09f).Paint(Ivory).Mirror();
    kit.Sweep({{end, 0.08f, 0.42f}, {end, 0.62f, 0.42f}, {end, 0.82f, 0.2f}, {end, 0.82f, -0.55f}}, 0.08f)
        .Paint(Ivory)
        .Mirror();
  });
}

MeshPtr TreeModels::LanternPaper() {
  // Eight overlapping lobes round the upright axis. They are left unpainted, because the lantern's
  // material gives them their colour and their glow; that is also why the fittings are a separate
  // model.
  return Model("BigTree/LanternPaper",
               [](MeshKit& kit) { kit.Ball({0.44f, 0.68f, 0.44f}).At(0.17f, -LanternDrop, 0).Around(8); });
}

MeshPtr TreeModels::LanternFittings() {
  return Model("BigTree/LanternFittings", [](MeshKit& kit) {
    kit.Capsule(Zero, Down * LanternDrop, 0.025f).Paint(Ivory);
    // The caps run from 0.28 to 0.39 above the paper's middle and equally far below it, so they
    // close over both ends of the paper, which reaches 0.34.
    kit.Cylinder(0.2f, 0.11f).At(Down * (LanternDrop - 0.28f)).Repeat(2, Down * 0.67f).Paint(Navy);
    kit.Ball(0.13f).At(Down * (LanternDrop + 0.45f)).Paint(Yellow);
  });
}

MeshPtr TreeModels::Clearing(Vec2 size) {
  return Model(Key("BigTree/Clearing", size.x, size.y), [&](MeshKit& kit) {
    constexpr int Pebbles = 34;
    // A disc one unit across, stretched into an oval of the given size. It is raised slightly, so
    // that it does not flicker against the lawn.
    kit.Disc(0.5f).Scale({size.x, 1, size.y}).At(Up * 0.012f).Paint(Sand).Matte();
    // The fixed seed gives the same pebbles each time. Another draw put in between would change
    // all those after it.
    RandomGenerator random(5);
    // The front stays open, for figures and for bricks.
    for (int i = 0; i < Pebbles; ++i) {
      // Goes from about -14 to 194 degrees, that is round the back half and a little past both
      // ends, with some 6 degrees between pebbles.
      const float angle = Lerp(-0.08f, 1.08f, i / (Pebbles - 1.f)) * Pi;
      kit.Dome(Vec3{0.5f, 0.17f, 0.38f} * random.Range(0.7f, 1.15f))
          .Turn(0, random.Range(0, 180), 0)
          .At(std::cos(angle) * size.x / 2, 0, std::sin(angle) * size.y / 2)
          .Paint(Lerp(Stone, Ivory, random.Range(0, 1)))
          .Gloss(0.15f);
    }
  });
}

MeshPtr TreeModels::Wheelbarrow() {
  return Model("BigTree/Wheelbarrow", [](MeshKit& kit) {
    MeshKit barrow;
    // The outline goes up the outside, over the rim and down again to 0.3, which leaves a hollow
    // for the apples.
    barrow.Lathe({{0, 0}, {0.4f, 0}, {0.58f, 0.45f}, {0.5f, 0.45f}, {0.45f, 0.3f}, {0, 0.3f}}, 0.05f)
        .Scale({1, 1, 1.3f})
        .At(Up * 0.42f)
        .Paint(Blue);
    barrow.Sweep({{0.12f, 0.28f, 0.8f}, {0.3f, 0.42f, -0.2f}, {0.38f, 0.8f, -1.2f}}, 0.05f).Paint(Wood).Mirror();
    barrow.Capsule({0.3f, 0.42f, -0.3f}, {0.34f, 0.05f, -0.45f}, 0.05f).Paint(Wood).Mirror();
    barrow.Torus(0.2f, 0.09f).Turn(0, 0, 90).At(0, 0.29f, 0.8f).Paint(Slate);
    barrow.Ball({0.2f, 0.3f, 0.3f}).At(0, 0.29f, 0.8f).Paint(Yellow);
    // Each apple is turned by an amount taken from its own place, so that they do not look alike:
    // the second, at x 0.18 and z -0.1, is tipped by -6 degrees and spun by 72.
    for (const Vec3& at : {Vec3{0, 0.76f, 0.34f}, {0.18f, 0.76f, -0.1f}, {-0.14f, 0.78f, -0.36f}, {-0.1f, 0.98f, 0}})
      barrow.Add(TreePieces::Apple().body).Scale(0.42f).Turn(at.z * 60, at.x * 400, 0).At(at);
    kit.Add(barrow).Gloss(0.3f);
  });
}

}  // namespace Content::TeaGarden
