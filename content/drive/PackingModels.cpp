/*
 * Builds the fixed looks of the car packing, one mesh per function, out of simple shapes placed
 * and painted in a MeshKit. Each function gives Model a name and a lambda that fills the kit, and
 * hands back the resulting mesh. The luggage that comes in several colours puts the colour into
 * its name through Key. The functions share no state and need no order among them. What ties them
 * together is the header's sizes and places, from which the rack, the house and much of the garden
 * are measured.
 */
#include "content/drive/PackingModels.h"

#include "content/Palette.h"
#include "content/scenery/FarmModels.h"
#include "content/scenery/GardenModels.h"
#include "content/scenery/Outdoors.h"

namespace Content::Drive::PackingModels {

using namespace Palette;

MeshPtr RoofRack() {
  return Model("Drive/PackingRoofRack", [](MeshKit& kit) {
    const Color metal = Slate, deck = Wood;
    // Feet on the roof, then the rails, then the slats that the luggage stands on.
    for (const float x : {-1.2f, 1.2f}) {
      // The parts overlap in height so that no gap shows: feet from -0.47 to -0.17, rails from
      // -0.19 to -0.09, slats from -0.12 up to 0.
      kit.Box({0.16f, 0.3f, 0.16f}, 0.05f).At(x, -0.32f, RackSize.z / 2 - 0.2f).Mirror().Paint(metal);
    }
    kit.Box({RackSize.x + 0.1f, 0.1f, 0.1f}, 0.04f).At(0, -0.14f, RackSize.z / 2).Mirror().Paint(metal).Gloss(0.6f);
    // The bars at both ends rise to 0.12, above the deck at 0, and stand 0.05 beyond its length,
    // clear of the space for luggage.
    kit.Capsule({RackSize.x / 2 + 0.05f, -0.14f, RackSize.z / 2}, {RackSize.x / 2 + 0.05f, 0.12f, RackSize.z / 2},
                0.06f)
        .Mirror()
        .Paint(metal);
    kit.Capsule({-RackSize.x / 2 - 0.05f, -0.14f, RackSize.z / 2}, {-RackSize.x / 2 - 0.05f, 0.12f, RackSize.z / 2},
                0.06f)
        .Mirror()
        .Paint(metal);
    // Nine slats have eight steps between them: (4.1 - 0.4) / 8 = 0.4625, so the centres run from
    // -1.85 to 1.85 and gaps of about 0.1 stay open. A different count needs a different divisor.
    kit.Box({0.36f, RackSize.y, RackSize.z}, 0.03f)
        .At(-RackSize.x / 2 + 0.2f, -RackSize.y / 2, 0)
        .Repeat(9, Right * ((RackSize.x - 0.4f) / 8))
        .Paint(deck, Lighter(deck, 0.12f))
        .Gloss(0.3f);
  });
}

MeshPtr House() {
  return Model("Drive/PackingHouse", [](MeshKit& kit) {
    using namespace Models::Building;
    const Vec3 size = HouseSize;
    // The front wall's face, at z = -1.5. Whatever is fixed to it subtracts from this, as -z is
    // outwards.
    const float front = -size.z / 2;
    // Measured from the ground, not from the top of the walls at 3.2.
    constexpr float Ridge = 4.6f;
    // A stone plinth, walls of cream under a band of white, and a tiled roof with its gables at the sides.
    kit.Box({size.x + 0.1f, 0.3f, size.z + 0.1f}, 0.05f).At(0, 0.15f, 0).Paint(Stone).Matte();
    kit.Box(size, 0.05f).At(0, size.y / 2, 0).Paint(Butter).Matte();
    kit.Extrude(Gable(size.z, size.y, Ridge), size.x, 0.05f).Turn(0, 90, 0).Paint(Butter).Matte();
    kit.Box({size.x + 0.06f, 0.14f, size.z + 0.06f}, 0.04f).At(0, size.y - 0.07f, 0).Paint(Ivory).Gloss(Painted);
    // The roof is larger than what it covers: 0.4 over at front and back, 0.3 at each side, and
    // 0.1 above the gable's ridge, so the walls do not show through it.
    MeshKit roof = Roof(size.z + 0.8f, size.y - 0.15f, Ridge + 0.1f, size.x + 0.6f, Coral, 5);
    kit.Add(roof).Turn(0, 90, 0);
    kit.Box({0.6f, 1.4f, 0.6f}, 0.05f).At(1.45f, Ridge - 0.1f, 0.5f).Paint(Chestnut).Matte();
    kit.Box({0.72f, 0.14f, 0.72f}, 0.04f).At(1.45f, Ridge + 0.6f, 0.5f).Paint(Stone);
    kit.Extrude(Outlines::Heart(0.36f), 0.06f).At(0, 2.75f, front - 0.04f).Paint(Rose).Glow(0.2f);
    // Shutters and window boxes beside the windows that open, and a porch over the door.
    for (const float x : {-1.55f, 1.55f}) {
      // Each pair of shutters leaves 1.04 free between its inner edges, 0.52 to either side of x.
      // The wall behind is one solid box.
      kit.Box({0.32f, 1.05f, 0.08f}, 0.04f).At(x - 0.68f, 1.1f, front - 0.06f).Paint(Teal).Gloss(Painted);
      kit.Box({0.32f, 1.05f, 0.08f}, 0.04f).At(x + 0.68f, 1.1f, front - 0.06f).Paint(Teal).Gloss(Painted);
      kit.Box({1.2f, 0.24f, 0.3f}, 0.05f).At(x, 0.45f, front - 0.18f).Paint(Wood).Matte();
      kit.Ball({0.36f, 0.26f, 0.28f}).At(x - 0.4f, 0.6f, front - 0.2f).Repeat(3, Right * 0.4f).Paint(Hedge).Matte();
      kit.Ball(0.15f).At(x - 0.42f, 0.7f, front - 0.32f).Repeat(4, Right * 0.28f).Paint(x < 0 ? Pink : Yellow);
    }
    kit.Box({1.7f, 0.1f, 0.8f}, 0.04f).At(0, 2.35f, front - 0.38f).Turn(8, 0, 0).Paint(Coral).Matte();
    for (const float x : {-0.75f, 0.75f})
      kit.Capsule({x, 0.3f, front - 0.7f}, {x, 2.3f, front - 0.7f}, 0.05f).Paint(Ivory);
    kit.Box({1.6f, 0.16f, 0.9f}, 0.05f).At(0, 0.08f, front - 0.45f).Paint(Stone).Matte();
  });
}

MeshPtr FrontGarden() {
  return Model("Drive/PackingGarden", [](MeshKit& kit) {
    using namespace Models;
    // The drive, from behind the parked car out to the lane on the right, edged in stone and strewn with gravel.
    constexpr Vec2 Drive{17, 3.2f};
    // The middle of the drive, which thus runs from x = -2.6 to 14.4.
    constexpr float DriveX = 5.9f;
    kit.Box({Drive.x, 0.04f, Drive.y}, 0.02f).At(DriveX, 0.02f, DrivewayZ).Paint(Lerp(Stone, Sand, 0.55f)).Matte();
    kit.Box({Drive.x, 0.08f, 0.16f}, 0.03f).At(DriveX, 0.04f, DrivewayZ + Drive.y / 2).Mirror().Paint(Stone).Matte();
    // A fixed seed strews the same gravel at each build. One more draw inside the loop would shift
    // all the pebbles after it.
    RandomGenerator random(4);
    for (int i = 0; i < 60; ++i) {
      // Pebbles are centred on the drive's surface at 0.04, so half of each shows. Across the
      // drive they keep 0.2 from its edges, clear of the edging stones.
      const Vec3 at{DriveX + random.Range(-Drive.x / 2, Drive.x / 2), 0.04f,
                    DrivewayZ + random.Range(-Drive.y / 2 + 0.2f, Drive.y / 2 - 0.2f)};
      kit.Ball({0.14f, 0.05f, 0.12f}).At(at).Paint(i % 2 ? Grey : Lighter(Stone, 0.2f)).Matte();
    }
    // Stepping stones from the door down to the drive.
    const float doorZ = HousePlace.z - HouseSize.z / 2 - 1.2f;
    for (int i = 0; i < 5; ++i) {
      // Divided as a float, as whole numbers would give 0 for the first four stones. The middle
      // one, at t = 0.5, lies at x = -3.85, z = 1.1.
      const float t = i / 4.f;
      kit.Add(SteppingStone()).Turn(0, 20 * i, 0).At(Lerp(HousePlace.x, -3.3f, t), 0, Lerp(doorZ, -0.6f, t));
    }
    // Flower beds along the front of the house, hedges about the garden, and bushes at its corners.
    kit.Add(FlowerBed(Pink, Yellow)).At(HousePlace.x - 1.9f, 0, 3.3f);
    // The beds leave the door between them free. Only their x follows HousePlace; their z, and the
    // places of the hedges and bushes below, are plain numbers to be moved by hand if the house
    // moves.
    kit.Add(FlowerBed(Violet, White)).At(HousePlace.x + 2.2f, 0, 3.4f);
    // Qualified because Palette has a colour named Hedge too, and both namespaces are in use here.
    kit.Add(Models::Hedge(10)).At(7.2f, 0, 4.4f);
    kit.Add(Models::Hedge(6)).At(-11.2f, 0, 4.2f);
    kit.Add(Models::Hedge(5)).Turn(0, 90, 0).At(-14, 0, 1.2f);
    kit.Add(FloweringBush(Rose)).At(-7.6f, 0, 4.3f);
    kit.Add(FloweringBush(Butter)).At(-1.3f, 0, 4.6f);
    kit.Add(Bush()).At(1.9f, 0, 4.4f);
    kit.Add(FloweringBush(Lilac)).At(12.6f, 0, 4.2f);
    kit.Add(Bush()).At(-9.6f, 0, -1.2f);
  });
}

MeshPtr Suitcase(Color color) {
  // The lambda refers to the parameter itself, so it must have run by the time this function
  // returns.
  return Model(Key("Drive/Suitcase", color), [&](MeshKit& kit) {
    constexpr Vec3 Size{0.78f, 0.46f, 0.78f};
    // Stickers are placed 0.01 before the case's face at -0.39, or they would sink into it.
    const float front = -Size.z / 2 - 0.01f;
    kit.Box(Size, 0.08f).At(0, Size.y / 2, 0).Paint(color).Gloss(0.4f);
    kit.Box({0.8f, 0.05f, 0.8f}, 0.02f).At(0, Size.y / 2, 0).Paint(Lighter(color, 0.35f));
    kit.Capsule({-0.15f, Size.y / 2, front - 0.02f}, {0.15f, Size.y / 2, front - 0.02f}, 0.04f)
        .Paint(Darker(color, 0.4f));
    // The straps are boxes right through the case, 0.01 taller and deeper, so they stand out by
    // 0.005 on each of those sides instead of sharing its surfaces.
    for (const float x : {-0.28f, 0.28f})
      kit.Box({0.06f, Size.y + 0.01f, Size.z + 0.01f}, 0.01f).At(x, Size.y / 2, 0).Paint(Wood);
    // Holiday stickers: a star, a heart and a sun.
    kit.Extrude(Outlines::Star(5, 0.1f, 0.045f), 0.02f, 0.008f).At(-0.12f, 0.12f, front).Paint(Yellow);
    kit.Extrude(Outlines::Heart(0.14f), 0.02f, 0.008f).At(0.13f, 0.1f, front).Paint(Pink);
    kit.Cylinder(0.07f, 0.02f, 0.008f).Turn(-90, 0, 0).At(0.12f, 0.34f, front).Paint(Orange);
    // A blank white label on the left end, turned to face sideways.
    kit.Extrude(Outlines::RoundedRect({0.14f, 0.1f}, 0.03f), 0.02f, 0.008f)
        .At(-Size.x / 2 - 0.005f, 0.24f, 0.1f)
        .Turn(0, 90, 0)
        .Paint(White);
  });
}

MeshPtr TeddyHoldall(Color color) {
  return Model(Key("Drive/TeddyHoldall", color), [&](MeshKit& kit) {
    const Color fur = Honey, muzzle = Muzzle;
    kit.Ball({0.8f, 0.5f, 0.78f}).At(0, 0.25f, 0).Paint(color).Matte();
    // A flat base under the rounded bag, which would otherwise touch the ground at one point only.
    kit.Box({0.78f, 0.04f, 0.78f}, 0.02f).At(0, 0.02f, 0).Paint(Darker(color, 0.2f));
    kit.Sweep({{-0.2f, 0.45f, 0}, {0, 0.62f, 0}, {0.2f, 0.45f, 0}}, 0.035f).Paint(Darker(color, 0.45f));
    // A teddy's face on the front pocket, with ears peeping over the top.
    kit.Ball({0.34f, 0.32f, 0.12f}).At(0, 0.24f, -0.37f).Paint(fur).Matte();
    kit.Ball(0.12f).At(0.13f, 0.39f, -0.35f).Mirror().Paint(fur).Matte();
    // The face is built up in layers, each centred on the front of the one before: the pocket
    // reaches z = -0.43, where the muzzle sits, and the muzzle reaches -0.46, where the nose sits.
    kit.Ball({0.14f, 0.1f, 0.06f}).At(0, 0.19f, -0.43f).Paint(muzzle).Matte();
    kit.Ball(0.045f).At(0, 0.215f, -0.46f).Paint(Ink);
    kit.Ball(0.04f).At(0.07f, 0.29f, -0.43f).Mirror().Paint(Ink);
  });
}

MeshPtr PicnicBasket() {
  return Model("Drive/PicnicBasket", [](MeshKit& kit) {
    constexpr Vec3 Size{0.76f, 0.42f, 0.66f};
    // Woven in bands, with a gingham cloth peeping out under the lid and a handle over it.
    for (int i = 0; i < 4; ++i) {
      // Each band is 0.01 taller than its quarter of the height, so neighbours overlap and no slit
      // opens between them.
      kit.Box({Size.x, Size.y / 4 + 0.01f, Size.z}, 0.03f)
          .At(0, Size.y / 8 + i * Size.y / 4, 0)
          .Paint(i % 2 ? Honey : Wood)
          .Matte();
    }
    kit.Box({Size.x + 0.04f, 0.05f, Size.z + 0.04f}, 0.02f).At(0, Size.y + 0.02f, 0).Paint(Darker(Wood, 0.1f));
    // Four patches 0.18 wide at steps of 0.18 make one unbroken strip from -0.36 to 0.36, starting
    // with red.
    for (int i = 0; i < 4; ++i) {
      kit.Box({0.18f, 0.08f, 0.02f}, 0.01f)
          .At(-0.27f + i * 0.18f, Size.y - 0.03f, -Size.z / 2 - 0.015f)
          .Paint(i % 2 ? White : Red);
    }
    kit.Sweep({{-0.3f, Size.y, 0}, {-0.2f, Size.y + 0.22f, 0}, {0.2f, Size.y + 0.22f, 0}, {0.3f, Size.y, 0}}, 0.035f)
        .Paint(Brown);
    kit.Ball({0.16f, 0.18f, 0.16f}).At(0.22f, Size.y + 0.08f, 0.12f).Paint(Red).Gloss(0.6f);
  });
}

MeshPtr BallBag(Color color) {
  return Model(Key("Drive/BallBag", color), [&](MeshKit& kit) {
    // A mesh sack of bright balls, tied at the top.
    kit.Ball({0.8f, 0.44f, 0.78f}).At(0, 0.22f, 0).Paint(Lighter(color, 0.5f)).Matte();
    const Color balls[] = {Red, Yellow, Blue, Green, Orange, Violet};
    // Six balls a sixth of a turn apart, every other one 0.05 higher. The count, the step of Pi /
    // 3 and the list of colours belong together: a seventh ball would read past the end of the
    // list.
    for (int i = 0; i < 6; ++i) {
      const float turn = i * Pi / 3;
      kit.Ball(0.28f).At(0.2f * std::cos(turn), 0.34f + 0.05f * (i % 2), 0.2f * std::sin(turn)).Paint(balls[i]);
    }
    kit.Cone(0.1f, 0.03f, 0.18f).At(0, 0.42f, 0).Paint(color).Matte();
    kit.Torus(0.06f, 0.02f).At(0, 0.52f, 0).Paint(Darker(color, 0.3f));
  });
}

}  // namespace Content::Drive::PackingModels
