/*
 * Makes a bear ready for the beach by adding to the common figure: moves through its animation
 * driver, footprints on its root and a jacket under its torso. `AddBeachFamily` does this for four
 * bears, then puts the provider on the same stage.
 */
#include "content/beach/BeachFigures.h"

#include "content/Palette.h"
#include "content/beach/BeachBearAnimations.h"
#include "content/effects/Flourishes.h"
#include "content/figures/FigureRig.h"
#include "content/kit/MeshKit.h"

namespace Content::Beach {
namespace {

constexpr Color DampSand = Color::Hex(0xc9a566), Strap = Color::Hex(0xfff4dc);

// An orange float jacket over the shirt, from the waist to under the arms, with a pale strap and a buckle in front.
MeshPtr LifeJacketModel() {
  return Model("Beach/LifeJacket", [](MeshKit& kit) {
    constexpr Vec3 Oval{1, 1, 0.9f};
    kit.Lathe({{0.45f, 0.1f}, {0.465f, 0.26f}, {0.4f, 0.46f}, {0.3f, 0.58f}}, 0.06f).Scale(Oval).Paint(Palette::Orange);
    kit.Torus(0.462f, 0.03f).Scale(Oval).At(0, 0.25f, 0).Paint(Strap);
    // The oval's front is at 0.462 * 0.9 = 0.416, so at 0.43 the buckle sits just proud of the
    // strap.
    kit.Box({0.12f, 0.09f, 0.05f}, 0.02f).At(0, 0.25f, 0.43f).Paint(Palette::Slate);
  });
}

}  // namespace

Ref<BeachDay::BeachDayTokkel> AddBeachFigure(Ref<Node> parent, Bear bear, Vec3 position, float yaw) {
  const auto figure = AddFigure<BeachDay::BeachDayTokkel>(parent, bear, position, yaw);
  const Ref<Node> root = figure->GetNode();
  AddBeachAnimations(figure->AnimationDriver(), bear);
  AddFootprints(root, DampSand);
  // Under the torso, so that the jacket follows the body's moves.
  const Ref<Node> jacket = AddModel(root->FindDescendant("Torso"), LifeJacketModel());
  jacket->SetName(LifeJacket);
  jacket->SetActive(false);
  return figure;
}

Ref<Tokkels::TokkelProvider> AddBeachFamily(Ref<Node> stage, const std::array<Vec3, 4>& places) {
  // Paired with `places` by index: Ramsa, at 1, gets the second place.
  const Bear family[] = {Bear::Koshel, Bear::Ramsa, Bear::Zorbin, Bear::Tuvva};
  for (int index = 0; index < 4; ++index) AddBeachFigure(stage, family[index], places.at(index));
  return AddTokkelProvider(stage);
}

}  // namespace Content::Beach
