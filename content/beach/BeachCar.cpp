#include "Playpacks/BeachDay/FreePlay/BeachDayFamilyCar.h"
#include "activity/props/TappableWindowOrDoor.h"
#include "content/SceneLayers.h"
#include "content/beach/BeachDay.h"
#include "content/scenery/Vehicles.h"
#include "content/toybox/BrickRig.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "figures/seats/TokkelSnapTarget.h"

namespace Content::Beach {
namespace {

using namespace KanvoVesko::BeachDay;

constexpr float RoofOpenDegrees = -70;
// Low enough to pass under the seats, so that those sitting in the car are never sent off.
constexpr Vec3 KeepAwaySize{2.7f, 0.7f, 5.7f};
constexpr Vec3 ObstacleSize{2.5f, 1.6f, 5.3f};

// A lit lamp over each of the model's headlights, shown while they flash.
MeshPtr LitHeadlight() {
  return Model("Beach/LitHeadlight", [](MeshKit& kit) {
    kit.Ball({0.5f, 0.5f, 0.22f}).Paint(Palette::Ivory).Glow(1);
    kit.Ball({0.8f, 0.8f, 0.08f}).At(0, 0, 0.06f).Paint(Palette::Butter).Glow(1);
  });
}

void AddTouchPart(Ref<Node> part, Vec3 size, Vec3 center = {}) {
  part->SetLayer(SceneLayers::Props);
  const auto box = part->Add<BoxCollider>();
  box->size = size;
  box->center = center;
}

}  // namespace

void AddBeachCar(BeachScene& day) {
  const Ref<Node> spot = day.freePlay->Find("CarPark/CarSpot");
  const FamilyCarParts parts = AddFamilyCar(day.freePlay, spot->Position(), spot->EulerAngles().y);
  const Ref<Node> root = parts.root;
  root->SetLayer(Layers::IgnoreRaycast);

  AddTouchPart(parts.roof, FamilyCarBoxes::Roof, FamilyCarBoxes::RoofCentre);
  AddTouchPart(parts.frontEnd, FamilyCarBoxes::FrontEnd);
  AddTouchPart(parts.mainBody, FamilyCarBoxes::MainBody);
  AddTouchPart(parts.rearEnd, FamilyCarBoxes::RearEnd);

  root->Add<TouchInput>();
  root->Add<DragSettings>();
  // The volume that sends walkers off is on the car's own node, which hears of it.
  const auto keepAway = root->Add<BoxCollider>();
  keepAway->isTrigger = true;
  keepAway->size = KeepAwaySize;
  keepAway->center = Up * KeepAwaySize.y / 2;
  const auto obstacle = root->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = ObstacleSize;
  obstacle->center = Up * ObstacleSize.y / 2;
  obstacle->SetCarvesOnlyWhenStill(true);

  // The roof swings about its back edge; only the car's tap opens and closes it.
  const auto hinge = parts.body->AddChild("RoofHinge");
  hinge->Add<TouchInput>();
  const auto roof = hinge->Add<KanvoVesko::Effects::TappableWindowOrDoor>();
  roof->swingingTransform = parts.roof;
  roof->openRotation = {RoofOpenDegrees, 0, 0};
  roof->autoToggleOnTap = false;
  roof->doAutoClose = false;

  const auto seats = parts.body->AddChild("Seats");
  const auto brick = seats->Add<BrickConnectivity>();
  brick->isGroundBrick = true;
  std::vector<Ref<Peg>> pegs;
  for (const Ref<Node>& seat : {parts.frontSeat, parts.rearSeat}) {
    const Ref<Peg> peg = AddPeg(brick, seat->LocalPosition(), ConnectionType::Logical);
    peg->GetNode()->Add<TokkelSnapTarget>()->tokkelSnapPeg = peg;
    pegs.push_back(peg);
  }
  pegs.front()->GetNode()->Add<BeachDayDriverSeatPeg>();

  std::vector<Ref<Node>> lights;
  for (const float x : {-0.6f, 0.6f}) {
    const Ref<Node> light = AddModel(parts.body, LitHeadlight(), {x, 1.12f, 2.56f});
    light->SetName("HeadLight");
    light->Get<MeshRenderer>()->castsShadows = false;
    lights.push_back(light);
  }

  const auto car = root->Add<BeachDayFamilyCar>();
  car->roof = roof;
  car->brickConnectivity = brick;
  car->sitPegs = pegs;
  car->headLights = lights;
  car->body = parts.body;
}

}  // namespace Content::Beach
