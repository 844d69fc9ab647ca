/*
 * Sets the scene that the figure tests share and gives them ways to read the figure's flags and
 * count its callbacks. Members are initialised in the order they are declared, and each builds on
 * those before it: the floor, though set in the constructor's list, needs the stage and the rig.
 */
#pragma once

#include "content/common/PanRig.h"
#include "content/figures/Chairs.h"
#include "content/figures/FigureRig.h"
#include "content/figures/WalkableFloor.h"
#include "content/kit/MeshKit.h"
#include "engine/render/Camera.h"
#include "input/camera/CameraEffects.h"
#include "tests/support/Fingers.h"

namespace Testing {

// A camera rig and a floor with Zorbin on it. It is dormant until Start, so that a test can add to `stage`.
class FigureStage : public testing::Test {
 protected:
  static constexpr Vec3 Home{-4, 0, 0};

  explicit FigureStage(Vec2 floorSize = {14, 8}) : floor(Content::AddWalkableFloor(stage, floorSize, rig)) {
    rig->GetNode()->Add<CameraEffects>()->camTransform = rig->GetNode()->Find("Main Camera");
  }

  void Start() {
    stage->Wake();
    // Tests read the figure only after these two steps on the woken stage.
    Step(2);
  }
  Ref<Tokkel> AddFigure(Vec3 position) { return Content::AddFigure(stage, Content::Bear::Tuvva, position); }
  bool Flag(AnimatorId id) const { return zorbin->AnimationDriver()->GetBool(id); }
  bool IsObstacle() const { return zorbin->GetNavigation()->NavObstacle()->IsEnabled(); }
  // Each run adds one to `calls`, which a test sets back to 0 itself when it counts again.
  Callback<> Count() {
    return {Unowned, [this] { ++calls; }};
  }

  Ref<Node> stage = Node::CreateDormant("Stage");
  Ref<CameraInput::CameraController> rig = Content::AddPanRig(stage);
  Ref<FloorNavigation> floor;
  Ref<KanvoZorbinTokkel> zorbin = Content::AddFigure(stage, Content::Bear::Zorbin, Home);
  Finger finger;
  int calls = 0;
};

}  // namespace Testing
