#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko {

// The app's first scene, which only leads on to the splash.
class Bootstrap : public Component {
 public:
  static constexpr const char* SceneName = "SCN_00_Bootstrap";

  std::string firstSceneAddress;

 protected:
  void OnStart() override {
    Log::Info("[Bootstrap::LoadRoutine]  Loading first scene ({})", firstSceneAddress);
    Scenes::Load(firstSceneAddress);
  }
};

}  // namespace KanvoVesko
