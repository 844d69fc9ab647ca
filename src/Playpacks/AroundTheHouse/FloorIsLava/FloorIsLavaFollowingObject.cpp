/*
 * Keeps a circle on the floor under the target node at a fixed height, slides it to a landing
 * place and flashes it as a warning. Without a target the placing, moving and flashing do nothing,
 * so SetTarget has to come first. Two tweens work on the circle: a new target or a new move stops
 * the slide, and SetVisible or a move finishes a running flash.
 */
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaFollowingObject.h"

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/curves/JumpCurve.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

namespace SFX = AroundTheHouse_AudioID::SFX;

}  // namespace

void FloorIsLavaFollowingObject::OnDestroy() {
  moveTween.Kill();
  unsafeDistanceSeq.Kill();
}

void FloorIsLavaFollowingObject::PlaceUnderTarget() {
  const Vec3 at = target->Position();
  GetNode()->SetPosition({at.x, yPositon, at.z});
}

void FloorIsLavaFollowingObject::SetTarget(Ref<Node> newTarget, Character character) {
  if (activeCharacterCircle) activeCharacterCircle->sprite = character == Character::Tuvva ? tuvvaSprite : zorbinSprite;
  target = newTarget;
  if (!target) return;
  // A move towards the last figure's landing would carry it away from this one.
  moveTween.Kill();
  PlaceUnderTarget();
  SetVisible(true);
}

void FloorIsLavaFollowingObject::SetVisible(bool visible) {
  if (!target) return;
  if (model) model->SetActive(visible);
  PlaceUnderTarget();
  // The flash scales the model in an even number of legs, so finishing it leaves the scale where
  // it began.
  unsafeDistanceSeq.Kill(Finish::Yes);
}

void FloorIsLavaFollowingObject::MoveTo(Vec3 position) {
  if (!target) return;
  const float seconds =
      JumpCurve(target->Position(), position, JumpHeightMultiplier).CalculateTotalJumpDuration(JumpGravity);
  moveTween.Kill();
  unsafeDistanceSeq.Kill(Finish::Yes);
  moveTween = Tweens::Move(GetNode(), {position.x, yPositon, position.z}, seconds);
}

void FloorIsLavaFollowingObject::PlayUnsafeDistance() {
  // A second flash begun during the first would take the shrunken scale as the model's resting
  // size.
  if (!target || unsafeDistanceSeq.IsActive()) return;
  TweenHandle sequence = Tweens::Sequence().SetTarget(this);
  if (redCircle) sequence.Append(Tweens::Fade(redCircle, 1, FlashSeconds).SetYoyo(FlashLoops));
  if (model) {
    const Vec3 scale = model->LocalScale();
    // Four legs of 0.3 s: the model shrinks by 0.1 and recovers twice in 1.2 s, in step with the
    // fade.
    sequence.Join(Tweens::Scale(model, scale - One * FlashShrink, FlashSeconds).SetYoyo(FlashLoops));
  }
  // Hidden at the start and shown again on the kill, so a flash cut short does not leave the
  // figure without its picture.
  const auto showPicture = [this](bool shown) {
    if (activeCharacterCircle) activeCharacterCircle->SetEnabled(shown);
  };
  sequence
      .OnStart({this,
                [showPicture] {
                  SoundPlayer::Instance()->PlaySound(SFX::ath_floorislava_red_circle);
                  showPicture(false);
                }})
      .OnComplete({this, [this] { unsafeDistanceSeq = nullptr; }})
      .OnKill({this, [showPicture] { showPicture(true); }});
  unsafeDistanceSeq = sequence;
}

}  // namespace KanvoVesko::AroundTheHouse
