/*
 * Builds a bear's head from simple solids in one mesh kit, and can also render it to a square
 * picture. The skull and the muzzle are ellipsoids, and the eyes, brows and mouth are laid on
 * their front, the side towards -z, by working out the depth that belongs to an x and a y. The
 * chosen face changes the eyes, brows and mouth, while the fur, ears and nose stay the same.
 */
#include "content/shell/launch/Mascot.h"

#include "engine/render/Portrait.h"

namespace Content::Mascot {
namespace {

constexpr Vec3 SkullRadii{1.05f, 0.92f, 0.92f};
constexpr Vec3 MuzzleCentre{0, -0.3f, -0.68f}, MuzzleRadii{0.46f, 0.36f, 0.36f};
constexpr Vec2 EyePlace{0.4f, 0.14f};
constexpr int PicturePixels = 512;

// The point of an ellipsoid's front that is seen at (x, y).
Vec3 OnFront(Vec3 centre, Vec3 radii, Vec2 point) {
  // Solves the ellipsoid's equation for z and takes the root towards -z. The point must lie within
  // the outline, or the square root gets a negative number and z is NaN. On the skull, (0.4, 0.14)
  // gives across of about (0.38, 0.15) and a z of about -0.84.
  const Vec2 across = (point - Vec2(centre)) / Vec2(radii);
  return {point, centre.z - radii.z * std::sqrt(1 - glm::dot(across, across))};
}
Vec3 OnSkull(float x, float y) { return OnFront({}, SkullRadii, {x, y}); }
Vec3 OnMuzzle(float x, float y) { return OnFront(MuzzleCentre, MuzzleRadii, {x, y}); }

void AddFur(MeshKit& kit) {
  kit.Ball(SkullRadii * 2.f).Paint(Palette::Honey).Gloss(0.5f);
  kit.Ball({0.72f, 0.72f, 0.42f}).At(0.74f, 0.74f, 0).Paint(Palette::Honey).Gloss(0.5f).Mirror();
  kit.Ball({0.42f, 0.42f, 0.2f}).At(0.76f, 0.76f, -0.15f).Paint(Palette::Blush).Gloss(0.3f).Mirror();
  kit.Ball(MuzzleRadii * 2.f).At(MuzzleCentre).Paint(Palette::Muzzle).Gloss(0.4f).Glow(0.25f);
  kit.Ball({0.3f, 0.2f, 0.2f}).At(OnMuzzle(0, -0.13f)).Paint(Palette::Ink);
  kit.Ball({0.3f, 0.22f, 0.08f}).Turn(-12, -42, 0).At(OnSkull(0.68f, -0.2f)).Paint(Palette::Rose).Matte().Mirror();
}

void AddEye(MeshKit& kit, float side, bool isOpen) {
  const float x = side * EyePlace.x, y = EyePlace.y;
  if (isOpen) {
    kit.Ball({0.21f, 0.29f, 0.14f}).Turn(0, -side * 20, 0).At(OnSkull(x, y)).Paint(Palette::Ink);
    // The offset is not multiplied by `side`, so the glint sits to the same side in both eyes, as
    // from a single light.
    kit.Ball(0.075f).At(OnSkull(x, y) + Vec3(-0.03f, 0.06f, -0.06f)).Glow();
  } else {
    kit.Sweep({OnSkull(x - 0.13f, y - 0.04f), OnSkull(x, y + 0.07f), OnSkull(x + 0.13f, y - 0.04f)}, 0.036f)
        .Paint(Palette::Ink);
  }
}

// `lift` raises their inner ends.
void AddBrows(MeshKit& kit, float lift) {
  // The lift fades out along the brow. With 0.09 the inner end goes from 0.42 to 0.51, the middle
  // from 0.45 to 0.48, and the outer end stays at 0.39.
  kit.Sweep({OnSkull(0.27f, 0.42f + lift), OnSkull(0.4f, 0.45f + lift / 3), OnSkull(0.53f, 0.39f)}, 0.026f)
      .Paint(Palette::Brown)
      .Matte()
      .Mirror();
}

// A positive curve smiles and a negative one droops: 0.05 puts the corners at -0.35 and the middle
// at -0.45, while -0.02 puts them at -0.42 and -0.38.
void AddLips(MeshKit& kit, float curve) {
  const float y = -0.4f;
  kit.Sweep({OnMuzzle(-0.19f, y + curve), OnMuzzle(-0.1f, y - curve * 0.5f), OnMuzzle(0, y - curve),
             OnMuzzle(0.1f, y - curve * 0.5f), OnMuzzle(0.19f, y + curve)},
            0.026f)
      .Paint(Palette::Ink);
}

void AddMouth(MeshKit& kit, Face face) {
  const Vec3 place = OnMuzzle(0, -0.36f);
  if (face == Face::Laughing) {
    kit.Dome({0.42f, 0.21f, 0.16f}).Turn(0, 0, 180).Turn(-16, 0, 0).At(place).Paint(Palette::Berry).Matte();
    kit.Ball({0.2f, 0.1f, 0.08f}).At(place + Vec3(0, -0.14f, -0.005f)).Paint(Palette::Rose);
  } else if (face == Face::Wondering) {
    kit.Ball({0.16f, 0.18f, 0.08f}).Turn(-20, 0, 0).At(OnMuzzle(0, -0.44f)).Paint(Palette::Berry).Matte();
  } else {
    AddLips(kit, face == Face::Sorry ? -0.02f : 0.05f);
  }
}

}  // namespace

MeshPtr Head(Face face) {
  // The face is part of the key because each expression is a different mesh.
  return Model(Key("MascotHead", face), [&](MeshKit& kit) {
    AddFur(kit);
    AddEye(kit, -1, face != Face::Laughing);
    AddEye(kit, 1, face != Face::Laughing && face != Face::Winking);
    AddBrows(kit, face == Face::Sorry ? 0.09f : 0);
    AddMouth(kit, face);
  });
}

SpritePtr Picture(Face face) {
  return Portrait{.width = PicturePixels, .height = PicturePixels, .angles = {0, 0}}.Add(Head(face)).ToSprite();
}

}  // namespace Content::Mascot
