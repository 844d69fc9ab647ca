/*
 * Builds the template of one cover in the cover flow: a brick frame with a picture, a play button
 * and a badge. BuildCover makes the nodes and hands the parts that change to the
 * MainMenuCoverFlowCell. Movement is split over nested nodes: the root takes the taps, the floater
 * bobs, and the body within it is punched by a tap and carries the visible parts. The picture's
 * shader takes its look from the cell's ColorAmount property.
 */
#include "content/SceneLayers.h"
#include "content/effects/Reactions.h"
#include "content/kit/MeshKit.h"
#include "content/shell/home/Home.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "shell/home/MainMenuCoverFlowCell.h"

namespace Content::Home {
namespace {

using namespace Palette;

constexpr Vec2 PictureSize{0.9f, 1.08f};
constexpr float Rim = 0.055f, Thickness = 0.13f;
constexpr Vec3 FrameSize{PictureSize.x + 2 * Rim, PictureSize.y + 2 * Rim, Thickness};
constexpr float Front = -Thickness / 2;

// Below 1 the picture fades to a dreamy lilac print; above 1 it brightens.
const MaterialPtr& PictureMaterial() {
  // At 1 the picture passes unchanged. At 0 it is the pale print, with 38% of the picture left in
  // it. At 1.2 the min holds the mix at the plain picture, and the max multiplies that by 1.2.
  static const MaterialPtr material = Material::Create(Shader::Register({
      .name = "Home/Cover",
      .kind = ShaderKind::Unlit,
      .state = {},
      .properties = {{MainMenuCoverFlowCell::ColorAmount, 1.f}},
      .surface = R"(
        vec3 picture = Sample(_MainTex, s.uv).rgb;
        float light = dot(picture, vec3(.35, .5, .15));
        vec3 pale = mix(mix(vec3(.36, .3, .74), vec3(1, .97, .98), smoothstep(.1, .95, light)), picture, .38);
        s.color = mix(pale, picture, min(_ColorAmount, 1.)) * max(_ColorAmount, 1.);)",
  }));
  return material;
}

// A thin brick on its side: the picture lies in its face, and the studs stand on top.
MeshPtr Frame(Color color, int studs) {
  return Model(Key("Home/Frame", color, studs), [&](MeshKit& kit) {
    kit.Box(FrameSize, Rim).Paint(color).Glow(0.25f);
    const Vec2 corner = PictureSize / 2;
    // The half turn about z makes the bottom edge out of the top one; the mirror below does the
    // same for the sides.
    kit.Capsule({-corner.x, corner.y, Front}, {corner.x, corner.y, Front}, 0.017f).Around(2, Forward).Glow(0.5f);
    kit.Capsule({corner.x, -corner.y, Front}, {corner.x, corner.y, Front}, 0.017f).Mirror().Glow(0.5f);
    const float pitch = PictureSize.x / studs;
    // Starting half a pitch in centres the row: 4 studs have a pitch of 0.225 and run from -0.3375
    // to 0.3375. They rise from the picture's top edge, so the Rim in their height is the part
    // hidden in the frame.
    kit.Cylinder(0.3f * pitch, Rim + 0.22f * pitch, 0.014f)
        .Scale({1, 1, 0.7f})
        .At((pitch - PictureSize.x) / 2, corner.y, 0)
        .Repeat(studs, Right * pitch)
        .Paint(color)
        .Glow(0.25f);
  });
}

MeshPtr PlayButton() {
  return Model("Home/PlayButton", [](MeshKit& kit) {
    kit.Cylinder(0.165f, 0.04f, 0.018f).Turn(-90, 0, 0).Glow(0.5f);
    kit.Ball({0.28f, 0.28f, 0.09f}).At(0, 0, -0.04f).Paint(Color::Hex(0x2fb53c), Color::Hex(0x6fe04f)).Glow(0.3f);
    kit.Extrude(Outlines::Rounded({{-0.052f, -0.088f}, {0.098f, 0}, {-0.052f, 0.088f}}, 0.018f), 0.05f, 0.01f)
        .At(0, 0, -0.075f)
        .Glow(0.7f);
  });
}

Ref<Node> AddBadge(Ref<Node> cell) {
  const MeshPtr star = Model("Home/Star", [](MeshKit& kit) {
    kit.Extrude(Outlines::Rounded(Outlines::Star(5, 0.19f, 0.1f), 0.02f), 0.04f, 0.015f).Glow(0.5f);
    kit.Extrude(Outlines::Rounded(Outlines::Star(5, 0.15f, 0.075f), 0.015f), 0.08f, 0.025f).Paint(Orange).Glow(0.3f);
  });
  const Ref<Node> badge = cell->AddChild("NewStar", ToVec3(PictureSize / 2, Front - 0.05f));
  badge->Add<NewContentBadge>()->rotatingStar = AddModel(badge, star);
  return badge;
}

void BuildCover(Ref<Node> root) {
  root->SetLayer(SceneLayers::Props);
  // The extra 0.2 of height takes in the studs and the play button, which hangs down to about
  // -0.67; the box ends at -0.695.
  root->Add<BoxCollider>()->size = FrameSize + Vec3(0.04f, 0.2f, 0.1f);
  // Bob overwrites its node's position, turn and scale on each tick, so the punch needs a node of
  // its own inside the floater.
  const Ref<Node> floater = root->AddChild("Floater"), body = floater->AddChild("Body");
  floater->Add<Bob>([](Bob& bob) { bob.height = 0.012f, bob.degrees = 0.6f, bob.period = 4.5f; });
  PlayOnTap(AddTapInput(root), {AddPunch(body, {0, 0, 4})}, "sfx_pop");

  const auto cell = root->Add<MainMenuCoverFlowCell>();
  cell->iconFrameVesko = AddModel(body, Frame(Yellow, 4));
  cell->iconFrameSystem = AddModel(body, Frame(Blue, 8));
  cell->spriteRenderer = body->AddChild("Picture", {0, 0, Front - 0.004f})->Add<SpriteRenderer>();
  cell->spriteRenderer->size = PictureSize;
  cell->spriteRenderer->material = PictureMaterial();
  cell->playButton = body->AddChild("PlayButton", {0, -PictureSize.y / 2 + 0.02f, Front - 0.02f});
  // This Bob sits on the model, whose scale of 0.92 it takes as its rest: the button swells
  // between about 0.88 and 0.96.
  AddModel(cell->playButton, PlayButton(), {}, 0, 0.92f)->Add<Bob>([](Bob& bob) {
    bob.swell = 0.04f, bob.period = 1.4f;
  });
  cell->newStar = AddBadge(body);
}

}  // namespace

Template<AbstractCoverFlowCell> CoverTemplate() {
  static const Template<AbstractCoverFlowCell> cover("Cover", BuildCover);
  return cover;
}

}  // namespace Content::Home
