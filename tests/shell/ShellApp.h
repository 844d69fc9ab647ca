/*
 * Gives shell tests a started app to drive and an age gate that they answer themselves. Bare
 * scenes with a single tagged camera stand in for real content, so what a test sees comes from the
 * shell.
 */
#pragma once

#include "engine/render/Camera.h"
#include "foundation/services/ServiceContainer.h"
#include "shell/ShellScenes.h"
#include "shell/agegate/IAgeGateService.h"
#include "shell/navigation/NavigationService.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {

inline void BuildBareScene(Ref<Node> stage) {
  const Ref<Node> camera = stage->AddChild("Camera");
  camera->SetTag(Camera::MainTag);
  camera->Add<Camera>();
}

inline int StackDepth() { return NavigationService::Instance()->Depth(); }

// The started app on a bare scene, with bare scenes for a playpack and in place of the home screen.
class ShellApp : public Drive::Driver {
 public:
  static constexpr const char* Playpack = "SamplePack";

  explicit ShellApp(App::Options options = {}) : Driver(BuildBareScene, std::move(options)) {
    Scenes::Register({Playpack, BuildBareScene});
    Scenes::Register({ShellScenes::Home, BuildBareScene});
    // Drops what starting up has journaled, so a test reads its own entries.
    TakeJournal();
  }

  // The match is exact: a second scene still loaded beside this one keeps the wait going.
  void WaitUntilAlone(const std::string& scene) {
    WaitUntil([&] { return LoadedScenes() == Strings{scene}; }, Patience, scene + " alone");
  }
};

// A gate that the test answers.
class FakeAgeGate : public SharedObject, public IAgeGateService {
 public:
  using Contract = IAgeGateService;

  bool IsShowing() const { return static_cast<bool>(pending); }
  // Needs a pending callback. It is emptied before it runs, so the callback may show the gate
  // again at once.
  void Answer(const std::string& result) { std::exchange(pending, {})(result); }

  const GateProperties& Properties() const override { return properties; }
  void SetProperties(GateProperties value) override { properties = std::move(value); }
  // Refuses while an earlier request is open, whose callback stays, and also when the new callback
  // is empty.
  bool ShowAgeGate(OnAgeGateClosed onGateClosed) override { return !pending && (pending = onGateClosed); }
  void BackButton() override { Answer(AgeGateResults::Close); }

 private:
  GateProperties properties;
  OnAgeGateClosed pending;
};

}  // namespace Testing
