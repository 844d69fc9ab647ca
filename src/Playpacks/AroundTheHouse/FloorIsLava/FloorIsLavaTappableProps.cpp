/*
 * Two props that answer a tap with a sound and a short tween that ends where it began. The tween
 * handle doubles as the busy flag: it is checked before a new movement, cleared at the end of one
 * and killed with the component.
 */
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaTappableProps.h"

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "activity/sound/AudioPlayer.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/tween/Tweens.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

constexpr Vec3 SwingOut{0, 0, 45}, SwingBack{0, 0, -25};
constexpr float SwingOutSeconds = 0.25f, SwingBackSeconds = 0.35f;

}  // namespace

void FloorIsLavaTappableDrawer::HandleTap(PointerEvent) {
  if (audioPlayer) audioPlayer->PlayAudio3D();
  if (moveTween.IsActive() || !box) return;
  // Two legs of moveDuration, out and back, so one second with the default of 0.5.
  moveTween =
      Tweens::MoveLocalZ(box, moveDistance, moveDuration).SetEase(moveEase).SetYoyo(2).OnComplete({this, [this] {
                                                                                                     moveTween =
                                                                                                         nullptr;
                                                                                                   }});
}

void FloorIsLavaTappableDrawer::OnDestroy() { moveTween.Kill(); }

void FloorIsLavaTappablePicture::HandleTap(PointerEvent) {
  // Checked before the sound, so unlike the drawer a swinging picture stays silent. A swing begun
  // half-way would also take the tilted angle as its resting one.
  if (rotateTween.IsActive()) return;
  SoundPlayer::Instance()->PlaySoundOnTransform(AroundTheHouse_AudioID::SFX::ath_floorislava_picture_frame_incidental,
                                                GetNode());
  const Ref<Node> node = GetNode();
  // Out to 45 degrees and back in 0.5 s, then 25 degrees the other way and back in 0.7 s: 1.2 s in
  // all.
  rotateTween = Tweens::Sequence()
                    .Append(Tweens::Rotate(node, Euler(SwingOut), SwingOutSeconds).SetEase(Ease::OutCubic).SetYoyo(2))
                    .Append(Tweens::Rotate(node, Euler(SwingBack), SwingBackSeconds).SetEase(Ease::OutCubic).SetYoyo(2))
                    .AppendCall({this, [this] { rotateTween = nullptr; }})
                    .SetTarget(this);
}

void FloorIsLavaTappablePicture::OnDestroy() { rotateTween.Kill(); }

}  // namespace KanvoVesko::AroundTheHouse
