#include "content/sidegames/photo/PhotoScene.h"

#include "activity/carousel/SceneTransitionController.h"
#include "activity/voices/TokkelVoPlayer.h"
#include "content/effects/ActivityScreen.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/samples/Garden.h"
#include "content/scenery/Outdoors.h"
#include "content/ui/UiKit.h"
#include "engine/audio/Sounds.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/UiButton.h"
#include "foundation/utils/Utils.h"
#include "sidegames/photo/SnapHappyController.h"

namespace Content::Photo {
namespace {

using namespace Palette;
using Effects::RenderTexturePhotoEffect;
using SnapHappy::FollowCameraTarget;
using SnapHappy::SnapHappyController;

// From in front of the bear and a little above, near enough for its face and paws.
constexpr Vec3 PhotoOffset{0, 1.4f, -4.2f};
constexpr float PhotoFieldOfView = 30;
// Behind the bear, so that it can duck out of sight.
constexpr Vec3 BushOffset{0.25f, 0, 1.05f};
constexpr Vec3 BushSize{1.9f, 1.25f, 1.2f};

struct Spot {
  Bear bear;
  Vec3 position;
  float yaw;
  Color blossom;
};
constexpr Spot Spots[] = {{Bear::Zorbin, {-2.7f, 0, 0.2f}, 175, Pink},
                          {Bear::Tuvva, {0, 0, 0.6f}, 180, Butter},
                          {Bear::Ramsa, {2.7f, 0, 0.2f}, 185, Violet}};

// A bear that ducks behind its bush when the bush is tapped, and pops up again at the next tap, or by itself after a
// while. It does something worth a photo now and then.
class PeekABoo final : public Component {
 public:
  static constexpr float HideSeconds = 10, PoseEvery = 4.5f;

  Ref<Tokkel> bear;
  Ref<TouchInput> bush;
  Ref<ParticleSystem> leaves, sparkles;  // as it hides, and as it comes back

  bool IsHiding() const { return !bear->GetNode()->IsActiveSelf(); }
  // Heard from behind the bush.
  void Giggle() const {
    if (IsHiding()) Sounds::Play(bear->Get<TokkelVoPlayer>()->laughId);
  }

  void Toggle() {
    if (IsHiding()) return PopUp();
    // Not out of a finger's reach.
    if (bear->IsDragging()) return;
    // Out of play while it hides, so that nothing asks it to walk or wave.
    activity = bear->CurrentActivity();
    bear->SetCurrentActivity(nullptr);
    bear->InterruptCurrentAction();
    if (Tokkel::ActiveTokkel() == bear) Tokkel::SetActiveTokkel(nullptr);
    PlayAtBear(leaves);
    bear->GetNode()->SetActive(false);
    hiding.Stop();
    hiding = StartRoutine(Utils::DoAfter(HideSeconds, {this, &PeekABoo::PopUp}));
  }

 protected:
  void OnStart() override {
    bush->onTap.Wire(this, &PeekABoo::Toggle);
    StartRoutine(PoseRoutine());
  }

 private:
  void PopUp() {
    hiding.Stop();
    if (!IsHiding()) return;
    bear->GetNode()->SetActive(true);
    bear->SetCurrentActivity(activity);
    if (!Tokkel::ActiveTokkel()) Tokkel::SetActiveTokkel(bear);
    Sounds::Play("sfx_pop");
    PlayAtBear(sparkles);
    bear->Laugh(true);
  }

  void PlayAtBear(Ref<ParticleSystem> effect) const {
    constexpr float Middle = 0.7f;
    effect->GetNode()->SetPosition(bear->Position() + Up * Middle);
    effect->Play();
  }

  Routine PoseRoutine() {
    for (int turn = 0;; ++turn) {
      co_await WaitForSeconds(PoseEvery + Random::Range(0, 1.5f));
      if (IsHiding() || bear->IsDragging()) continue;
      if (turn % 3 == 2) {
        bear->WaveAt(Camera::Main()->GetNode());
      } else {
        bear->Cheer(false);
      }
    }
  }

  RoutineHandle hiding;
  Ref<AbstractActivityController> activity;
};

Ref<Camera> AddPhotoCamera(Ref<RenderTexturePhotoEffect> photos, Ref<Node> stage, Ref<Tokkel> bear) {
  const Vec3 subject = bear->Position();
  const auto camera = AddSnapshotCamera(photos, stage, subject + PhotoOffset, subject + Up * 0.85f);
  camera->fieldOfView = PhotoFieldOfView;
  camera->GetNode()->Add<FollowCameraTarget>()->target = bear->GetNode();
  return camera;
}

void AddButtons(Ref<Node> stage, Ref<SnapHappyController> snapper, std::vector<Ref<PeekABoo>> hiders) {
  const auto hud = Ui::SafeArea(Ui::Canvas(stage, "Hud", 10));
  Ui::IconButton(hud, "Home", "home", Orange)
      .Pin(Anchor::TopLeft, {Ui::Margin, -Ui::Margin})
      ->onClick.Wire(stage->Add<HomeButtonHandler>(), &HomeButtonHandler::NavigateHome);
  // The click is the photo's own.
  Ui::IconButton(hud, "Shutter", "camera", Red, 1.5f * Ui::ChildButtonSize, "")
      .Pin(Anchor::BottomRight, {-Ui::Margin, Ui::Margin})
      ->onClick.Wire(snapper, [snapper, hiders] {
        constexpr Vec3 Lens{0.9f, 0.15f, 4};  // in the viewport, by the button
        // With nobody there to photograph, whoever hides gives itself away.
        if (!snapper->CanTakePhoto()) {
          for (Ref<PeekABoo> hider : hiders) hider->Giggle();
        }
        snapper->TakePhoto(Camera::Main()->ViewportToWorld(Lens));
      });
}

}  // namespace

void BuildPhotoScene(Ref<Node> stage) {
  Samples::Garden garden(stage, {4.6f, 2.4f}, Pink);
  garden.FitLawnToView();
  const auto photos = AddPhotoEffect(stage);
  const auto snapper = stage->AddChild("SnapHappy")->Add<SnapHappyController>();
  snapper->photoEffect = photos;

  std::vector<Ref<PeekABoo>> hiders;
  for (int i = 0; i < CountOf(Spots); ++i) {
    const Spot& spot = Spots[i];
    const Ref<Tokkel> bear = garden.AddBear(spot.bear, spot.position, spot.yaw);
    // A tap on a bear asks for its photo.
    bear->onTap.Wire(snapper, &SnapHappyController::SetCameraIndex, i);
    snapper->cameras.push_back(AddPhotoCamera(photos, stage, bear));

    const Ref<Node> bush = stage->AddChild(fmt::format("Bush{}", i + 1), spot.position + BushOffset);
    AddTapWobble(bush, BushSize, "sfx_rustle")->wobbleAmount = 8;
    AddModel(bush, Models::FloweringBush(spot.blossom), {}, 10.f * i, BushSize.y);
    const auto peek = bush->Add<PeekABoo>();
    peek->bear = bear;
    peek->bush = bush->Get<TouchInput>();
    peek->leaves = Particles::AddPuff(bush, {}, Lighter(Leaf, 0.2f));
    peek->sparkles = Particles::AddSparkleBurst(bush, {}, spot.blossom);
    hiders.push_back(peek);
  }
  AddButtons(stage, snapper, hiders);
}

void Register() { Scenes::Register({PhotoScene, BuildPhotoScene}); }

}  // namespace Content::Photo
