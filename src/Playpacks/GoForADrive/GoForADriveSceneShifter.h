#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::GoForADrive {

// In the drive's master scene: hands a scene object over to that scene, out of the activity scene that made it, so
// that it outlasts the activity's unloading.
class GoForADriveSceneShifter : public Component {
 public:
  static constexpr const char* RackName = "pfb_gfd_CarRack";  // the car rack's template

  static Ref<GoForADriveSceneShifter> Instance() { return instance; }

  // Switches it off and makes it a root of the master scene.
  void MoveToMasterScene(Ref<Node> objectToMove);

 protected:
  void OnCreate() override { instance = this; }
  void OnDestroy() override;

 private:
  static inline Ref<GoForADriveSceneShifter> instance;
};

}  // namespace KanvoVesko::GoForADrive
