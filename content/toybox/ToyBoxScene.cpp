/*
 * Builds the toy box's stage: camera and scenery, a floor, a house seated on a base plate, one
 * loose brick, and a dispenser that hands out more. The floor's collider is made before the bricks
 * because it is given to each brick of the model, to the loose one and later to each one handed
 * out. From then on Table reacts to the panel's events, making a brick when an item is dragged out
 * and destroying the ones it made when the hoover is used.
 */
#include "content/toybox/ToyBoxScene.h"

#include "bricks/behaviours/LooseBrickSwitches.h"
#include "content/SceneLayers.h"
#include "content/scenery/Outdoors.h"
#include "content/toybox/BrickModel.h"
#include "content/toybox/DispenserPanel.h"
#include "content/toybox/ViewWalls.h"
#include "content/ui/UiKit.h"
#include "engine/physics/Collider.h"

namespace Content::ToyBoxScene {
namespace {

using namespace Palette;
using enum BrickShape;
using Wenmoor::UI::IDragOutElement;

// HandOut takes whatever is dragged out of the panel to be one of these, so the panel must hold no
// other type of item.
class TrayItem final : public Wenmoor::UI::AbstractDragOutElement<BaseDraggableBrick> {
 public:
  Template<BaseDraggableBrick> template_;

  Template<BaseDraggableBrick> GetTemplate() override { return template_; }
};

// The least that a dispenser's owner does.
class Table final : public Component {
 public:
  DispenserPanel panel;
  Ref<Collider> floor;

 protected:
  // AddDispenser sets `panel` and `floor` after adding the component, so they are first read here
  // and not in OnCreate.
  void OnStart() override {
    panel.dragOut->onElementDragOut.Add(this, &Table::HandOut);
    panel.dispenser->onHoover.Add(this, &Table::Clear);
    panel.dispenser->ShowUI({panel.dispenser, &BYO::UI::BYODispenser::Toggle});
  }

 private:
  void HandOut(Ref<IDragOutElement> item, PointerEvent finger) {
    constexpr Vec3 DropPoint{3.2f, 3, -1};
    const auto brick = item.As<TrayItem>()->GetTemplate().Instantiate(DropPoint);
    // Set before the brick is carried or falls, so that it knows the floor from the start.
    brick->GetBrickConnectivity()->environmentColliders = {floor};
    // With a finger still down the new brick takes over its touch and is carried on. Without one
    // nothing would hold it, so it gets a physics body at the drop point.
    if (finger) {
      brick->GetTouchInput()->TransferTouch(finger, {});
    } else {
      brick->Get<DraggableBrickGravity>()->AddPhysicsBody();
    }
    handedOut.push_back(brick->GetBrickConnectivity());
    panel.dispenser->SetHooverEnabled(true);
  }

  // Removes only what was handed out; the house and the loose brick stay.
  void Clear() {
    for (Ref<BrickConnectivity> brick : handedOut) {
      // Bricks seated on this one may not be on the list, such as the loose brick, so they are let
      // go before what carries them is destroyed.
      for (Ref<BrickConnectivity> upper : brick->DirectlyAttachedBricksToPegs()) upper->Disconnect();
      Destroy(brick->GetNode());
    }
    handedOut.clear();
  }

  BrickList handedOut;
};

// The numbers after each kind are its first column, its layer and its first row. The walls fill
// columns 1 to 6, and the two slopes fill 0 to 7, so the eaves stand out by one column on either
// side. Each brick is listed after those it rests on.
BrickModel House() {
  const BrickKind window{{2, 2}, White, Block, "decals/window"};
  return {{{{2, 2}, Red}, 1, 0, 3},
          {{{2, 2}, Sky.WithAlpha(0.55f)}, 3, 0, 3},
          {{{2, 2}, Red}, 5, 0, 3},
          {window, 1, 1, 3},
          {{{2, 2}, Yellow, Block, "decals/flower"}, 3, 1, 3},
          {window, 5, 1, 3},
          {{{4, 2}, Blue, SlopeLeft}, 0, 2, 3},
          {{{4, 2}, Blue, SlopeRight}, 4, 2, 3},
          {{{4, 2}, Blue, Roof}, 2, 3, 3},
          {{{2, 2}, Orange, Round}, 11, 0, 3},
          {{{2, 2}, Yellow, Round}, 11, 1, 3},
          {{{2, 2}, Orange, Round}, 11, 2, 3},
          {{{2, 2, 2 * LayerHeight}, Violet, Cone}, 11, 3, 3},
          {{{3, 2, PlateHeight}, Yellow}, 8, 0, 0},
          {{{2, 2}, Pink, Dome}, 12, 0, 0}};
}

void AddDispenser(Ref<Node> stage, Ref<Collider> floor) {
  const auto canvas = Ui::Canvas(stage, "Canvas");
  const auto sign = Ui::Panel(canvas, "Sign").Pin(Anchor::BottomRight, {-Ui::Margin, Ui::Margin}, Vec2(260));
  // Drawn from the same model that Build seats, so the sign follows any change to the house.
  Ui::Picture(sign, "Model")->sprite = PictureOf(House());

  const DispenserPanel panel = AddDispenserPanel(canvas);
  const BrickKind kinds[] = {{{2, 2}, Red},
                             {{4, 2}, Yellow},
                             {{3, 2}, Blue, SlopeLeft},
                             {{3, 2}, Green, SlopeRight},
                             {{2, 2}, Orange, Round},
                             {{2, 2}, Violet, Block, "decals/eye"},
                             {{4, 2}, Red, Roof},
                             {{4, 2, PlateHeight}, Teal},
                             {{2, 2}, Pink, Dome},
                             {{1, 1}, Lime}};
  for (const BrickKind& kind : kinds) panel.AddItem<TrayItem>(BrickTemplate(kind));
  const auto table = stage->Add<Table>();
  table->panel = panel;
  table->floor = floor;
}

void Build(Ref<Node> stage) {
  const Ref<Camera> camera = Outdoors::AddCamera(stage, {0, 4.2f, -8.4f}, {0, 1.5f, 0});
  AddViewWalls(stage, camera, 5.2f);
  AddViewLid(camera);
  Outdoors::AddCountryside(stage);
  Outdoors::AddFence(stage, {-22, 0, 6.6f}, {22, 0, 6.6f});
  Outdoors::AddMeadowFlowers(stage, {-9, 2, 18, 4}, 40);

  // Thick, so that bricks which hang below a carried one are pushed back up when it is let go. No brick may be seated
  // inside it: one that hung below a carried brick was seated beside the plate, under the lawn.
  const Ref<Node> floorNode = stage->AddChild("Floor", Down * 40);
  floorNode->SetLayer(SceneLayers::Floor);
  const auto floor = floorNode->Add<BoxCollider>();
  // Centred 40 below the ground and 80 high, the box has its top at -40 + 80 / 2 = 0. A new size
  // needs the node moved to match.
  floor->size = One * 80;

  // The plate's 14 columns are just enough: the dome starts at column 12 and is 2 wide, so it ends
  // on the last, column 13.
  BrickList bricks = AddSeatedModel(AddBasePlate(stage, 14, 6, Hedge), House());
  const auto loose = AddToyBrick(stage, {{4, 2}, Orange}, {-1.6f, 0, -1.9f});
  loose->GetNode()->SetName("Loose");
  bricks.push_back(loose->GetBrickConnectivity());
  for (Ref<BrickConnectivity> brick : bricks) brick->environmentColliders = {floor};
  AddDispenser(stage, floor);
}

}  // namespace

void Register() { Scenes::Register({.address = Address, .build = Build}); }

}  // namespace Content::ToyBoxScene
