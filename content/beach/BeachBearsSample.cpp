/*
 * Builds a sand garden with three bears and a grid of buttons that drive all of them at once.
 * BuildSample puts one Remote on the stage and fills its list of bears; AddButtons wires every
 * click to that same Remote. Posture buttons flip bool parameters on the bears' animators, Lean
 * steps a float, and the rest go to Trigger and Turn. Register enters the scene under SampleScene.
 */
#include "content/beach/BeachBearAnimations.h"
#include "content/beach/BeachFigures.h"
#include "content/figures/BearRemote.h"
#include "content/samples/Garden.h"
#include "content/ui/UiKit.h"
#include "engine/animation/Animator.h"
#include "engine/ui/controls/UiButton.h"
#include "figures/AnimationId.h"

namespace Content::BeachBears {
namespace {

using namespace Tokkels;

// What the buttons do to every bear on the sand.
class Remote final : public BearRemote {
 public:
  // Only one of the beach's postures at a time.
  void Toggle(std::string flag) {
    for (const Ref<Tokkel>& bear : bears) {
      const Ref<Animator> animator = bear->AnimationDriver();
      // Read before the loop below clears the flags: read afterwards it would be true on every
      // press, and a second press could not end the posture.
      const bool on = !animator->GetBool(flag);
      for (AnimatorId posture :
           {AnimationId::IsSurfing, AnimationId::IsDancing, AnimationId::IsFloating, AnimationId::IsDigging})
        animator->SetBool(posture, false);
      animator->SetBool(flag, on);
      // Any other posture, or a second press of Surf, hides the jacket again.
      bear->GetNode()->FindDescendant(Beach::LifeJacket)->SetActive(on && flag == AnimationId::IsSurfing.Name());
    }
  }
  // From the middle to the right, to the left and back.
  void Lean() {
    // Only 0, 1 and -1 are ever stored, so comparing floats exactly is sound. The value is sent
    // whatever the posture, and the Surf blend reads it.
    lean = lean == 0 ? 1 : lean == 1 ? -1 : 0;
    for (const Ref<Tokkel>& bear : bears) bear->AnimationDriver()->SetFloat(AnimationId::SurfingLean, lean);
  }

 private:
  float lean = 0;
};

void AddButtons(Ref<Node> stage, Ref<Remote> remote) {
  using namespace Ui;
  constexpr Vec2 Cell{205, 76};
  const auto screen = SafeArea(Canvas(stage, "Buttons", 10));
  const auto grid = Grid(screen, "Grid", Cell, Gap / 3, Insets::All(Gap / 3));
  // Room for two rows: 2 * 76 = 152 for the cells, plus two thirds of Gap.
  grid.Dock(Anchor::Bottom, 2 * Cell.y + 2 * Gap / 3);
  // Each is named after its parameter.
  for (const auto& [flag, words] : {std::pair{AnimationId::IsSurfing, "Surf"},
                                    {AnimationId::IsDancing, "Dance"},
                                    {AnimationId::IsFloating, "Float"},
                                    {AnimationId::IsDigging, "Dig"}}) {
    TextButton(grid, flag.Name(), words)->onClick.Wire(remote, &Remote::Toggle, flag.Name());
  }
  TextButton(grid, AnimationId::SurfingLean.Name(), "Lean")->onClick.Wire(remote, &Remote::Lean);
  for (const auto& [trigger, words] : {std::pair{AnimationId::FreakJump, "Fright jump"},
                                       {AnimationId::JumpInstantly, "Jump"},
                                       {AnimationId::Cheer, "Cheer"}}) {
    TextButton(grid, trigger.Name(), words)->onClick.Wire(remote, &Remote::Trigger, trigger.Name());
  }
  TextButton(grid, "Turn", "Turn")->onClick.Wire(remote, &Remote::Turn);
}

void BuildSample(Ref<Node> stage) {
  Samples::Garden garden(stage, {4.4f, 3}, Palette::Sand);
  const auto remote = stage->Add<Remote>();
  for (const auto& [bear, x] : {std::pair{Bear::Zorbin, -2.4f}, {Bear::Ramsa, 0.f}, {Bear::Tuvva, 2.4f}}) {
    const Ref<Tokkel> figure = Beach::AddBeachFigure(stage, bear, {x, 0, 0.6f});
    figure->GetBrickConnectivity()->environmentColliders = {garden.Ground()};
    remote->bears.push_back(figure);
  }
  AddButtons(stage, remote);
}

}  // namespace

void Register() { Scenes::Register({SampleScene, BuildSample}); }

}  // namespace Content::BeachBears
