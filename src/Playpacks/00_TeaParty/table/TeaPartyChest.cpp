/*
 * Keeps a lid state and a stack of stored props in step with touches and brick connections.
 * Touches, drags and drops only set isOpen, and OnTick turns a change of it into one event, which
 * brings sound and shows or hides the contents. A prop released on aimPeg is moved over to
 * inChestPeg and becomes the newest in the list, while one that is disconnected leaves the list,
 * and both shut the lid. The order of the list decides which props are visible and on which side
 * they hang. The hop animation for tapped props is separate and shares no state with the chest.
 */
#include "Playpacks/00_TeaParty/table/TeaPartyChest.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "figures/Tokkel.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {
namespace {

using namespace TeaParty_AudioID;

const AnimatorId isOpenHash{"isOpen"};
constexpr int PropsShown = 2;
constexpr float PropOffset = 0.4f;
constexpr float LidSeconds = 0.3f;
constexpr float HopPhaseSeconds = 0.1f;

bool IsBeingDragged(Ref<BrickConnectivity> brick) {
  const Ref<TouchInput> input = brick ? brick->Get<TouchInput>() : nullptr;
  return input && input->IsDragging();
}

}  // namespace

void TeaPartyChest::OnCreate() { animator = Get<Animator>(); }

void TeaPartyChest::OnStart() {
  InitializeChestPropBricks();
  Get<TouchInput>()->onTouchBegin.Add(this, &TeaPartyChest::HandleTouchBegin);
  const auto brick = Get<BrickConnectivity>();
  brick->onOtherBrickConnected.Add(this, &TeaPartyChest::HandleOtherBrickConnected);
  brick->onOtherConnectedAndDragReleased.Add(this, &TeaPartyChest::HandleOtherBrickConnected);
  brick->onOtherBrickDisconnected.Add(this, &TeaPartyChest::HandleOtherBrickDisconnected);
  for (Ref<BrickConnectivity> prop : propsInChest) HangInside(prop);
  ArrangeProps();
  // Both lid flags start out false, so OnTick sees no change and no close event would hide the
  // contents.
  inChestPeg->GetNode()->SetActive(false);
  onChestOpen.Add(this, &TeaPartyChest::HandleOpen);
  onChestClose.Add(this, &TeaPartyChest::HandleClose);
}

void TeaPartyChest::InitializeChestPropBricks() {
  for (const ContainterProp& prop : containerProps) {
    if (prop.hole) prop.hole->AddPotentialLogicalPeg(aimPeg);
  }
}

void TeaPartyChest::OnTick() {
  // A prop held over the opening keeps the lid up, even against a call to Close.
  if (IsBeingDragged(aimPeg->AttachedBrick())) isOpen = true;
  animator->SetBool(isOpenHash, isOpen);
  // Stores the new state and compares the old one. Two touches between two ticks cancel out and
  // raise no event.
  if (std::exchange(prevIsOpenState, isOpen) == isOpen) return;
  // Raised before the event, so that HandleClose captures the number of this very closing.
  ++openCloseStateID;
  if (!isOpen) wasOpenWithTap = false;
  (isOpen ? onChestOpen : onChestClose).Invoke(this);
}

void TeaPartyChest::HandleOpen() {
  inChestPeg->GetNode()->SetActive(true);
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::tp_chest_open, GetNode());
}

void TeaPartyChest::HandleClose() {
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::tp_chest_close, GetNode());
  // The contents stay visible while the lid falls. If closing made the number 2 and the chest
  // opens again 0.1 seconds later, the number is 3 and the peg is not hidden.
  const auto hideInside = [this, id = openCloseStateID] {
    if (id == openCloseStateID) inChestPeg->GetNode()->SetActive(false);
  };
  StartRoutine(Utils::DoAfter(LidSeconds, {this, hideInside}));
}

void TeaPartyChest::Shake() {
  animator->SetTrigger("Shake");
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::tp_gabbletron_chest_rattle, GetNode());
}

void TeaPartyChest::HandleOtherBrickConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> prop) {
  // A prop still in the hand is only hovering. The same handler runs again on release, through
  // onOtherConnectedAndDragReleased.
  if (IsBeingDragged(prop)) return;
  Log::Info("Chest - HandleOtherBrickConnected");
  if (aimPeg->AttachedBrick() == prop) DropPropToChest(prop);
}

void TeaPartyChest::HandleOtherBrickDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> prop) {
  if (!RemoveFirst(propsInChest, prop)) return;
  // A figure that was sent for it may find it buried by the time it gets here.
  if (prop) prop->GetNode()->SetActive(true);
  ArrangeProps();
  isOpen = false;
}

void TeaPartyChest::DropPropToChest(Ref<BrickConnectivity> prop) {
  if (!HoleOf(prop)) return;
  // One that is lifted and let go again over the opening may never have counted as taken out.
  RemoveFirst(propsInChest, prop);
  // Dropping A into A, B, C gives B, C, A, so the latest prop is among those shown.
  propsInChest.push_back(prop);
  HangInside(prop);
  ArrangeProps();
  isOpen = false;
}

Ref<Hole> TeaPartyChest::HoleOf(Ref<BrickConnectivity> prop) const {
  // Gives null both for a brick that is not listed and for one listed without a hole, and
  // DropPropToChest ignores either.
  const auto entry = std::ranges::find(containerProps, prop, &ContainterProp::brick);
  return entry == containerProps.end() ? nullptr : entry->hole;
}

// A prop lifted out from under what stood on it leaves that behind, which must then stand on nothing: else the prop,
// taken out again, would drag it along from wherever it was left.
void TeaPartyChest::HangInside(Ref<BrickConnectivity> prop) {
  prop->Disconnect(false);
  prop->Connect(inChestPeg, HoleOf(prop), false);
  prop->GetNode()->SetParent(inChestPeg->GetNode());
  for (Ref<BrickConnectivity> upper : prop->DirectlyAttachedBricksToPegs()) {
    if (upper && !upper->GetNode()->IsWithin(prop->GetNode())) upper->Disconnect(false);
  }
}

bool TeaPartyChest::IsOnTop(Ref<BrickConnectivity> prop) const {
  const int index = IndexOf(propsInChest, prop);
  // With 5 stored, indices 3 and 4 pass. With one stored the limit is -1, which the -1 of a
  // missing prop would pass too, hence the first check.
  return index >= 0 && index >= CountOf(propsInChest) - PropsShown;
}

void TeaPartyChest::ArrangeProps() {
  // Lost props go first, since they would take up places among the newest two.
  std::erase_if(propsInChest, [](Ref<BrickConnectivity> prop) { return !prop; });
  float side = -1;
  for (Ref<BrickConnectivity> prop : Snapshot(propsInChest)) {
    prop->GetNode()->SetActive(IsOnTop(prop));
    prop->GetNode()->SetPosition(inChestPeg->Position() + GetNode()->Right() * side * PropOffset);
    // Sides alternate along the list, so the two visible neighbours always hang on opposite sides.
    side = -side;
  }
}

void TeaPartyPropAnimations::OnStart() {
  if (const auto input = Get<TouchInput>()) input->onTap.Add(this, &TeaPartyPropAnimations::TapAnimation);
}

void TeaPartyPropAnimations::TapAnimation() {
  // A second hop at the same time would add its height to the first.
  if (!tapAnimInProgress && !GetInParent<Tokkel>()) StartRoutine(HopRoutine());
}

// Only differences are applied, so that whatever else moves the prop meanwhile keeps its effect.
Routine TeaPartyPropAnimations::HopRoutine() {
  tapAnimInProgress = true;
  float previous = 0;
  for (const bool isRising : {true, false}) {
    for (float t = 0; t < 1;) {
      // Clamping makes each phase end at exactly 1. The height therefore returns to 0, and the
      // steps add up to no movement at all.
      t = Clamp01(t + Time::Delta() / HopPhaseSeconds);
      const float height = isRising ? Easing::Quadratic::Out(t) : 1 - Easing::Quadratic::In(t);
      // With frames of 0.02 seconds t is first 0.2 and the eased height 0.36, a step of 0.09 units
      // at a multiplier of 0.25.
      GetNode()->Translate(Up * tapAnimMultiplier * (height - std::exchange(previous, height)));
      co_await NextFrame();
    }
  }
  tapAnimInProgress = false;
}

}  // namespace KanvoVesko::TeaParty
