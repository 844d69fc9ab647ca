#pragma once

#include "engine/render/Camera.h"
#include "figures/FingerSteering.h"
#include "foundation/Prelude.h"

// What depends on where the main camera looks. Each keeps the main camera that it found when it began: switched off, as
// the screenshot tool does to hide the game, it is no longer the main camera, but it still has its place and its view.
namespace KanvoVesko::TeaParty {

// Stays where the line of sight meets a plane: the place for the ears.
class TeaPartyBoomMicrophoneProjecion : public Component {
 public:
  Vec3 projectionPlanePoint;
  Vec3 projectionPlaneNormal = Up;
  float maxDistanceFromCamera = 50;

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  Ref<Node> eye;
  Plane projectionPlane;
};

class IVisibilityChangeHandler {
 public:
  virtual ~IVisibilityChangeHandler() = default;
  virtual void HandleVisibilityChanged(bool isVisible) = 0;
};

// Tells its target when its own position enters or leaves the view.
class TeaPartyVisibilityChanger : public Component {
 public:
  void SetTarget(Ref<IVisibilityChangeHandler> handler) { target = handler; }

 protected:
  void OnCreate() override { camera = Camera::Main(); }
  void OnStart() override { isVisible = IsInView(); }
  void OnFixedTick() override;

 private:
  bool IsInView() const;

  Ref<Camera> camera;
  Ref<IVisibilityChangeHandler> target;
  bool isVisible = false;
};

// Watches one point. It counts as visible until the first change.
class TeaPartyVisibilityChangeHandler : public Component, public IVisibilityChangeHandler {
 public:
  Ref<Node> visibleMesh;
  // With this component's node.
  Event<Ref<Node>, bool> onVisibilityChanged;

  bool IsVisible() const { return isVisible; }
  void HandleVisibilityChanged(bool value) override;

 protected:
  void OnCreate() override { visibleMesh->Add<TeaPartyVisibilityChanger>()->SetTarget(this); }

 private:
  bool isVisible = true;
};

}  // namespace KanvoVesko::TeaParty
