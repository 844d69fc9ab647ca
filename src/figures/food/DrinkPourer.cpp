/*
 * Lets a dragged jug or sauce bottle hover beside a target and pour into it. The start of a drag
 * offers the targets' pegs to the pourer hole; each late update then looks at what the hole is
 * attached to, places the pourer on the finger's side and keeps the stream in step. Without a
 * target, pouring stops. The release detaches the pourer and sets it upright.
 */
#include "figures/food/DrinkPourer.h"

#include "engine/render/Camera.h"
#include "figures/food/DrinkItem.h"
#include "figures/food/FoodItem.h"
#include "foundation/extensions/CameraExtensions.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Tokkels::Accessories {
namespace {

constexpr float AimUnit = 0.1f;  // of the screen's smaller side
constexpr float JugHeight = 0.5f, JugTipDegrees = 45;
constexpr float JugNear = 0.4f, JugFar = 0.8f;  // from the cup, with the finger on it and one unit of aim away
constexpr float BottleHeight = 0.2f, BottleFar = 0.5f;

}  // namespace

void DrinkPourer::OnCreate() {
  brickConnectivity = Get<BrickConnectivity>();
  touchInput = Get<TouchInput>();
  touchInput->onDragEnd.Add(this, &DrinkPourer::HandleDragEnd);
}

// Later than the draggable, which has then moved and snapped.
void DrinkPourer::OnStart() {
  touchInput->onDragBegin.Add(this, &DrinkPourer::HandleDragBegin);
  touchInput->onDragLateUpdate.Add(this, &DrinkPourer::HandleDragLateUpdate);
}

void DrinkPourer::StartPouringTo(Ref<Node> target) {
  // The sound event marks the change from not pouring to pouring, so a mere change of target does
  // not raise it again.
  if (!isPouring) onPourAudioBegin.Invoke();
  isPouring = true;
  liquidStream->PourTo(target);
}

void DrinkPourer::StopPouring() {
  if (isPouring) onPourAudioEnd.Invoke();
  isPouring = false;
  liquidStream->Stop();
}

void DrinkPourer::Offer(const std::vector<Ref<Peg>>& pegs) {
  if (!brickConnectivity || !pourerHole) return;
  // Clearing first drops pegs offered in an earlier drag whose owners may be gone by now.
  pourerHole->ClearPotentialLogicalPegs();
  for (Ref<Peg> peg : pegs) {
    if (peg) pourerHole->AddPotentialLogicalPeg(peg);
  }
}

DrinkPourer::Aim DrinkPourer::AimAt(Vec3 target, PointerEvent pointer) const {
  const Ref<Camera> camera = touchInput->InputCamera();
  // Points from the finger to the target, in screen coordinates.
  const Vec2 offset = XY(CameraExtensions::WorldPositionToScreenPoint(camera, target)) - pointer->position;
  // Screen up corresponds to the camera's levelled forward direction. With the finger straight
  // below the target the turn is 0, and the pourer stands on the camera's side of it.
  const Quat turn = AngleAxis(-SignedAngle(Vec2{0, 1}, offset), Up);
  const Vec2 screen = Screen::Size();
  // If the smaller side is 1000 and the finger is 200 away, the distance is 200 / (0.1 * 1000) =
  // 2.
  return {Normalized(turn * WithY(camera->GetNode()->Forward(), 0)),
          Magnitude(offset) / (AimUnit * std::min(screen.x, screen.y))};
}

void DrinkPourer::HandleDragBegin(PointerEvent) {
  std::vector<Ref<Peg>> pegs;
  DrinkItem::ForAllDrinkItems([&](Ref<DrinkItem> cup) { pegs.push_back(cup->drinkPourerPeg); });
  Offer(pegs);
}

void DrinkPourer::HandleDragLateUpdate(PointerEvent pointer) {
  const auto cup = Target<DrinkItem>();
  if (!cup) {
    if (isPouring) StopPouring();
    prevTargetConnector = nullptr;
    return;
  }
  const Ref<Peg> peg = pourerHole->attachedPeg;
  const Aim aim = AimAt(cup->Position(), pointer);
  // An aim distance of 0.5 gives a reach of 0.6, before the multiplier.
  const float reach = Utils::RemapValue(aim.distance, 0, 1, JugNear, JugFar) * pouringDistanceMultiplier;
  // Replaces the pose that the drag and the snap have set: above the peg, back towards the finger,
  // and tipped towards the cup.
  GetNode()->SetPositionAndRotation(peg->Position() + Up * JugHeight - aim.direction * reach,
                                    LookRotation(aim.direction) * AngleAxis(JugTipDegrees, Right));
  // The stream is directed only when pouring starts or the peg changes, not on every update.
  if (!isPouring || peg != prevTargetConnector) StartPouringTo(peg->GetNode());
  prevTargetConnector = peg;
}

void DrinkPourer::HandleDragEnd(PointerEvent) {
  if (!touchInput->isDraggable) return;
  if (pourerHole && pourerHole->attachedPeg) {
    // The attachment to the cup serves only while dragging, so it ends with the release, and the
    // tipped rotation is undone with it.
    brickConnectivity->Disconnect(false);
    const auto settings = Get<DragSettings>();
    GetNode()->SetRotation(settings ? settings->DragRotation() : Identity);
  }
  StopPouring();
}

void SaucePourer::HandleDragBegin(PointerEvent) {
  std::vector<Ref<Peg>> pegs;
  FoodItem::ForAllFoodItems([&](Ref<FoodItem> food) { pegs.push_back(food->saucePourerPeg); });
  Offer(pegs);
}

void SaucePourer::HandleDragLateUpdate(PointerEvent pointer) {
  const auto food = Target<FoodItem>();
  if (!food) {
    if (std::exchange(isPouring, false)) liquidStream->Stop();
    return;
  }
  const Aim aim = AimAt(food->Position(), pointer);
  // The distance is used without an offset: at 0 the bottle is right above the food, at 2 it is 1
  // away from that.
  GetNode()->SetPositionAndRotation(food->Position() + Up * BottleHeight - aim.direction * aim.distance * BottleFar,
                                    LookRotation(aim.direction));
  if (!std::exchange(isPouring, true)) liquidStream->PourTo(pourerHole->attachedPeg->GetNode());
}

}  // namespace KanvoVesko::Tokkels::Accessories
