#include "activity/water/Hose.h"

#include "engine/core/Scene.h"
#include "foundation/extensions/TweenUtilityExtensions.h"

namespace KanvoVesko::Effects {

void Hose::OnCreate() {
  BezierHose::OnCreate();
  baseSettings = additionalSettings;
  SetDocked(true);
}

void Hose::SetDocked(bool value) {
  const int quality = additionalSettings.BezierQuality;
  additionalSettings = value ? dockedSettings : baseSettings;
  additionalSettings.BezierQuality = quality;
}

void HoseHandle::OnCreate() {
  HandAccessoryItem::OnCreate();
  using Brick = Ref<BrickConnectivity>;
  const Brick brick = GetBrickConnectivity();
  brick->onConnectedToOther.Add(this, [this](Brick, Brick other) { HandleConnectionChanged(other, true); });
  brick->onDisconnectedFromOther.Add(this, [this](Brick, Brick other) { HandleConnectionChanged(other, false); });
}

void HoseHandle::OnStart() {
  HandAccessoryItem::OnStart();
  const Ref<BrickConnectivity> brick = GetBrickConnectivity();
  brick->Connect(originBrickConnectivity->pegs.at(0), brick->holes.at(0));
}

void HoseHandle::HandleTimeout(std::optional<Vec3> direction) {
  ResetGroup();
  TweenUtilityExtensions::Wobble(group, direction);
}

void HoseHandle::Disconnect() { GetBrickConnectivity()->Disconnect(); }

void HoseHandle::HandleDragBegin(PointerEvent pointer) {
  HandAccessoryItem::HandleDragBegin(pointer);
  ResetGroup();
}

void HoseHandle::HandleConnectionChanged(Ref<BrickConnectivity> other, bool connected) {
  ResetGroup();
  if (other == originBrickConnectivity) hose->SetDocked(connected);
}

// A wobble that ran on would pull the visible part back to where the handle was.
void HoseHandle::ResetGroup() {
  Tweens::Kill(group);
  group->SetLocalPosition(Zero);
  group->SetLocalRotation(Identity);
}

void HoseStation::OnDestroy() {
  BaseDraggableBrick::OnDestroy();
  // A scene that goes takes everything in it at once.
  if (!handle || Scenes::IsUnloading() || handle->GetNode()->IsWithin(GetNode())) return;
  handle->GetTouchInput()->CancelTouch(true);
  // Whoever holds it lets go of it first, and a paw stops gripping.
  if (handle->GetBrickConnectivity()->IsAttached()) handle->Disconnect();
  Destroy(handle->GetNode());
}

}  // namespace KanvoVesko::Effects
