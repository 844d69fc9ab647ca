#include "Playpacks/GoForADrive/GoForADriveSceneShifter.h"

#include "engine/core/Scene.h"

namespace KanvoVesko::GoForADrive {

void GoForADriveSceneShifter::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GoForADriveSceneShifter::MoveToMasterScene(Ref<Node> objectToMove) {
  objectToMove->SetActive(false);
  objectToMove->SetParent(nullptr);
  objectToMove->MoveToScene(GetNode()->GetScene());
}

}  // namespace KanvoVesko::GoForADrive
