/*
 * Builds a garden scene with three bears and a grid of buttons that drive their animators.
 * BuildSample fills the list of bears that Remote inherits from BearRemote, and the buttons wired
 * in AddButtons call methods that work through that list. Remote keeps no on or off state of its
 * own: its toggles read the present state from the animator or the tool's node and set the
 * opposite.
 */
#include "content/figures/BearRemote.h"
#include "content/house/HouseBearAnimations.h"
#include "content/kit/MeshKit.h"
#include "content/samples/Garden.h"
#include "content/ui/UiKit.h"
#include "engine/animation/Animator.h"
#include "engine/ui/controls/UiButton.h"
#include "figures/AnimationId.h"

namespace Content::HouseBears {
namespace {

using namespace Tokkels;

// What the buttons do to every bear on the lawn.
class Remote final : public BearRemote {
 public:
  // Each bear is flipped from its own present value, so bears that differ before a press still
  // differ after it. The flag has to be spelled as the animator knows it, capitals included:
  // IsFrozen, but isBrushing.
  void Toggle(std::string flag) {
    for (const Ref<Tokkel>& bear : bears) {
      const Ref<Animator> animator = bear->AnimationDriver();
      const bool on = !animator->GetBool(flag);
      animator->SetBool(flag, on);
      // The flag only picks the statue pose; FrozenTime has to change with it to halt what the
      // bear is in the middle of. Left at 0 after the release, it would keep those motions
      // standing still.
      if (flag == "IsFrozen") animator->SetFloat("FrozenTime", on ? 0 : 1);
    }
  }
  // A stick in the right paw, pointing the way that a held tool's nozzle or spout does, with a handle below the grip.
  void ToggleTool() {
    for (const Ref<Tokkel>& bear : bears) {
      const Ref<Node> paw = bear->handParent_Right;
      // The first press builds the tool, and later ones find it by the name set below and just
      // hide or show it. Without that name, each press would add another stick to the paw.
      if (const Ref<Node> tool = paw->Find("Tool")) {
        tool->SetActive(!tool->IsActiveSelf());
        continue;
      }
      AddModel(paw, Model("HouseBearsTool",
                          [](MeshKit& kit) {
                            kit.Capsule({0, -0.12f, 0}, {0, 0.05f, 0}, 0.035f).Paint(Palette::Slate);
                            kit.Capsule({0, 0.05f, 0}, {0, 0.05f, 0.36f}, 0.03f).Paint(Palette::Orange);
                            kit.Ball(0.09f).At(0, 0.05f, 0.4f).Paint(Palette::Red);
                          }))
          ->SetName("Tool");
    }
  }
  void ToggleDizzy() {
    for (const Ref<Tokkel>& bear : bears) {
      const Ref<Animator> animator = bear->AnimationDriver();
      const int layer = animator->LayerIndex("Dizzy");
      // Any weight above 0 counts as on and drops to 0; from 0 the layer comes in at half
      // strength, 0.5.
      animator->SetLayerWeight(layer, animator->LayerWeight(layer) > 0 ? 0 : 0.5f);
    }
  }
};

void AddButtons(Ref<Node> stage, Ref<Remote> remote) {
  using namespace Ui;
  constexpr Vec2 Cell{205, 76};
  const auto screen = SafeArea(Canvas(stage, "Buttons", 10));
  // Two rows on a wide screen, three on a narrow one.
  const auto grid = Grid(screen, "Grid", Cell, Gap / 3, Insets::All(Gap / 3));
  // The height is fixed at three rows of cells, 3 * 76 = 228, plus Gap. The sixteen buttons fill
  // three rows only if at least six columns fit the width.
  grid.Dock(Anchor::Bottom, 3 * Cell.y + 3 * Gap / 3);
  // Each is named after its parameter.
  for (const auto& [flag, words] : {std::pair{"IsFrozen", "Freeze"},
                                    {"isBrushing", "Brush"},
                                    {"isWashing", "Hose"},
                                    {"isWatering", "Water"},
                                    {"isFalling", "Falling"},
                                    {"isDragHanging", "Hang"}}) {
    TextButton(grid, flag, words)->onClick.Wire(remote, &Remote::Toggle, std::string(flag));
  }
  TextButton(grid, "Dizzy", "Dizzy")->onClick.Wire(remote, &Remote::ToggleDizzy);
  TextButton(grid, "Tool", "Tool")->onClick.Wire(remote, &Remote::ToggleTool);
  for (const auto& [trigger, words] : {std::pair{"SmallPuddleJump", "Small jump"},
                                       {"BigPuddleJump", "Big jump"},
                                       {"Fall", "Fall"},
                                       {"Land", "Land"},
                                       {"FreakOut", "Fright"},
                                       {"Cheer", "Cheer"},
                                       {"Laugh", "Laugh"}}) {
    TextButton(grid, trigger, words)->onClick.Wire(remote, &Remote::Trigger, std::string(trigger));
  }
  TextButton(grid, "Turn", "Turn")->onClick.Wire(remote, &Remote::Turn);
}

void BuildSample(Ref<Node> stage) {
  Samples::Garden garden(stage, {4.4f, 3}, Palette::Yellow);
  const auto remote = stage->Add<Remote>();
  for (const auto& [bear, x] : {std::pair{Bear::Zorbin, -2.4f}, {Bear::Koshel, 0.f}, {Bear::Tuvva, 2.4f}}) {
    const Ref<Tokkel> figure = garden.AddBear(bear, {x, 0, 0.6f});
    // Adds the parameters that buttons such as Freeze and Small jump address by name, so a bear
    // put on the list without this call would lack them.
    AddHouseAnimations(figure->AnimationDriver(), bear);
    remote->bears.push_back(figure);
  }
  AddButtons(stage, remote);
}

}  // namespace

void Register() { Scenes::Register({SampleScene, BuildSample}); }

}  // namespace Content::HouseBears
