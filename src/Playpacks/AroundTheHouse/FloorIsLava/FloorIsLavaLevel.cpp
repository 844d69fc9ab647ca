/*
 * Runs the round from one start to the next: a landing leads to CheckEndReached, then come
 * Celebrate, MoveToNextLevel, the two walks back, SpawnNewBricks and HandleNewBricksArrived,
 * linked by callbacks. The figures are unlocked again only in that last step, so a change that
 * drops a callback on the way would leave them locked. The board controller holds the furniture
 * and the platforms, and the character controller the two figures. The level itself carries the
 * shadows, the preset index and the hard mode from one set to the next.
 */
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaLevel.h"

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaBricksController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaCharacterController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaSceneController.h"
#include "activity/particles/ConfettiCelebration.h"
#include "activity/scenery/BlobShadows.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "figures/TokkelExtensions.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

namespace SFX = AroundTheHouse_AudioID::SFX;

// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// allows about 0.16 degrees. Its absolute value is compared because q and -q are the same
// rotation.
constexpr float SameRotation = 0.999999f;

// Looked up anew at each use and null once the scene controller is gone, so callers check it,
// callbacks and OnDestroy included.
Ref<FloorIsLavaCharacterController> Figures() {
  const auto scene = FloorIsLavaSceneController::Instance();
  return scene ? scene->Characters() : nullptr;
}

Ref<Hole> FirstHole(Ref<Tokkel> figure) { return figure->GetBrickConnectivity()->holes.at(0); }

// Set on it, standing as the peg has it stand, and off the floor's paths: an agent would pull it down onto them.
void ConnectOnto(Ref<Tokkel> figure, Ref<Peg> peg) {
  // A taken peg leaves the figure as it is, its agent still on.
  if (!peg || peg->attachedHole) return;
  figure->NavAgent()->SetEnabled(false);
  const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
  const Pose pose = body->EvaluateAttachedPositionAndRotation(peg, FirstHole(figure));
  figure->GetNode()->SetPositionAndRotation(pose.position, pose.rotation);
  body->Connect(peg, FirstHole(figure), true);
}

}  // namespace

// Both figures are seated before the lock comes off. The first furniture is already on the board,
// so nothing is spawned here, and the reach starts at the full modifier of 1.
void FloorIsLavaLevel::OnStart() {
  cam = Camera::Main();
  const Ref<FloorIsLavaCharacterController> figures = Figures();
  if (!figures || !bController) return;
  figures->onJumpingFinished.Add(this, &FloorIsLavaLevel::CheckEndReached);
  const auto& tokkels = figures->Tokkels();
  const Ref<BrickConnectivity> start = bController->StartBrick()->GetBrickConnectivity();
  ConnectOnto(tokkels.at(0), start->pegs.at(FirstStartPeg));
  ConnectOnto(tokkels.at(1), start->pegs.at(SecondStartPeg));
  figures->SetJumpingRadiusModifier(1);
  bController->SetBoardInteractive(true);
  TakeShadows(bController->Bricks());
  figures->SetLocked(false);
  figures->UpdateForNextLevel(WithPlatforms(bController->Bricks()));
}

// Both tweens call back into the level, so they end with it, and so does its place in the figures'
// jump event.
void FloorIsLavaLevel::OnDestroy() {
  levelResetSeq.Kill();
  bricksAnimationTween.Kill();
  if (const auto figures = Figures()) figures->onJumpingFinished.RemoveAllOf(this);
}

// The list comes by value, so the platforms are added to a copy and not to the board's own
// furniture.
std::vector<Ref<FloorIsLavaDraggableBrick>> FloorIsLavaLevel::WithPlatforms(
    std::vector<Ref<FloorIsLavaDraggableBrick>> pieces) const {
  pieces.push_back(bController->StartBrick());
  pieces.push_back(bController->EndBrick());
  return pieces;
}

// Hangs the shadows under the level's node, so they no longer depend on the node they came in
// with. Clearing the list drops references only: MoveToNextLevel has by then destroyed the old
// shadows' nodes. Pieces without a shadow are passed over.
void FloorIsLavaLevel::TakeShadows(const std::vector<Ref<FloorIsLavaDraggableBrick>>& pieces) {
  shadows.clear();
  for (Ref<FloorIsLavaDraggableBrick> piece : pieces) {
    const Ref<Effects::ScalingShadow> shadow = piece ? piece->Shadow() : nullptr;
    if (!shadow) continue;
    shadow->GetNode()->SetParent(GetNode());
    shadows.push_back(shadow);
  }
}

// ---- The end of a level

void FloorIsLavaLevel::CheckEndReached() {
  const Ref<FloorIsLavaCharacterController> figures = Figures();
  if (!figures || !bController || !bController->EndBrick()) return;
  const Ref<KanvoZorbinTokkel> active = figures->ActiveCharacter();
  const Ref<BrickConnectivity> end = bController->EndBrick()->GetBrickConnectivity();
  // From here there are three ways on: the other figure is still on its way and becomes the active
  // one, both face alike and cheer at once, or both turn to the camera first.
  if (!active || !active->GetBrickConnectivity()->IsConnectedTo(end)) return;
  Ref<KanvoZorbinTokkel> other;
  for (Ref<KanvoZorbinTokkel> figure : figures->Tokkels()) {
    if (figure && figure != active) {
      other = figure;
      break;
    }
  }
  if (!other) return;

  if (!other->GetBrickConnectivity()->IsConnectedTo(end)) {
    figures->Encourage(active);
    figures->SetActiveCharacter(other);
    return;
  }
  if (std::abs(Dot(active->GetNode()->Rotation(), other->GetNode()->Rotation())) > SameRotation) {
    Celebrate();
    return;
  }
  active->InterruptCurrentAction();
  other->InterruptCurrentAction();
  figures->SetLocked(true);
  const Vec3 camera = cam ? cam->Position() : Vec3{};
  active->TurnTo(camera);
  // Only this turn carries the callback, so Celebrate runs once and not once per figure.
  other->TurnTo(camera, {this, &FloorIsLavaLevel::Celebrate});
}

void FloorIsLavaLevel::Celebrate() {
  const Ref<FloorIsLavaCharacterController> figures = Figures();
  if (!figures) return;
  SoundPlayer::Instance()->PlaySound(SFX::ath_common_large_confetti);
  bController->SetBoardInteractive(false);
  // Needed here as well, since figures that already face alike come from CheckEndReached without a
  // lock.
  figures->SetLocked(true);
  if (veskoConfettiCelebration) veskoConfettiCelebration->PlayAllConfetti();
  figures->Celebrate({this, &FloorIsLavaLevel::MoveToNextLevel});
}

void FloorIsLavaLevel::MoveToNextLevel() {
  const Ref<FloorIsLavaCharacterController> figures = Figures();
  if (!figures) return;
  figures->SetLocked(true);
  // Their furniture is about to go, and they with it.
  for (Ref<Effects::ScalingShadow> shadow : std::exchange(shadows, {})) {
    if (shadow) Destroy(shadow->GetNode());
  }
  const std::vector<Ref<Peg>> pegs = bController->StartBrick()->GetBrickConnectivity()->pegs;
  bController->HooverUp();
  SoundPlayer::Instance()->PlaySound(SFX::emb_hoover_oneshot);

  const Ref<KanvoZorbinTokkel> first = figures->Tokkels().at(0), second = figures->Tokkels().at(1);
  const Ref<Peg> firstPeg = pegs.at(FirstStartPeg), secondPeg = pegs.at(SecondStartPeg);
  levelResetSeq.Kill();
  // The second figure sets off delayBetweenCharacters after the first, and its arrival alone
  // brings the next set.
  levelResetSeq =
      Tweens::Sequence()
          .AppendCall({this, [=, this] { PlayCharacterPositionReset(first, firstPeg, {}); }})
          .AppendWait(delayBetweenCharacters)
          .AppendCall(
              {this,
               [=, this] { PlayCharacterPositionReset(second, secondPeg, {this, &FloorIsLavaLevel::SpawnNewBricks}); }})
          .SetTarget(this);
}

void FloorIsLavaLevel::PlayCharacterPositionReset(Ref<KanvoZorbinTokkel> figure, Ref<Peg> peg, Callback<> onComplete) {
  if (!figure || !peg) return;
  // Shared by both ways back, from the floor and from the platform: first the walk to the peg,
  // then the hop onto it.
  const Callback<> walk{
      this,
      [=, this] { figure->GoToDestination(peg->Position(), {this, [=, this] { HopOnto(figure, peg, onComplete); }}); }};
  const Ref<BrickConnectivity> end = bController->EndBrick()->GetBrickConnectivity();
  // One that is no longer on the end platform, whatever took it there, walks back from where it is.
  if (!figure->GetBrickConnectivity()->IsConnectedTo(end)) {
    figure->GetBrickConnectivity()->Disconnect(true);
    walk();
    return;
  }
  // Lands one unit along Right from where the figure stands, and the walk begins after that jump.
  TokkelExtensions::JumpFromBrick(figure, end, figure->Position() + Right * JumpOffDistance, walk);
}

// A finger may have put the other figure on it meanwhile, before the hop or during it: then it takes a free one of the
// start platform's, or would stand in the other's place, joined to nothing, for good.
void FloorIsLavaLevel::HopOnto(Ref<KanvoZorbinTokkel> figure, Ref<Peg> peg, Callback<> onComplete) {
  const Ref<FloorIsLavaCharacterController> figures = Figures();
  if (peg->attachedHole && figures) peg = figures->FreeStartPeg();
  // With no free peg the hop is left out, but onComplete still runs, or the next set would never
  // come.
  if (!peg || peg->attachedHole) {
    if (onComplete) onComplete();
    return;
  }
  const Quat facing = LookRotation(bController->StartBrick()->GetNode()->Forward());
  figure->JumpTo(peg->Position(), facing, {this, [=, this] {
                                             // Looked at again on landing, as the peg may have
                                             // been filled during the jump. The second HopOnto
                                             // then finds it taken and asks for a free one.
                                             if (peg->attachedHole) return HopOnto(figure, peg, onComplete);
                                             ConnectOnto(figure, peg);
                                             if (onComplete) onComplete();
                                           }});
}

// ---- The next set

void FloorIsLavaLevel::SpawnNewBricks() {
  const Ref<FloorIsLavaCharacterController> figures = Figures();
  if (furnitureBrickPresets.empty() || !figures) return;
  const int count = static_cast<int>(furnitureBrickPresets.size());
  // The index starts at -1, so the first call gives preset 0. With four presets the modifier runs
  // 1, 0.875, 0.75 and then 0.5625 at the last, where hard mode begins. It stays at 0.5625 after
  // the index wraps to 0, because the flag is never cleared here. A single preset is also the last
  // one, so it is hard at once.
  currentPresetIndex = (currentPresetIndex + 1) % count;
  if (currentPresetIndex == count - 1) isHardModeOn = true;
  figures->SetJumpingRadiusModifier(isHardModeOn ? HardModeModifier
                                                 : 1 - 0.5f * static_cast<float>(currentPresetIndex) / count);

  if (const Ref<Scene> scene = GetNode()->GetScene(); Contains(Scenes::Loaded(), scene)) Scenes::SetActive(scene);
  const Ref<Node> set = furnitureBrickPresets.at(currentPresetIndex).Instantiate(bricksSpawnRoot);
  std::vector<Ref<FloorIsLavaDraggableBrick>> pieces = set->GetAllInChildren<FloorIsLavaDraggableBrick>();
  TakeShadows(pieces);
  // A piece dragged during the slide would be moved by the finger and by its parent's tween
  // together.
  for (Ref<FloorIsLavaDraggableBrick> piece : pieces) piece->SetTouchable(false);
  SoundPlayer::Instance()->PlaySound(SFX::ath_floorislava_new_furniture);

  bricksAnimationTween =
      Tweens::MoveLocal(set, SlideTo, SlideSeconds).OnComplete({this, [=, this] {
                                                                  HandleNewBricksArrived(set, pieces);
                                                                }});
}

void FloorIsLavaLevel::HandleNewBricksArrived(Ref<Node> set, std::vector<Ref<FloorIsLavaDraggableBrick>> pieces) {
  const Ref<FloorIsLavaCharacterController> figures = Figures();
  // SetBricks comes first because the list for the figures is read back from the controller. The
  // figures are unlocked only once they have that list, and the set's node goes after the
  // controller has taken the pieces.
  bController->SetBricks(pieces);
  if (figures) {
    figures->UpdateForNextLevel(WithPlatforms(bController->Bricks()));
    figures->SetLocked(false);
  }
  bController->SetBoardInteractive(true);
  if (set) Destroy(set);
  bricksAnimationTween = nullptr;
}

}  // namespace KanvoVesko::AroundTheHouse
