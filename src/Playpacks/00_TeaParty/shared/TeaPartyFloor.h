#pragma once

#include "engine/render/Resources.h"
#include "figures/FingerSteering.h"
#include "input/camera/CameraController.h"

namespace KanvoVesko::TeaParty {

// The garden's floor: a tap sends the active figure there, and a drag pans. Its node carries a MultiTouchInput.
class TeaPartyFloorNavigation : public Component {
 public:
  Ref<CameraInput::CameraController> cameraController;

  void HandleFloorDragBegin(PointerEvent pointer);
  void HandleFloorPointerTap(PointerEvent pointer) { NavigateActiveTokkelToPointer(pointer); }
  void NavigateActiveTokkelToPointer(PointerEvent pointer);

 protected:
  void OnCreate() override;
};

// Hands a drag that begins on this node's TouchInput to another node.
class TeaPartyDragTransfer : public Component {
 public:
  Ref<Node> targetGO;

  Ref<Node> TargetSceneObject() const { return targetGO; }
  void SetTargetSceneObject(Ref<Node> value) { targetGO = value; }

 protected:
  void OnStart() override;

 private:
  void HandleDragBegin(PointerEvent pointer);
};

// A ring on the floor under the steered figure, which points at the finger while there is one. Its node carries a
// SpriteRenderer, lying flat.
class TeaPartyActiveCharacterCircle : public Component {
 public:
  float floorLevel = 0;
  Ref<TouchInput> touchNavInput;
  SpritePtr circleNormalSprite, circleDirSprite;

  Ref<Tokkel> TargetTokkel() const { return targetTokkel; }
  void SetTargetTokkel(Ref<Tokkel> figure) { targetTokkel = figure; }

 protected:
  void OnEnable() override;
  void OnLateTick() override;
  void OnDisable() override;

 private:
  Ref<Tokkel> targetTokkel;
};

}  // namespace KanvoVesko::TeaParty
