#include "content/sidegames/photo/PhotoScene.h"

#include "activity/particles/SmallEffects.h"
#include "activity/props/Interactions.h"
#include "activity/voices/TokkelVoPlayer.h"
#include "content/effects/ActivityScreen.h"
#include "content/effects/Flourishes.h"
#include "content/effects/Foam.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/figures/Bear.h"
#include "content/figures/FigureRig.h"
#include "content/samples/Garden.h"
#include "content/scenery/Outdoors.h"
#include "content/sidegames/photo/PhotoAnimations.h"
#include "content/sidegames/photo/PhotoModels.h"
#include "content/ui/UiKit.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sounds.h"
#include "engine/formats/Texts.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/UiButton.h"
#include "figures/AnimationId.h"
#include "figures/navigation/FallsWhenStranded.h"
#include "foundation/utils/Utils.h"
#include "sidegames/photo/SnapHappyController.h"

namespace Content::Photo {
namespace {

using namespace Palette;
using Effects::RenderTexturePhotoEffect;
using SnapHappy::FollowCameraTarget;
using SnapHappy::SnapHappyController;
namespace AnimationId = Tokkels::AnimationId;

// From in front of the bear and a little above, near enough for its face and paws.
constexpr Vec3 PhotoOffset{0, 1.4f, -4.2f};
constexpr float PhotoFieldOfView = 30;
// Behind the bear, so that it can duck out of sight.
constexpr Vec3 BushOffset{0.25f, 0, 1.05f};
constexpr Vec3 BushSize{1.9f, 1.25f, 1.2f};
// The picture's flight onto the screen.
constexpr float FlyInSeconds = 0.5f;

// What a bear does for the camera, over and over, at its place.
enum class Act { Dance, Bounce, Bubbles };

struct Spot {
  Bear bear;
  Act act;
  Vec3 position;
  float yaw;
  Color blossom;
  Vec3 bush;
};
constexpr Spot Spots[] = {{Bear::Zorbin, Act::Dance, {-2.7f, 0, 0.2f}, 175, Pink, BushOffset},
                          {Bear::Tuvva, Act::Bounce, {0, 0, 0.6f}, 180, Butter, {0.2f, 0, 1.25f}},
                          {Bear::Ramsa, Act::Bubbles, {2.7f, 0, 0.2f}, 185, Violet, BushOffset}};

AnimatorId FlagOf(Act act) {
  switch (act) {
    case Act::Dance: return AnimationId::IsDancing;
    case Act::Bounce: return IsBouncing;
    case Act::Bubbles: return IsBlowingBubbles;
  }
  return AnimationId::IsDancing;
}

// A bear at its game: it dances, bounces or blows bubbles, poses with a grin when its photo is taken, and waves when it
// is asked for one. Whenever it has been carried or sent off, it plays on where it stops, but for the bouncer, which
// walks back to its trampoline. It ducks behind its bush when the bush is tapped, and pops up again at the next tap, or
// by itself after a while.
class PhotoBear final : public Component {
 public:
  static constexpr float HideSeconds = 10, PoseSeconds = 1.7f, WaveSeconds = 1.8f, SettleSeconds = 0.4f;

  Act act = Act::Dance;
  Ref<Tokkel> bear;
  Ref<TouchInput> bush;
  Ref<ParticleSystem> leaves, sparkles;  // as it hides, and as it comes back
  Ref<SceneObjectParticleBurstEmitter> hearts;
  Ref<ParticleSystem> twinkle;  // while it plays, or none
  std::string happyId;          // when its photo is taken
  Vec3 home;
  float yaw = 180;

  bool IsHiding() const { return !bear->GetNode()->IsActiveSelf(); }
  bool IsPlaying() const { return playing; }
  // Heard from behind the bush.
  void Giggle() const {
    if (IsHiding()) Sounds::Play(bear->Get<TokkelVoPlayer>()->laughId);
  }

  void Toggle() {
    if (IsHiding()) return PopUp();
    // Not out of a finger's reach.
    if (bear->IsDragging()) return;
    bear->InterruptCurrentAction();
    if (Tokkel::ActiveTokkel() == bear) Tokkel::SetActiveTokkel(nullptr);
    PlayAtBear(leaves);
    bear->GetNode()->SetActive(false);
    hiding.Stop();
    hiding = StartRoutine(Utils::DoAfter(HideSeconds, {this, &PhotoBear::PopUp}));
  }

  // Its photo has just been taken: the picture shows it at its game, and then it is glad.
  void Photographed() {
    if (IsHiding() || bear->IsDragging()) return;
    posing.Stop();
    posing = StartRoutine(PoseRoutine());
  }

  // Asked for its photo: it waves at the camera, but for the bouncer, which is busy in the air.
  void LookAtMe() {
    if (bear->IsDragging() || act == Act::Bounce) return;
    Pause(WaveSeconds);
    bear->WaveAt(Camera::MainEvenIfOff()->GetNode());
  }

 protected:
  void OnStart() override {
    bush->onTap.Wire(this, &PhotoBear::Toggle);
    SetPlaying(true);
  }

  void OnTick() override {
    if (IsHiding()) return;
    const Ref<Animator> animator = bear->AnimationDriver();
    const bool moving = bear->IsDragging() || animator->GetFloat(AnimationId::WalkSpeed) > 0.05f ||
                        animator->GetBool(AnimationId::IsTurning);
    if (moving) {
      posing.Stop();
      SetPlaying(false);
      still = 0;
      return;
    }
    if (playing || (still += Time::Delta()) < SettleSeconds) return;
    // A few tries, should something stand in the way.
    if (act == Act::Bounce && !IsHome() && walksHome++ < 3) {
      bear->GoToDestination(home, {this, [this] { bear->Turn(Euler(0, yaw, 0)); }}, 0.5f, 0.05f);
      still = 0;
      return;
    }
    SetPlaying(true);
  }

 private:
  void SetPlaying(bool value) {
    playing = value;
    if (value) walksHome = 0;
    bear->AnimationDriver()->SetBool(FlagOf(act), value);
    if (!twinkle) return;
    if (value) {
      twinkle->Play();
    } else {
      twinkle->Stop();
    }
  }
  bool IsHome() const { return Distance(bear->Position() * Vec3(1, 0, 1), home) < 0.3f; }
  // Stops playing, and takes it up again that long after, unless it is moved.
  void Pause(float seconds) {
    SetPlaying(false);
    still = SettleSeconds - seconds;
  }

  Routine PoseRoutine() {
    constexpr float AfterTheSnap = 0.1f;
    co_await WaitForSeconds(AfterTheSnap);
    if (IsHiding()) co_return;
    hearts->BurstEmit(3);
    bear->Get<TokkelVoPlayer>()->PlayVo(happyId, true);
    // On the trampoline it goes on bouncing, for joy.
    if (act == Act::Bounce) co_return;
    Pause(PoseSeconds);
    bear->AnimationDriver()->SetTrigger(Pose);
  }

  void PopUp() {
    hiding.Stop();
    if (!IsHiding()) return;
    bear->GetNode()->SetActive(true);
    if (!Tokkel::ActiveTokkel()) Tokkel::SetActiveTokkel(bear);
    Sounds::Play("sfx_pop");
    PlayAtBear(sparkles);
    bear->Get<TokkelVoPlayer>()->Laugh(true);
  }

  void PlayAtBear(Ref<ParticleSystem> effect) const {
    constexpr float Middle = 0.7f;
    effect->GetNode()->SetPosition(bear->Position() + Up * Middle);
    effect->Play();
  }

  RoutineHandle hiding, posing;
  bool playing = false;
  float still = 0;  // seconds without moving, since it stopped playing
  int walksHome = 0;
};

Ref<Camera> AddPhotoCamera(Ref<RenderTexturePhotoEffect> photos, Ref<Node> stage, Ref<Tokkel> bear, Act act) {
  const Vec3 subject = bear->Position();
  // A bear in the air is seen whole at the top of its jump.
  const Vec3 look = act == Act::Bounce ? Up * 1.25f : Up * 0.85f;
  const auto camera = AddSnapshotCamera(photos, stage, subject + PhotoOffset, subject + look);
  camera->fieldOfView = act == Act::Bounce ? PhotoFieldOfView * 1.3f : PhotoFieldOfView;
  const auto follow = camera->GetNode()->Add<FollowCameraTarget>();
  follow->target = bear->GetNode();
  follow->lookRotationOffset = look;
  return camera;
}

void AddTrampoline(Ref<Node> stage, Ref<Tokkel> bear) {
  const Ref<Node> trampoline = AddModel(stage, Models::Trampoline(), bear->Position());
  trampoline->SetName("Trampoline");
  const Ref<Node> mat = AddModel(trampoline, Models::TrampolineMat(), Up * (MatHeight - 0.02f));
  const auto sag = AddSquish(mat);
  PlayOnTap(MakeTappable(trampoline, {1.8f, Models::TrampolineRim, 1.8f}), {sag}, "sfx_boing");
  const auto boing = AddSound(trampoline, "sfx_photo_trampoline");
  const auto cues = bear->GetNode()->Add<ActCues>();
  cues->onCue.Wire(sag, &AbstractInteraction::Play);
  cues->onCue.Wire(boing, &AudioPlayer::PlayAudio3D);
}

// A dance mat, and stars twinkling about the dancer.
Ref<ParticleSystem> AddDanceFloor(Ref<Node> stage, Ref<Tokkel> bear) {
  const Ref<Node> mat = AddModel(stage, Models::DanceMat(), bear->Position(), 10);
  mat->SetName("DanceMat");
  PlayOnTap(MakeTappable(mat, {1.8f, 0.1f, 1.8f}), {AddSparkles(mat, Up * 0.1f)}, "sfx_sparkle");
  const auto twinkle = Particles::AddTwinkle(bear->GetNode(), Up * 1.1f, 1, Yellow);
  twinkle->rate = 8;
  return twinkle;
}

void AddBubbleWand(Ref<Node> stage, Ref<Tokkel> bear) {
  AddModel(bear->GetNode()->FindDescendant("RightHand"), Models::BubbleWand());
  // Before the mouth, and so before the ring at each breath, blowing out over the sand and a little towards the middle.
  const Vec3 mouth = bear->Position() + Vec3{-0.1f, 1.25f, -0.55f}, away{-1, 0.45f, -0.55f};
  const auto blower = AddBubbleBlower(stage, {mouth, LookRotation(away)}, 16);
  blower->GetNode()->SetName("Bubbles");
  blower->spawnVelocity = {3, 5};
  for (Ref<PoppingBubble> bubble : blower->bubbles) bubble->scaleMultiplier = {0.28f, 0.5f};
  const auto cues = bear->GetNode()->Add<ActCues>();
  cues->onCue.Wire(blower, &PoppingBubbleController::SpawnBubblesAmount, 5);
  cues->onCue.Wire(AddSound(bear->GetNode(), "sfx_photo_blow"), &AudioPlayer::PlayAudio3D);
}

// The flash and the picture's landing: the click is the effect's own.
void ShootWithFlourish(Ref<SnapHappyController> snapper, const std::vector<Ref<PhotoBear>>& bears, Vec3 lens) {
  // With nobody there to photograph, whoever hides gives itself away.
  if (!snapper->CanTakePhoto()) {
    for (Ref<PhotoBear> bear : bears) bear->Giggle();
    return;
  }
  snapper->TakePhoto(lens);
  Sounds::Play("sfx_photo_flash");
  snapper->StartRoutine(Utils::DoAfter(FlyInSeconds, {snapper, [] { Sounds::Play("sfx_photo_land"); }}));
  for (int i = 0; i < CountOf(snapper->cameras); ++i) {
    if (snapper->cameras[i]->IsEnabled()) bears.at(i)->Photographed();
  }
}

void AddButtons(Ref<Node> stage, Ref<SnapHappyController> snapper, std::vector<Ref<PhotoBear>> bears) {
  const auto hud = Ui::SafeArea(Ui::Canvas(stage, "Hud", 10));
  // The click is the photo's own.
  Ui::IconButton(hud, "Shutter", "camera", Red, 1.5f * Ui::ChildButtonSize, "")
      .Pin(Anchor::BottomRight, {-Ui::Margin, Ui::Margin})
      ->onClick.Wire(snapper, [snapper, bears] {
        constexpr Vec3 Lens{0.9f, 0.15f, 4};  // in the viewport, by the button
        ShootWithFlourish(snapper, bears, Camera::MainEvenIfOff()->ViewportToWorld(Lens));
      });
}

}  // namespace

void BuildPhotoScene(Ref<Node> stage) {
  Samples::Garden garden(stage, {4.6f, 2.4f}, Pink);
  garden.FitLawnToView();
  const auto photos = AddPhotoEffect(stage);
  const auto snapper = stage->AddChild("SnapHappy")->Add<SnapHappyController>();
  snapper->photoEffect = photos;

  std::vector<Ref<PhotoBear>> bears;
  for (int i = 0; i < CountOf(Spots); ++i) {
    const Spot& spot = Spots[i];
    const Ref<Tokkel> bear = garden.AddBear(spot.bear, spot.position, spot.yaw);
    // It has its own game, and answers a tap by itself.
    bear->currentActivity = nullptr;
    // Hidden as it falls, it would pop up again where it hid, in the air.
    bear->GetNode()->Add<Tokkels::FallsWhenStranded>();
    AddPhotoAnimations(bear->AnimationDriver());
    snapper->cameras.push_back(AddPhotoCamera(photos, stage, bear, spot.act));
    const Ref<ParticleSystem> twinkle = spot.act == Act::Dance ? AddDanceFloor(stage, bear) : nullptr;
    if (spot.act == Act::Bounce) AddTrampoline(stage, bear);
    if (spot.act == Act::Bubbles) AddBubbleWand(stage, bear);

    const Ref<Node> bush = stage->AddChild(fmt::format("Bush{}", i + 1), spot.position + spot.bush);
    AddTapWobble(bush, BushSize, "sfx_rustle")->wobbleAmount = 8;
    AddModel(bush, Content::Models::FloweringBush(spot.blossom), {}, 10.f * i, BushSize.y);
    const auto player = bush->Add<PhotoBear>();
    player->act = spot.act;
    player->bear = bear;
    player->bush = bush->Get<TouchInput>();
    player->leaves = Particles::AddPuff(bush, {}, Lighter(Leaf, 0.2f));
    player->sparkles = Particles::AddSparkleBurst(bush, {}, spot.blossom);
    player->hearts = AddRisingHearts(bear->GetNode(), Up * 2.1f);
    player->twinkle = twinkle;
    player->happyId = fmt::format("vo_photo_{}_cheese", Texts::ToLower(FigureName(spot.bear)));
    player->home = spot.position;
    player->yaw = spot.yaw;
    // A tap on a bear asks for its photo.
    bear->onTap.Wire(snapper, &SnapHappyController::SetCameraIndex, i);
    bear->onTap.Wire(player, &PhotoBear::LookAtMe);
    bears.push_back(player);
  }
  AddButtons(stage, snapper, bears);
}

void Register() { Scenes::Register({PhotoScene, BuildPhotoScene}); }

}  // namespace Content::Photo
