#include "content/common/Carousel.h"

#include "activity/carousel/CameraGyroEffect.h"
#include "content/scenery/Outdoors.h"
#include "content/ui/UiKit.h"
#include "input/camera/CameraEffects.h"

namespace Content {
namespace {

class PressEvents : public Component, public IPressReceiver {
 public:
  PointerDataEvent onDown, onUp;

  void OnPointerDown(PointerEvent pointer) override { onDown.Invoke(pointer); }
  void OnPointerUp(PointerEvent pointer) override { onUp.Invoke(pointer); }
};

// In the lower corners, where they keep clear of the middle of the screen that the activities play in: the road's car
// stands at its left, over the middle.
Ref<PressEvents> AddArrow(Ui::Parent screen, std::string name, const std::string& icon, Vec2 corner, float inwards) {
  return Ui::RoundFace(screen, std::move(name), icon, Palette::Blue)
      .Pin(corner, {inwards * Ui::Margin, Ui::Margin})
      .GetNode()
      ->Add<PressEvents>();
}

void AddControls(Ref<Node> stage, Ref<SceneTransitionController> carousel) {
  const auto screen = Ui::SafeArea(Ui::Canvas(stage, "CarouselHud", 10));
  const auto left = AddArrow(screen, "LeftArrow", "arrow_left", Anchor::BottomLeft, 1);
  left->onDown.Wire(carousel, &SceneTransitionController::LeftArrowPointerDown);
  left->onUp.Wire(carousel, &SceneTransitionController::LeftArrowPointerUp);
  const auto right = AddArrow(screen, "RightArrow", "arrow_right", Anchor::BottomRight, -1);
  right->onDown.Wire(carousel, &SceneTransitionController::RightArrowPointerDown);
  right->onUp.Wire(carousel, &SceneTransitionController::RightArrowPointerUp);
  Ui::IconButton(screen, "Home", "home", Palette::Orange)
      .Pin(Anchor::TopLeft, {Ui::Margin, -Ui::Margin})
      ->onClick.Wire(carousel, &SceneTransitionController::NavigateHome);
}

// The pop-up does not ask whether its activity is on show, so it waits for the slide towards it: the neighbours are
// loaded long before that.
void AddLearningGoals(Ref<TransitionData> data, const CarouselActivity& activity) {
  const auto node = data->GetNode()->AddChild("LearningGoals");
  node->SetActive(false);
  node->Add<Effects::ActivityLearningGoalDisplay>([&](Effects::ActivityLearningGoalDisplay& display) {
    display.activityId = activity.address;
    display.playIdeaId = activity.playIdeaId;
    display.learningLabelLeft = activity.learningGoals[0];
    display.learningLabelRight = activity.learningGoals[1];
  });
  data->onTransitionIn.Wire(node, &Node::SetActive, true);
}

// The master scene's light, faded to the activity's own while the carousel slides to it.
class ActivityLighting : public Component {
 public:
  Lighting lighting;

  void HandleTransitionIn() {
    if (const auto light = SceneLighting::Latest()) light->FadeTo(lighting, FadeTime);
  }

 private:
  static constexpr float FadeTime = 0.9f;
};

// Nothing of the backdrop shows from a walled-in activity's camera at rest; on the way to or from it, it may.
class BackdropSwitch : public Component {
 public:
  Ref<Node> backdrop;

 protected:
  void OnLateTick() override {
    const auto carousel = SceneTransitionController::Instance();
    if (!carousel || !backdrop) return;
    const auto& transitions = carousel->Transitions();
    const int current = carousel->CurrentTransitionIndex();
    const bool hidden = !carousel->IsTransitionInProgress() && current >= 0 && current < CountOf(transitions) &&
                        transitions[current] && transitions[current]->walledIn;
    if (backdrop->IsActiveSelf() == hidden) backdrop->SetActive(!hidden);
  }
};

}  // namespace

Ref<SceneTransitionController> AddCarousel(Ref<Node> stage, std::vector<std::string> activityAddresses, float gap) {
  const CarouselActivity first;
  const auto rig = stage->AddChild("CarouselRig", first.viewpoint), pivot = stage->AddChild("Pivot", first.pivot);
  const auto wrapper = rig->AddChild("CameraWrapper", {}, LookRotation(first.pivot - first.viewpoint));
  // An activity's own camera moves are made within the wrapper, so that the rig still slides and tilts under them.
  wrapper->Add<CameraEffects>()->camTransform = Outdoors::AddCamera(wrapper, Zero, Forward)->GetNode();

  // Before the carousel, which has no activity yet and would switch it off for good.
  const auto gyro = rig->Add<CameraGyroEffect>();
  gyro->camWrapper = wrapper;
  gyro->camPivot = pivot;

  const auto carousel = stage->AddChild("Carousel")->Add<SceneTransitionController>();
  carousel->cameraWrapperTransform = rig;
  carousel->gyroPivotTransform = pivot;
  carousel->loopTransitionDistance = gap;
  carousel->sceneNames = carousel->sceneReferences = std::move(activityAddresses);
  AddControls(stage, carousel);
  return carousel;
}

Ref<Node> AddBackdrop(Ref<Node> stage, std::string name) {
  const Ref<Node> backdrop = stage->AddChild(std::move(name));
  stage->Add<BackdropSwitch>()->backdrop = backdrop;
  return backdrop;
}

Ref<Node> AddActivityRoot(Ref<Node> stage, const CarouselActivity& activity) {
  return stage->AddChild(activity.address, Right * activity.gap * activity.index);
}

Ref<TransitionData> WireActivity(Ref<SceneControllerBase> controller, const CarouselActivity& activity) {
  using Environment = AbstractSceneAudioPlayer::SceneEnvironment;
  const Ref<Node> root = controller->GetNode();
  const auto data = controller->transitionData = root->Add<TransitionData>();
  data->sceneName = activity.address;
  data->cameraRef = root->AddChild("Viewpoint", activity.viewpoint);
  data->gyroPivotRef = root->AddChild("Pivot", activity.pivot);
  data->ambientLoop = activity.ambientLoop;
  data->musicLoop = activity.musicLoop;
  data->walledIn = activity.walledIn;
  data->audioPlayer = root->Add<SoundGroupSceneAudioPlayer>();

  const auto switcher = root->Add<SceneEnvironmentAudioSwitcher>();
  switcher->audioPlayer = data->audioPlayer;
  switcher->environment = activity.indoors ? Environment::Indoors : Environment::Outdoors;

  data->onTransitionIn.Wire(controller, &SceneControllerBase::HandleTransitionIn);
  data->onTransitionIn.Wire(switcher, &SceneEnvironmentAudioSwitcher::HandleTransitionIn);
  data->onTransitionComplete.Wire(controller, &SceneControllerBase::HandleTransitionInComplete);
  data->onTransitionAway.Wire(controller, &SceneControllerBase::HandleTransitionAway);
  if (activity.lighting) {
    const auto lighting = root->Add<ActivityLighting>();
    lighting->lighting = *activity.lighting;
    data->onTransitionIn.Wire(lighting, &ActivityLighting::HandleTransitionIn);
  }
  if (!activity.playIdeaId.empty()) AddLearningGoals(data, activity);
  return data;
}

}  // namespace Content
