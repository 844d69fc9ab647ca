/*
 * Describes how the five bears differ and builds their meshes from simple solids. LookOf gives
 * colours and proportions; Head, Wig and Torso read it and build a separate mesh for each bear,
 * with AddOutfit choosing the clothes. Ear, Arm, Paw and Leg are built once for all, painted with
 * marks that BearMaterials::Dress later replaces by a bear's own colours. Several places and gloss
 * values here have to agree with the face shader in BearMaterials.cpp, which paints eyes and mouth
 * onto the head.
 */
#include "content/figures/bear/BearModels.h"

#include "content/figures/bear/BearMaterials.h"
#include "content/figures/bear/BearSkeleton.h"
#include "content/kit/Shapes.h"

namespace Content {

using namespace Palette;

// Fields that a bear leaves out keep the defaults of BearLook, such as a size of 1 and no lashes.
BearLook LookOf(Bear bear) {
  switch (bear) {
    case Bear::Zorbin:
      return {.fur = Honey, .shirt = Teal, .iris = Bark, .brows = Soil, .size = 0.98f, .hasFreckles = true};
    case Bear::Tuvva:
      return {.fur = Cream,
              .shirt = Pink,
              .iris = Blue,
              .brows = Wood,
              .size = 0.87f,
              .headSize = 1.04f,
              .hasLashes = true};
    case Bear::Koshel:
      return {.fur = Brown,
              .shirt = Yellow,
              .iris = Wood,
              .brows = Darker(Brown, 0.6f),
              .size = 1.24f,
              .headSize = 0.91f,
              .browWidth = 0.02f};
    case Bear::Ramsa:
      return {.fur = Chestnut,
              .shirt = Violet,
              .iris = Leaf,
              .brows = Darker(Chestnut, 0.6f),
              .size = 1.16f,
              .headSize = 0.92f,
              .hasLashes = true};
    case Bear::Quorrin:
      return {.fur = Grey,
              .shirt = Red,
              .iris = Slate,
              .brows = White,
              .size = 1.09f,
              .headSize = 0.94f,
              .browWidth = 0.024f};
  }
  // Reached just for a value outside the enumeration, such as a bad cast. Without a default case,
  // compilers can warn when a new bear is missing above.
  throw Error("There is no such bear");
}

namespace BearModels {
namespace {

using BearMaterials::FurMark, BearMaterials::ShirtMark;

// The face shader paints only where the gloss is below 0.5, so fur has to stay under that or the
// bears lose their faces.
constexpr float FurGloss = 0.3f, ClothGloss = 0.45f;
constexpr float TummyDepth = 0.9f;  // of its width
constexpr Vec3 Oval{1, 1, TummyDepth};
constexpr Color Pad = Color::Hex(0xffc4b4);

// A ball with full cheeks: wider below the middle than above.
Geometry Skull(float tolerance) {
  constexpr Vec3 Radii{0.57f, 0.47f, 0.48f};
  constexpr float Taper = 0.26f;
  Geometry skull = Shapes::Ellipsoid(Radii, -90, tolerance);
  for (Vertex& vertex : skull.vertices) {
    // At the crown, y = 0.47, this is about 0.88, at the chin about 1.12, and 1 half way up.
    const float width = 1 - Taper * vertex.position.y;
    const Vec3 normal = vertex.normal;
    // Squeezing x by a width that depends on y tilts the surface, so the normal takes the inverse
    // transpose of that change, which feeds part of x into y. It needs the old position.x and
    // therefore comes before the vertex is moved.
    vertex.normal =
        Normalized(Vec3(normal.x / width, normal.y + normal.x * Taper * vertex.position.x / width, normal.z));
    vertex.position.x *= width;
  }
  return skull;
}

void AddSpectacles(MeshKit& kit) {
  const Color frame = Darker(Yellow, 0.12f);
  // The rims are centred on x = 0.225, y = 0.06, the very point round which the face shader paints
  // the eye. Move one and the other has to follow.
  kit.Torus(0.135f, 0.014f).Turn(84, 0, 0).Turn(0, 16, 0).At(0.225f, 0.06f, 0.475f).Mirror().Paint(frame);
  kit.Sweep({{-0.095f, 0.08f, 0.51f}, {0, 0.105f, 0.52f}, {0.095f, 0.08f, 0.51f}}, 0.013f).Paint(frame);
  kit.Sweep({{0.355f, 0.08f, 0.435f}, {0.5f, 0.11f, 0.24f}, {0.535f, 0.13f, 0.06f}}, 0.012f).Mirror().Paint(frame);
}

// Returns a kit of its own, so that whoever adds it can scale, turn and place loops and knot as
// one.
MeshKit Bow(Color color) {
  MeshKit bow;
  const Outline loop = Outlines::Rounded({{-0.03f, 0}, {0.21f, -0.13f}, {0.21f, 0.13f}}, 0.055f);
  bow.Extrude(loop, 0.09f, 0.04f).Mirror().Paint(color);
  bow.Ball({0.1f, 0.11f, 0.13f}).Paint(Lighter(color, 0.3f));
  return bow;
}

MeshKit Flower(Color petals) {
  MeshKit flower;
  // The petal is moved off the centre before it is copied round, or all six would lie on one spot.
  flower.Ball({0.11f, 0.14f, 0.05f}).At(0, 0.09f, 0).Around(6, Forward).Paint(petals);
  flower.Ball({0.1f, 0.1f, 0.08f}).At(0, 0, 0.015f).Paint(Yellow);
  return flower;
}

void AddTuft(MeshKit& kit, Color color, float height) {
  const auto addLock = [&](float lean, float tall) {
    kit.Sweep(
           {{lean * 0.3f, 0.42f, 0.1f}, {lean * 0.55f, 0.45f + tall * 0.6f, 0.13f}, {lean + 0.04f, 0.45f + tall, 0.2f}},
           0.065f, 0.024f)
        .Paint(color)
        .Gloss(FurGloss);
  };
  // The middle lock is the tallest: for a height of 0.17 its neighbours get about 0.11 and 0.09.
  addLock(0.01f, height);
  addLock(-0.14f, height * 0.65f);
  addLock(0.12f, height * 0.55f);
}

// A ring round the tummy: a hem, a stripe or a collar.
Piece& AddBand(MeshKit& kit, float radius, float height, float thickness) {
  // Takes the same oval scale as shirt and frock, so that the ring follows their flattened
  // outline. The caller paints the piece it gets back.
  return kit.Torus(radius, thickness).Scale(Oval).At(0, height, 0).Gloss(ClothGloss);
}

void AddShirt(MeshKit& kit, Color color, Color trim) {
  // Points of the outline are radius and height, from the hem up to the neck. The two bands below
  // cover the hem and ring the neck, so their radii have to follow this outline.
  kit.Lathe({{0.405f, 0.06f}, {0.42f, 0.24f}, {0.33f, 0.52f}, {0.16f, 0.66f}}, 0.4f)
      .Scale(Oval)
      .Paint(color)
      .Gloss(ClothGloss);
  AddBand(kit, 0.39f, 0.065f, 0.032f).Paint(trim);
  AddBand(kit, 0.25f, 0.575f, 0.05f).Paint(trim);
}

void AddFrock(MeshKit& kit, Color color, Color trim) {
  kit.Lathe({{0.47f, -0.01f}, {0.41f, 0.2f}, {0.33f, 0.5f}, {0.16f, 0.66f}}, 0.4f)
      .Scale(Oval)
      .Paint(color)
      .Gloss(ClothGloss);
  // Closes the skirt from below, from its hem inwards, in a darker shade; the band after it covers
  // the edge where the two meet.
  kit.Lathe({{0.3f, 0.02f}, {0.47f, -0.01f}}).Scale(Oval).Paint(Darker(color, 0.2f)).Matte();
  AddBand(kit, 0.455f, -0.005f, 0.034f).Paint(trim);
}

void AddButtons(MeshKit& kit, Color color) {
  // The depths follow the front of the shirt: at height 0.31 its outline is about 0.4 wide, times
  // TummyDepth gives 0.36, so a button at 0.352 sits half sunk in the cloth. A new shirt outline
  // needs new places.
  for (const Vec3& place : {Vec3(0, 0.17f, 0.372f), Vec3(0, 0.31f, 0.352f)}) {
    kit.Ball({0.085f, 0.085f, 0.045f}).Turn(-10, 0, 0).At(place).Paint(color);
  }
}

void AddOutfit(MeshKit& kit, Bear bear, Color shirt) {
  switch (bear) {
    case Bear::Zorbin:
      AddShirt(kit, shirt, Lighter(shirt, 0.65f));
      kit.Extrude(Outlines::Star(5, 0.155f, 0.085f), 0.08f, 0.022f).Turn(-11, 0, 0).At(0, 0.28f, 0.34f).Paint(Yellow);
      break;
    case Bear::Tuvva:
      AddFrock(kit, shirt, Ivory);
      AddBand(kit, 0.25f, 0.565f, 0.055f).Paint(Ivory);
      kit.Extrude(Outlines::Heart(0.24f), 0.08f, 0.024f).Turn(-14, 0, 0).At(0, 0.27f, 0.33f).Paint(Ivory);
      kit.Add(Bow(Ivory)).Scale(0.75f).Turn(14, 0, 0).At(0, 0.28f, -0.37f);
      break;
    case Bear::Koshel:
      AddShirt(kit, shirt, Lighter(shirt, 0.65f));
      kit.Add(Bow(Blue)).Scale(0.78f).Turn(-22, 0, 0).At(0, 0.47f, 0.32f);
      AddButtons(kit, Blue);
      break;
    case Bear::Ramsa:
      AddFrock(kit, shirt, Lilac);
      // Eleven beads, 15 degrees apart, reach 75 degrees to either side of the front. The middle
      // one hangs lowest, at 0.57 - 0.17 = 0.4, and the outermost are almost back up at 0.56. An
      // odd negative number leaves -1 from `% 2`, which still counts as true, so the colours
      // alternate across the middle.
      for (int bead = -5; bead <= 5; ++bead) {
        const Vec2 round = Shapes::OnCircle(bead * 15 * Deg2Rad);
        kit.Ball(0.082f)
            .At(round.y * 0.3f, 0.57f - round.x * round.x * 0.17f, round.x * 0.33f)
            .Paint(bead % 2 ? Butter : Ivory);
      }
      kit.Add(Bow(Lilac)).Scale(0.75f).Turn(14, 0, 0).At(0, 0.28f, -0.37f);
      break;
    case Bear::Quorrin:
      AddShirt(kit, shirt, Darker(shirt, 0.2f));
      AddButtons(kit, Butter);
      AddBand(kit, 0.27f, 0.55f, 0.075f).Paint(Ivory);
      kit.Box({0.14f, 0.3f, 0.06f}, 0.028f).Turn(-18, 28, 6).At(0.19f, 0.39f, 0.31f).Paint(Ivory).Gloss(ClothGloss);
      break;
  }
}

}  // namespace

MeshPtr Head(Bear bear) {
  // The key includes the bear because each head differs; the limbs further down do with a plain
  // name.
  return Model(Key("Bear/Head", bear), [&](MeshKit& kit) {
    const Color fur = LookOf(bear).fur;
    kit.Add(Skull).Paint(fur, Lighter(fur, 0.08f)).Gloss(FurGloss);
    // The muzzle has the gloss of fur so that the shader paints the mouth on it. The nose below
    // sets no gloss and so is left unpainted.
    kit.Ball({0.49f, 0.385f, 0.4f}).At(0, -0.155f, 0.37f).Paint(bear == Bear::Tuvva ? White : Muzzle).Gloss(FurGloss);
    const Color nose = bear == Bear::Tuvva ? Darker(Pink, 0.2f) : Darker(Soil, 0.65f);
    kit.Ball({0.155f, 0.085f, 0.1f}).At(0, -0.045f, 0.54f).Paint(nose);
    kit.Ball({0.1f, 0.09f, 0.085f}).At(0, -0.064f, 0.547f).Paint(nose);
    if (bear == Bear::Quorrin) AddSpectacles(kit);
  });
}

MeshPtr Wig(Bear bear) {
  return Model(Key("Bear/Wig", bear), [&](MeshKit& kit) {
    // The same lighter shade that the skull is painted with, so that a tuft of this colour matches
    // the head.
    const Color fur = Lighter(LookOf(bear).fur, 0.08f);
    switch (bear) {
      case Bear::Zorbin: AddTuft(kit, fur, 0.17f); break;
      case Bear::Tuvva: kit.Add(Bow(Pink)).Turn(-25, 0, 20).At(-0.17f, 0.44f, 0.2f); break;
      case Bear::Koshel: AddTuft(kit, Darker(fur, 0.25f), 0.1f); break;
      case Bear::Ramsa: kit.Add(Flower(Ivory)).Turn(-38, 25, 0).At(0.26f, 0.36f, 0.24f); break;
      case Bear::Quorrin: AddTuft(kit, Ivory, 0.11f); break;
    }
  });
}

MeshPtr Torso(Bear bear) {
  return Model(Key("Bear/Torso", bear), [&](MeshKit& kit) {
    const BearLook look = LookOf(bear);
    // Turned over, the dome is the round bottom below the clothes. Its rim at 0.09 lies above the
    // hem of a shirt at 0.06, which leaves no gap.
    kit.Dome({0.79f, 0.27f, 0.79f * TummyDepth}).Turn(180, 0, 0).At(0, 0.09f, 0).Paint(look.fur).Gloss(FurGloss);
    kit.Ball(0.26f).At(0, -0.02f, -0.4f).Paint(Lerp(look.fur, Muzzle, 0.8f)).Gloss(FurGloss);
    AddOutfit(kit, bear, look.shirt);
  });
}

MeshPtr Ear() {
  return Model("Bear/Ear", [](MeshKit& kit) {
    kit.Ball({0.38f, 0.37f, 0.19f}).At(0, 0.13f, 0).Paint(FurMark).Gloss(FurGloss);
    kit.Ball({0.23f, 0.23f, 0.09f}).At(0, 0.145f, 0.06f).Paint(Pad).Matte();
  });
}

MeshPtr Arm() {
  return Model("Bear/Arm", [](MeshKit& kit) {
    // The arm hangs down from its joint, and the sleeve after it covers the upper part. Fur and
    // sleeve carry different marks, so that one mesh can take two colours.
    kit.Cone(0.112f, 0.1f, 0.3f, 0).At(0, -BearSkeleton::ArmLength, 0).Paint(FurMark).Gloss(FurGloss);
    kit.Lathe({{0.08f, -0.22f}, {0.14f, -0.22f}, {0.13f, 0.09f}, {0, 0.1f}}, 0.12f).Paint(ShirtMark).Gloss(ClothGloss);
  });
}

MeshPtr Paw() {
  return Model("Bear/Paw", [](MeshKit& kit) {
    kit.Ball({0.26f, 0.27f, 0.245f}).Paint(FurMark).Gloss(FurGloss);
    kit.Ball({0.135f, 0.135f, 0.06f}).Turn(12, 0, 0).At(0, -0.02f, 0.097f).Paint(Pad).Matte();
  });
}

MeshPtr Leg() {
  return Model("Bear/Leg", [](MeshKit& kit) {
    // The origin is the hip, so the sole lies the hip's height below it and a straight leg just
    // reaches the ground. Foot, pad and toes are all placed from here.
    constexpr float Sole = -BearSkeleton::Hip.y;
    kit.Capsule({0, 0, 0}, {0, Sole + 0.16f, 0}, 0.148f).Paint(FurMark).Gloss(FurGloss);
    kit.Lathe({{0, 0}, {0.175f, 0}, {0.165f, 0.2f}, {0, 0.22f}}, 0.11f)
        .Scale({1, 1, 1.28f})
        .At(0, Sole, 0.055f)
        .Paint(FurMark)
        .Gloss(FurGloss);
    kit.Ball({0.18f, 0.03f, 0.19f}).At(0, Sole + 0.006f, 0.01f).Paint(Pad).Matte();
    for (const Vec3& toe : {Vec3(-0.075f, 0.014f, 0.145f), Vec3(0, 0.014f, 0.18f), Vec3(0.075f, 0.014f, 0.145f)}) {
      kit.Ball({0.062f, 0.036f, 0.066f}).At(toe + Up * Sole).Paint(Pad).Matte();
    }
  });
}

}  // namespace BearModels
}  // namespace Content
