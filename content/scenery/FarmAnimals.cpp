/*
 * Puts together jointed toy animals and a hay bale out of procedural meshes, and gives the animals
 * their clips. An animal starts as a root with a "Body" below it; legs, wings and head then hang
 * from the body at their joints, and an Animator goes on the root last. The clips find the parts
 * by node name, so the names given while building and those in the tracks have to agree. The
 * animation graph of a kind is a function-local static, built when the first of that kind is added
 * and shared by later ones.
 */
#include "content/scenery/FarmAnimals.h"

#include "content/figures/Eyelids.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"

namespace Content {
namespace {

using namespace Palette;

constexpr Color Hoof = Darker(Slate, 0.5f), LambFace = Lerp(Slate, Ink, 0.45f);
constexpr Color PonyCoat = Chestnut, PonyMane = Butter, HenComb = Red;

// Round ink eyes with a glint, both sides of x = 0.
void AddEyes(MeshKit& kit, Vec3 rightEye, float size) {
  kit.Ball(size).At(rightEye).Mirror().Paint(Ink);
  // The glint's middle is 0.46 of the size from the eye's middle, just under the surface at 0.5,
  // so about half of it bulges out. Mirrored with the eye, it sits on the outer side of both.
  kit.Ball(0.35f * size).At(rightEye + Vec3{0.12f, 0.2f, 0.4f} * size).Mirror().Glow();
}

void AddCheeks(MeshKit& kit, Vec3 right, float size) {
  kit.Ball({size, 0.6f * size, 0.4f * size}).At(right).Mirror().Paint(Rose).Matte();
}

// ---- Cow

constexpr Vec3 CowNeck{0, 1.4f, 0.85f}, CowEye{0.22f, 0.22f, 0.6f};
// The hip is both the height at which AddLegs hangs a leg and the length of CowLeg below its
// joint, so the hooves end at y = 0. The eye's place and size likewise serve the mesh and the
// eyelids, which would come apart if they had values of their own.
constexpr float CowEyeSize = 0.17f, CowHip = 0.6f;

// In body space, with y = 0 at the feet, so a squash of the node presses the animal against the
// ground. Tail and udder are part of this mesh and move only with it.
MeshPtr CowBody() {
  return Model("Farm/CowBody", [](MeshKit& kit) {
    kit.Box({1.3f, 1.1f, 1.9f}, 0.52f).At(0, 1.1f, 0).Paint(Lerp(White, Stone, 0.3f), White);
    // The spots are flat balls sunk into the hide: this one is 0.1 thick about x = 0.6 and the
    // flank is at 0.65, so little more than a skin of it shows.
    kit.Ball({0.1f, 0.5f, 0.62f}).Turn(0, 0, -8).At(0.6f, 1.22f, -0.3f).Paint(Ink);
    kit.Ball({0.1f, 0.42f, 0.5f}).Turn(0, 0, 8).At(-0.6f, 1.05f, 0.35f).Paint(Ink);
    kit.Ball({0.56f, 0.1f, 0.5f}).At(0.15f, 1.66f, 0.15f).Paint(Ink);
    kit.Ball({0.38f, 0.4f, 0.1f}).At(-0.2f, 1.2f, -0.95f).Paint(Ink);
    kit.Ball({0.5f, 0.3f, 0.46f}).At(0, 0.66f, -0.45f).Paint(Rose);
    kit.Capsule({0, 0.56f, -0.35f}, {0, 0.48f, -0.35f}, 0.05f).Repeat(2, Right * 0.14f).Paint(Rose);
    kit.Sweep({{0, 1.45f, -0.95f}, {0.05f, 1.2f, -1.08f}, {0.08f, 0.85f, -1.05f}}, 0.05f).Paint(White);
    kit.Ball({0.18f, 0.26f, 0.18f}).At(0.08f, 0.78f, -1.05f).Paint(Ink);
  });
}

// Modelled about the neck joint; add CowNeck for body coordinates. The horns start at 0.44 and
// rise about 0.25, which on a neck 1.4 up makes the cow some 2.1 high.
MeshPtr CowHead() {
  return Model("Farm/CowHead", [](MeshKit& kit) {
    kit.Capsule({0, -0.2f, -0.2f}, {0, 0, 0.15f}, 0.36f).Paint(White);
    kit.Ball({0.92f, 0.84f, 0.8f}).At(0, 0.1f, 0.28f).Paint(White);
    // Left without Mirror, so only one eye has a patch.
    kit.Ball({0.32f, 0.26f, 0.1f}).At(-0.24f, 0.32f, 0.6f).Paint(Ink);
    kit.Ball({0.84f, 0.52f, 0.56f}).At(0, -0.16f, 0.62f).Paint(Rose, Lighter(Rose, 0.3f));
    kit.Ball({0.11f, 0.15f, 0.06f}).At(0.17f, -0.1f, 0.9f).Mirror().Paint(Berry);
    kit.Sweep({{-0.16f, -0.31f, 0.86f}, {0, -0.36f, 0.89f}, {0.16f, -0.31f, 0.86f}}, 0.022f).Paint(Berry);
    kit.Ball({0.44f, 0.17f, 0.26f}).Turn(0, 0, -20).At(0.55f, 0.22f, 0.22f).Mirror().Paint(White);
    kit.Ball({0.28f, 0.08f, 0.15f}).Turn(0, 0, -20).At(0.57f, 0.23f, 0.26f).Mirror().Paint(Rose);
    kit.Cone(0.09f, 0.04f, 0.28f, 0.03f).Turn(0, 0, -25).At(0.26f, 0.44f, 0.2f).Mirror().Paint(Butter);
    kit.Ball(0.22f).At(0, -0.5f, 0.18f).Paint(Yellow);
    kit.Capsule({-0.05f, -0.38f, 0.2f}, {0.05f, -0.38f, 0.2f}, 0.05f).Paint(Red);
    AddEyes(kit, CowEye, CowEyeSize);
    AddCheeks(kit, {0.34f, 0.04f, 0.56f}, 0.15f);
  });
}

// Hangs from the hip: the shaft ends at -0.4 - 0.2 = -0.6, level with the hoof's underside. Its
// round top reaches up into the body, so no gap opens there as the leg swings.
MeshPtr CowLeg() {
  return Model("Farm/CowLeg", [](MeshKit& kit) {
    kit.Capsule({}, {0, -0.4f, 0}, 0.2f).Paint(White);
    kit.Cylinder(0.21f, 0.18f, 0.06f).At(0, -CowHip, 0).Paint(Hoof).Gloss(0.4f);
  });
}

// ---- Lamb

constexpr Vec3 LambNeck{0, 0.98f, 0.5f}, LambEye{0.13f, 0.06f, 0.42f};
constexpr float LambEyeSize = 0.1f, LambHip = 0.42f;

MeshPtr LambBody() {
  return Model("Farm/LambBody", [](MeshKit& kit) {
    kit.Ball({1.0f, 0.8f, 1.15f}).At(0, 0.78f, 0).Paint(Lerp(Stone, White, 0.5f), White);
    // Nine balls 0.46 across on a ring of radius 0.4 are about 0.27 apart, so they overlap into a
    // closed fleece.
    kit.Ball(0.46f).At(0.4f, 0.75f, 0).Around(9).Paint(Lerp(Stone, White, 0.5f), White);
    kit.Ball(0.42f).At(0.22f, 1.08f, 0.05f).Around(6).Paint(White);
    kit.Ball(0.3f).At(0, 0.93f, -0.62f).Paint(White);
  });
}

MeshPtr LambHead() {
  return Model("Farm/LambHead", [](MeshKit& kit) {
    kit.Ball({0.52f, 0.58f, 0.56f}).At(0, 0, 0.22f).Paint(LambFace);
    kit.Ball({0.36f, 0.26f, 0.26f}).At(0, -0.14f, 0.38f).Paint(Lighter(LambFace, 0.15f));
    kit.Sweep({{-0.07f, -0.2f, 0.5f}, {0, -0.23f, 0.51f}, {0.07f, -0.2f, 0.5f}}, 0.015f).Paint(Rose);
    kit.Ball({0.36f, 0.11f, 0.2f}).Turn(0, 0, 15).At(0.33f, 0.08f, 0.16f).Mirror().Paint(LambFace);
    kit.Ball({0.22f, 0.06f, 0.11f}).Turn(0, 0, 15).At(0.35f, 0.09f, 0.2f).Mirror().Paint(Rose);
    // Repeat counts the first one too: the three are at x = 0.1, 0 and -0.1.
    kit.Ball(0.22f).At(0.1f, 0.3f, 0.2f).Repeat(3, Left * 0.1f).Paint(White);
    kit.Ball(0.2f).At(0, 0.36f, 0.1f).Paint(White);
    // A light rim, as ink would hardly show on the dark face. It is half as big again as the eye
    // but 0.03 further back, so its front is at z = 0.465 and the eye's at 0.47, and the ink stays
    // in front.
    kit.Ball(LambEyeSize * 1.5f).At(LambEye - Forward * 0.03f).Mirror().Paint(Ivory);
    AddEyes(kit, LambEye, LambEyeSize);
  });
}

MeshPtr LambLeg() {
  return Model("Farm/LambLeg", [](MeshKit& kit) {
    kit.Capsule({}, {0, -0.3f, 0}, 0.11f).Paint(LambFace);
    kit.Cylinder(0.12f, 0.1f, 0.03f).At(0, -LambHip, 0).Paint(Hoof).Gloss(0.4f);
  });
}

// ---- Pony

constexpr Vec3 PonyNeck{0, 1.3f, 0.62f}, PonyEye{0.22f, 0.74f, 0.52f};
constexpr float PonyEyeSize = 0.13f, PonyHip = 0.72f;

MeshPtr PonyBody() {
  return Model("Farm/PonyBody", [](MeshKit& kit) {
    kit.Box({1.05f, 0.95f, 1.6f}, 0.47f).At(0, 1.1f, 0).Paint(Darker(PonyCoat, 0.1f), Lighter(PonyCoat, 0.1f));
    kit.Sweep({{0, 1.38f, -0.78f}, {0, 1.3f, -1.0f}, {0.05f, 0.9f, -1.1f}, {0.02f, 0.6f, -1.02f}}, 0.14f, 0.1f)
        .Paint(PonyMane);
  });
}

// The neck is part of this mesh, so a turn about the joint at its foot swings neck and head as
// one.
MeshPtr PonyHead() {
  return Model("Farm/PonyHead", [](MeshKit& kit) {
    kit.Capsule({0, -0.1f, -0.05f}, {0, 0.5f, 0.25f}, 0.3f).Paint(PonyCoat);
    kit.Box({0.5f, 0.52f, 0.82f}, 0.24f).Turn(30, 0, 0).At(0, 0.6f, 0.5f).Paint(PonyCoat);
    kit.Ball({0.46f, 0.36f, 0.38f}).At(0, 0.42f, 0.84f).Paint(Cream);
    kit.Ball({0.06f, 0.08f, 0.04f}).At(0.1f, 0.45f, 1.02f).Mirror().Paint(Soil);
    kit.Sweep({{-0.1f, 0.32f, 0.98f}, {0, 0.29f, 1.0f}, {0.1f, 0.32f, 0.98f}}, 0.016f).Paint(Soil);
    kit.Cone(0.1f, 0.03f, 0.24f, 0.03f).Turn(-10, 0, -12).At(0.14f, 0.86f, 0.32f).Mirror().Paint(PonyCoat);
    // The step runs parallel to the neck, whose capsule also falls 2 for every 1 it goes back, so
    // the tufts stay at the same depth in it down to the last at y = 0.16.
    kit.Ball({0.22f, 0.3f, 0.28f}).At(0, 0.68f, 0.02f).Repeat(5, {0, -0.13f, -0.065f}).Paint(PonyMane);
    kit.Ball({0.22f, 0.2f, 0.2f}).At(0, 0.92f, 0.44f).Paint(PonyMane);
    AddEyes(kit, PonyEye, PonyEyeSize);
    AddCheeks(kit, {0.23f, 0.55f, 0.62f}, 0.12f);
  });
}

MeshPtr PonyLeg() {
  return Model("Farm/PonyLeg", [](MeshKit& kit) {
    kit.Capsule({}, {0, -0.48f, 0}, 0.16f).Paint(PonyCoat);
    // The pale band starts at -0.6 and the hoof's top is at -0.72 + 0.13 = -0.59, so the two
    // overlap a little and leave no coat showing between them.
    kit.Cylinder(0.175f, 0.14f, 0.04f).At(0, -0.6f, 0).Paint(Ivory);
    kit.Cylinder(0.18f, 0.13f, 0.04f).At(0, -PonyHip, 0).Paint(Hoof).Gloss(0.4f);
  });
}

// ---- Chicken

constexpr Vec3 HenNeck{0, 0.72f, 0.26f}, HenEye{0.13f, 0.2f, 0.24f};
constexpr float HenEyeSize = 0.08f, HenHip = 0.3f;

MeshPtr HenBody() {
  return Model("Farm/HenBody", [](MeshKit& kit) {
    kit.Ball({0.72f, 0.66f, 0.82f}).At(0, 0.58f, 0).Paint(Lerp(Stone, White, 0.4f), White);
    for (const float lean : {-22.f, 0.f, 22.f}) {
      kit.Ball({0.12f, 0.36f, 0.2f}).Turn(-30, 0, lean).At(0, 0.86f, -0.36f).Paint(White);
    }
  });
}

MeshPtr HenHead() {
  return Model("Farm/HenHead", [](MeshKit& kit) {
    kit.Ball(0.44f).At(0, 0.16f, 0.08f).Paint(White);
    kit.Ball({0.1f, 0.14f, 0.12f}).At(0, 0.4f, -0.04f).Repeat(3, {0, 0.02f, 0.08f}).Paint(HenComb);
    kit.Cone(0.07f, 0.01f, 0.16f, 0.01f).Turn(90, 0, 0).At(0, 0.14f, 0.28f).Paint(Orange);
    kit.Ball({0.08f, 0.13f, 0.08f}).At(0, 0.02f, 0.27f).Paint(HenComb);
    AddEyes(kit, HenEye, HenEyeSize);
    AddCheeks(kit, {0.16f, 0.08f, 0.2f}, 0.08f);
  });
}

MeshPtr HenLeg() {
  return Model("Farm/HenLeg", [](MeshKit& kit) {
    kit.Capsule({}, {0, -0.26f, 0}, 0.035f).Paint(Orange);
    for (const float x : {-0.06f, 0.f, 0.06f}) {
      kit.Capsule({0, -0.27f, 0}, {x, -0.28f, 0.12f}, 0.025f).Paint(Orange);
    }
  });
}

// Hangs down and back from its shoulder at the origin.
MeshPtr HenWing() {
  // Centred on x = 0 and turned only about x, so the same mesh fits both shoulders without
  // mirroring.
  return Model("Farm/HenWing", [](MeshKit& kit) {
    kit.Ball({0.12f, 0.34f, 0.5f}).Turn(-15, 0, 0).At(0, -0.08f, -0.06f).Paint(Lerp(Stone, White, 0.5f), White);
  });
}

// ---- How they move

// What the clips need to know of an animal.
struct Gait {
  // Jump uses it whole, Freak 0.6 of it and Startled 0.4.
  float hop;    // how high it jumps
  float graze;  // how far its head dips to eat, in degrees
  // Stands for a chicken as a whole: it also picks two legs over four, and pecking over grazing.
  bool hasWings = false;
};

// AddLegs joins these names from "Leg", the end and the side, so a renaming has to be done in both
// places.
const std::vector<std::string> FrontLegs{"LegFrontLeft", "LegFrontRight"}, BackLegs{"LegBackLeft", "LegBackRight"};
const std::vector<std::string> HenLegs{"LegLeft", "LegRight"};

// The legs of one who has four, or the two of a chicken.
Clip& TurnLegs(Clip& clip, const Gait& gait, const Track<Vec3>& front, const Track<Vec3>& back) {
  // A chicken's two legs follow the front track, and the back one goes unused.
  for (const auto& leg : gait.hasWings ? HenLegs : FrontLegs) clip.Turn(leg, front);
  if (!gait.hasWings) {
    for (const auto& leg : BackLegs) clip.Turn(leg, back);
  }
  return clip;
}

Clip Idle(const Gait& gait) {
  // The only clip that loops. It lies on the base layer, under the triggered moves.
  Clip idle("Idle", 4, Clip::Loop);
  idle.Squash("Body", Tracks::Swing(0.015f, 2))
      .Turn("Head", Tracks::Swing({0, 16, 0}))
      .Turn("Head", Tracks::Swing({5, 0, 0}, 2));
  // Written for the right wing; BothSides brings in the left. The other animals have no node of
  // that name.
  if (gait.hasWings) idle.Turn("WingRight", Tracks::Swing({0, 0, 6}, 2)).BothSides();
  return idle;
}

// Crouches, springs up with its legs flung out, and lands with a squash.
Clip Jump(const Gait& gait) {
  Clip jump(AnimalMoves::Jump, 0.9f);
  // The tracks share their times: the body is pressed down at 0.12 while still on the ground, is
  // highest at 0.42, and touches down at 0.72 just as the second squash is deepest. OutSine on the
  // way up and InSine on the way down make it slow near the top, as a thrown thing does.
  jump.Squash("Body", {{0.12f, -0.16f}, {0.24f, 0.14f, Ease::OutBack}, {0.55f, 0.04f}, {0.72f, -0.14f}, {0.9f, 0}})
      .Move("Body", {{0.12f, Zero}, {0.42f, Up * gait.hop, Ease::OutSine}, {0.72f, Zero, Ease::InSine}})
      .Turn("Head", {{0.12f, {12, 0, 0}}, {0.4f, {-15, 0, 0}}, {0.75f, {8, 0, 0}}});
  // A positive turn about x dips a head that faces +z and swings a hanging leg back. So -40 throws
  // the front legs forward and 40 the back legs backward.
  TurnLegs(jump, gait, {{0.15f, Zero}, {0.42f, {-40, 0, 0}}, {0.7f, Zero}},
           {{0.15f, Zero}, {0.42f, {40, 0, 0}}, {0.7f, Zero}});
  if (gait.hasWings) jump.Turn("WingRight", Tracks::Wiggle({0, 0, 70}, 4, 0.12f, 0.75f)).BothSides();
  return jump;
}

// Hops about in a flap, turning this way and that.
Clip Freak(const Gait& gait) {
  constexpr float Length = 1.4f;
  Clip freak(AnimalMoves::Freak, Length);
  // Three hops go with three squashes, while the other tracks have counts of their own, which
  // keeps the fit from looking like a steady dance.
  freak.Move("Body", Tracks::Hops(Up * gait.hop * 0.6f, 3))
      .Squash("Body", Tracks::Wiggle(0.12f, 3, 0, Length))
      .Turn("Body", Tracks::Wiggle({0, 35, 0}, 2, 0, Length))
      .Turn("Head", Tracks::Wiggle({0, 0, 25}, 5, 0, Length));
  // Opposite signs make front and back legs kick against each other.
  TurnLegs(freak, gait, Tracks::Wiggle({40, 0, 0}, 6, 0, Length), Tracks::Wiggle({-40, 0, 0}, 6, 0, Length));
  if (gait.hasWings) freak.Turn("WingRight", Tracks::Wiggle({0, 0, 80}, 9, 0, Length)).BothSides();
  return freak;
}

// A chicken pecks three times; the others graze and chew.
Clip Eat(const Gait& gait) {
  if (gait.hasWings) {
    Clip peck(AnimalMoves::Eat, 1.5f);
    peck.Turn("Body", {{0.2f, {18, 0, 0}}, {1.1f, {18, 0, 0}}, {1.4f, Zero}});
    std::vector<ClipKey<Vec3>> pecks{{0.15f, {20, 0, 0}}};
    // Beak down at 0.25, 0.53 and 0.81 s, and up 0.13 s after each. In between the head lifts only
    // to 25 degrees, and the body's lean of 18 adds to it, so a peck points the head down by 65 +
    // 18 = 83. The keys are pushed in order of time.
    for (int i = 0; i < 3; ++i) {
      pecks.push_back({0.25f + 0.28f * i, {65, 0, 0}, Ease::InSine});
      pecks.push_back({0.38f + 0.28f * i, {25, 0, 0}, Ease::OutSine});
    }
    pecks.push_back({1.4f, Zero});
    return peck.Turn("Head", pecks);
  }
  // The chewing runs from 0.5 to 1.7 s, inside the time the head is held low, so it neither starts
  // on the way down nor goes on while the head rises.
  return Clip(AnimalMoves::Eat, 2.2f)
      .Turn("Body", {{0.45f, {4, 0, 0}}, {1.7f, {4, 0, 0}}, {2.1f, Zero}})
      .Turn("Head", {{0.45f, {gait.graze, 0, 0}}, {1.7f, {gait.graze, 0, 0}}, {2.1f, Zero}})
      .Turn("Head", Tracks::Wiggle({0, 0, 7}, 4, 0.5f, 1.7f));
}

// Throws its head up and shakes it, for a moo.
Clip TapReact() {
  return Clip(AnimalMoves::TapReact, 1.2f)
      .Turn("Head", {{0.15f, {-20, 0, 0}, Ease::OutBack}, {0.9f, {-20, 0, 0}}, {1.2f, Zero}})
      .Turn("Head", Tracks::Wiggle({0, 0, 10}, 3, 0.15f, 1))
      .Squash("Body", {{0.1f, -0.07f}, {0.25f, 0.06f, Ease::OutBack}, {0.55f, 0}});
}

// Leaps back from a fright.
Clip Startled(const char* name, const Gait& gait) {
  // The name is a parameter because it doubles as the trigger, and the cow's and the pony's
  // differ. The body lands 0.35 behind its place and is back by the end, so nothing has to be made
  // up for on the root.
  return Clip(name, 0.95f)
      .Move("Body", {{0.08f, Zero},
                     {0.25f, {0, 0.4f * gait.hop, -0.3f}, Ease::OutSine},
                     {0.45f, {0, 0, -0.35f}, Ease::InSine},
                     {0.95f, Zero}})
      .Squash("Body", {{0.08f, -0.12f}, {0.25f, 0.1f}, {0.45f, -0.1f}, {0.7f, 0}})
      .Turn("Head", {{0.2f, {-25, 0, 0}}, {0.6f, {-25, 0, 0}}, {0.95f, Zero}});
}

// A happy bleat, head back.
Clip Laugh() {
  return Clip(AnimalMoves::Laugh, 1.1f)
      .Turn("Head", {{0.15f, {-28, 0, 0}, Ease::OutBack}, {0.85f, {-28, 0, 0}}, {1.1f, Zero}})
      .Turn("Head", Tracks::Wiggle({0, 0, 12}, 4, 0.15f, 0.9f))
      .Squash("Body", Tracks::Wiggle(0.08f, 4, 0.1f, 0.95f));
}

// Up on its back legs, pawing the air.
Clip Rear() {
  constexpr float Tilt = -32;  // its back hooves stay on the ground
  Clip rear(AnimalMoves::Rear, 1.5f);
  // The body turns about its origin between the feet, which alone would push the back hooves, 0.5
  // behind it, down by 0.5 * sin 32 = 0.26. The lift of 0.3 with the same times and easing makes
  // up for that; a new Tilt needs a new lift.
  rear.Turn("Body", {{0.4f, {Tilt, 0, 0}, Ease::OutBack}, {1.0f, {Tilt, 0, 0}}, {1.45f, Zero}})
      .Move("Body", {{0.4f, {0, 0.3f, 0}, Ease::OutBack}, {1.0f, {0, 0.3f, 0}}, {1.45f, Zero}})
      .Turn("Head", {{0.4f, {-15, 0, 0}}, {1.0f, {-15, 0, 0}}, {1.45f, Zero}});
  for (const auto& leg : FrontLegs) rear.Turn(leg, Tracks::Wiggle({-45, 0, 0}, 3, 0.3f, 1.1f));
  return rear;
}

// Idle plays on one layer and the moves on a second, whose empty state leaves the idle to be seen
// until a trigger comes. `own` holds the clips of one kind; the three that animals have in common
// are added here.
std::shared_ptr<const AnimationGraph> Moves(const Gait& gait, std::vector<Clip> own) {
  const auto graph = std::make_shared<AnimationGraph>();
  graph->Layer("Base").Play(Idle(gait));
  AnimatorLayer& moves = graph->Layer("Moves");
  moves.Empty();
  // Each clip's name is its trigger. Play gets the clip as an lvalue, since On reads the name from
  // it afterwards; moving it into Play could leave that name empty.
  for (Clip& clip : own) moves.Play(clip).On(clip.Name());
  for (Clip clip : {Eat(gait), Jump(gait), Freak(gait)}) moves.Play(clip).On(clip.Name());
  return graph;
}

// ---- Putting them together

AnimalParts StartAnimal(Ref<Node> parent, const char* name, Vec3 position, float yaw, MeshPtr body) {
  // Position and yaw go on the root and the clips move the body below it, so an animation does not
  // disturb where the animal was put.
  AnimalParts animal;
  animal.root = parent->AddChild(name, position, Euler(0, yaw, 0));
  animal.body = animal.root->AddChild("Body");
  ShowModel(animal.body, std::move(body));
  return animal;
}

// The eye and its size must be those the head's mesh was made with, and the lids take the colour
// of the face around them.
void AddHead(AnimalParts& animal, Vec3 neck, MeshPtr mesh, Vec3 eye, float eyeSize, Color lids) {
  animal.head = animal.body->AddChild("Head", neck);
  ShowModel(animal.head, std::move(mesh));
  AddEyelids(animal.head, eye, eyeSize, lids);
}

Ref<Node> AddPart(Ref<Node> parent, const std::string& name, Vec3 joint, const MeshPtr& mesh) {
  const Ref<Node> part = parent->AddChild(name, joint);
  ShowModel(part, mesh);
  return part;
}

// Called once legs, wings and head are in place, so the nodes that the clips name exist by then.
void Animate(AnimalParts& animal, const std::shared_ptr<const AnimationGraph>& moves) {
  animal.animator = animal.root->Add<Animator>();
  animal.animator->SetGraph(moves);
}

// Four legs at the corners of a rectangle of hips.
void AddLegs(AnimalParts& animal, float x, float y, float front, float back, const MeshPtr& leg) {
  // The first pair sets the element type, a const char* with a float, and the second list is
  // converted to it. Left is at -x, and the order of the pushes is the order promised for
  // AnimalParts::legs.
  for (const auto& [end, z] : {std::pair{"Front", front}, {"Back", back}}) {
    animal.legs.push_back(AddPart(animal.body, std::string("Leg") + end + "Left", {-x, y, z}, leg));
    animal.legs.push_back(AddPart(animal.body, std::string("Leg") + end + "Right", {x, y, z}, leg));
  }
}

}  // namespace

AnimalParts AddCow(Ref<Node> parent, Vec3 position, float yaw) {
  // The lambda lets one Gait serve both Startled and Moves within a single static initialiser.
  static const auto moves = [] {
    constexpr Gait Cow{.hop = 0.5f, .graze = 50};
    return Moves(Cow, {TapReact(), Startled(AnimalMoves::Startled, Cow)});
  }();
  AnimalParts cow = StartAnimal(parent, "Cow", position, yaw, CowBody());
  AddLegs(cow, 0.38f, CowHip, 0.6f, -0.6f, CowLeg());
  AddHead(cow, CowNeck, CowHead(), CowEye, CowEyeSize, White);
  Animate(cow, moves);
  return cow;
}

AnimalParts AddLamb(Ref<Node> parent, Vec3 position, float yaw) {
  static const auto moves = Moves({.hop = 0.6f, .graze = 55}, {Laugh()});
  AnimalParts lamb = StartAnimal(parent, "Lamb", position, yaw, LambBody());
  AddLegs(lamb, 0.25f, LambHip, 0.3f, -0.3f, LambLeg());
  AddHead(lamb, LambNeck, LambHead(), LambEye, LambEyeSize, LambFace);
  Animate(lamb, moves);
  return lamb;
}

AnimalParts AddPony(Ref<Node> parent, Vec3 position, float yaw) {
  static const auto moves = [] {
    constexpr Gait Pony{.hop = 0.7f, .graze = 60};
    return Moves(Pony, {Startled(AnimalMoves::Startle, Pony), Rear()});
  }();
  AnimalParts pony = StartAnimal(parent, "Pony", position, yaw, PonyBody());
  AddLegs(pony, 0.3f, PonyHip, 0.5f, -0.5f, PonyLeg());
  AddHead(pony, PonyNeck, PonyHead(), PonyEye, PonyEyeSize, PonyCoat);
  Animate(pony, moves);
  return pony;
}

AnimalParts AddChicken(Ref<Node> parent, Vec3 position, float yaw) {
  // No moves of its own. Its graze is 0 because Eat returns with the pecking before reading it.
  static const auto moves = Moves({.hop = 0.45f, .graze = 0, .hasWings = true}, {});
  AnimalParts hen = StartAnimal(parent, "Chicken", position, yaw, HenBody());
  for (const float x : {-0.13f, 0.13f}) {
    hen.legs.push_back(AddPart(hen.body, x < 0 ? "LegLeft" : "LegRight", {x, HenHip, 0.02f}, HenLeg()));
    // The wings are at 0.13 * 2.6 = 0.338 from the middle, just inside the body's half width of
    // 0.36, so their inner half is hidden.
    hen.wings.push_back(AddPart(hen.body, x < 0 ? "WingLeft" : "WingRight", {x * 2.6f, 0.68f, 0}, HenWing()));
  }
  AddHead(hen, HenNeck, HenHead(), HenEye, HenEyeSize, White);
  Animate(hen, moves);
  return hen;
}

Ref<Node> AddHayBale(Ref<Node> parent, Vec3 position, float yaw) {
  const Ref<Node> root = parent->AddChild("HayBale", position, Euler(0, yaw, 0));
  // The prefix tells this model from the round "HayBale" of FarmModels. The box below is centred
  // at half its height, which puts its base on the node's origin.
  ShowModel(root->AddChild("Bale"), Model("Farm/HayBale", [](MeshKit& kit) {
              constexpr Color Straw = Color::Hex(0xf5d36b);
              kit.Box({1.5f, 0.85f, 0.9f}, 0.16f).At(0, 0.425f, 0).Paint(Darker(Straw, 0.12f), Straw).Gloss(0.25f);
              kit.Box({0.1f, 0.89f, 0.94f}, 0.04f).At(0.42f, 0.425f, 0).Mirror().Paint(Bark).Gloss(0.25f);
              // Wisps sticking out every which way.
              RandomGenerator random(21);
              for (int i = 0; i < 14; ++i) {
                // Odd and even wisps take the two long faces in turn. The draws stand in braces,
                // which C++ evaluates from left to right, so the fixed seed gives the same bale
                // each time.
                const Vec3 at{random.Range(-0.7f, 0.7f), random.Range(0.15f, 0.8f), i % 2 ? 0.45f : -0.45f};
                const Vec3 out{random.Range(-0.1f, 0.1f), random.Range(-0.05f, 0.1f), at.z * 0.3f};
                kit.Capsule(at, at + out, 0.018f).Paint(Lighter(Straw, 0.2f)).Gloss(0.25f);
              }
              kit.Capsule({-0.3f, 0.86f, 0}, {0.1f, 0.9f, 0.15f}, 0.018f).Repeat(3, Right * 0.25f).Paint(Straw);
            }));
  return root;
}

}  // namespace Content
