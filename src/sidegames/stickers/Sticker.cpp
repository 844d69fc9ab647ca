/*
 * Turns touch events into the life of a sticker. The handlers raise the sticker's own event first
 * and then act on its node, so listeners see the state from before the change. A drag records its
 * last step, and the release uses it to choose between placing the sticker and throwing it; a
 * thrown one is moved by the tick until it has left the screen. The flags for thrown and hoovered
 * keep touch locked after a wobble. The game must be set before a drag, as its containers give the
 * coordinates.
 */
#include "sidegames/stickers/Sticker.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Sounds.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/UiRect.h"
#include "foundation/extensions/UIExtensions.h"
#include "input/touch/DragSettings.h"
#include "sidegames/stickers/StickerGame.h"

namespace KanvoVesko::Stickers {
namespace {

constexpr float HeldSize = 1.25f;
// A throw at 3000 units a second sideways turns the sticker by 75 degrees a second.
constexpr float ThrowSpin = 0.025f;  // degrees for each unit a second of sideways speed, a second

}  // namespace

void Sticker::OnCreate() {
  dragSettings = Get<DragSettings>();
  touchInput = Get<TouchInput>();
  if (!touchInput) throw Error(fmt::format("\"{}\" is a sticker but has no TouchInput", GetNode()->Path()));
  touchInput->SetTappable(true);
  touchInput->SetLongPressable(true);
  touchInput->SetDraggable(true);
  touchInput->onTap.Add(this, &Sticker::HandleTap);
  touchInput->onLongPressBegin.Add(this, &Sticker::HandleLongPressBegin);
  touchInput->onLongPressEnd.Add(this, &Sticker::HandleLongPressEnd);
  touchInput->onDragBegin.Add(this, &Sticker::HandleDragBegin);
  touchInput->onDragUpdate.Add(this, &Sticker::HandleDragUpdate);
  touchInput->onDragEnd.Add(this, &Sticker::HandleDragEnd);
  // Only x is read and later used for all three axes, so a sticker has to be made with a uniform
  // scale.
  originalScaleMult = GetNode()->LocalScale().x;
}

void Sticker::OnDestroy() {
  if (!touchInput) return;
  touchInput->onTap.RemoveAllOf(this);
  touchInput->onLongPressBegin.RemoveAllOf(this);
  touchInput->onLongPressEnd.RemoveAllOf(this);
  touchInput->onDragBegin.RemoveAllOf(this);
  touchInput->onDragUpdate.RemoveAllOf(this);
  touchInput->onDragEnd.RemoveAllOf(this);
}

// Made at 0.8 and now at (-1, 1, 1), held and mirrored, it gives (-0.8, 0.8, 0.8).
Vec3 Sticker::IdentityScale() const {
  const float side = GetNode()->LocalScale().x < 0 ? -1.f : 1.f;
  return Vec3{side, 1, 1} * originalScaleMult;
}

void Sticker::HandleTouchBegin(PointerEvent pointer) {
  onTouchBegin.Invoke(this, pointer);
  GetNode()->SetAsLastSibling();
}

void Sticker::HandleTouchEnd(PointerEvent pointer) { onTouchEnd.Invoke(this, pointer); }

void Sticker::HandleTap(PointerEvent pointer) {
  onTap.Invoke(this, pointer);
  // Finished before touch is locked below, since the old wobble's completion callback sets touch
  // again.
  wobble.Kill(Finish::Yes);
  touchInput->SetTouchable(false);
  touchInput->isDraggable = true;

  const std::string group = SoundGroup();
  float seconds = UnvoicedWobble;
  // The wobble lasts as long as the sound; the floor keeps the tween's duration above zero for an
  // empty clip.
  if (!group.empty() && Sounds::Play(group)) seconds = std::max(AudioClip{group}.Length(), 0.01f);
  const float side = Random::Value() > 0.5f ? 1.f : -1.f;
  // On top of the held size and of a throw's spin.
  wobble = Tweens::Sequence()
               .Append(Tweens::PunchScale(GetNode(), Vec3{0.15f * side, 0.15f * side, 0}, seconds,
                                          {.vibrato = 5, .elasticity = 1, .additive = true}))
               .Join(Tweens::PunchRotation(GetNode(), Forward * (10 * side), 0.75f * seconds,
                                           {.vibrato = 7, .elasticity = 1, .additive = true}))
               .OnComplete({this, [this] { touchInput->SetTouchable(!isBeingThrown && !isBeingHoovered); }});
}

void Sticker::HandleLongPressBegin(PointerEvent pointer) {
  onLongPressBegin.Invoke(this, pointer);
  const Vec3 scale = GetNode()->LocalScale();
  // The mirror lives in the sign of x alone, which IdentityScale reads back when the size is
  // reset.
  GetNode()->SetLocalScale({-scale.x, scale.y, scale.z});
}

void Sticker::HandleLongPressEnd(PointerEvent pointer, float seconds) { onLongPressEnd.Invoke(this, pointer, seconds); }

std::optional<Vec2> Sticker::DragPoint(PointerEvent pointer) const {
  return game->DragContainer()->ScreenToLocal(pointer->position);
}

void Sticker::HandleDragBegin(PointerEvent pointer) {
  onDragBegin.Invoke(this, pointer);
  const Vec2 position = XY(GetNode()->LocalPosition());
  velocity = {};
  previousPosition = position;
  // Keeps the grip: a sticker at (50, 20) taken at (40, 25) stays (10, -5) from the finger instead
  // of jumping under it. Without a point the offset is zero.
  dragOffset = position - DragPoint(pointer).value_or(position);
  GetNode()->SetLocalScale(IdentityScale() * HeldSize);
}

void Sticker::HandleDragUpdate(PointerEvent pointer) {
  onDragUpdate.Invoke(this, pointer);
  const std::optional<Vec2> point = DragPoint(pointer);
  // A step that can't be mapped is skipped, and the velocity of the one before it stays.
  if (!point) return;
  const Vec2 position = *point + dragOffset;
  GetNode()->SetLocalPosition(ToVec3(position));
  // Units for one update, not divided by time; HandleDragEnd turns it into a speed.
  velocity = position - previousPosition;
  previousPosition = position;
}

void Sticker::HandleDragEnd(PointerEvent pointer) {
  onDragEnd.Invoke(this, pointer);
  const Ref<Node> page = game->StickerContainer()->GetNode();
  if (GetNode()->Parent() != page) GetNode()->SetParent(page);
  // The step is measured in the drag container, which has the page's scale.
  if (Dot(velocity, velocity) > ThrowStep * ThrowStep) {
    // A last step of (60, 90) gets here, as 11700 is more than 10000, and flies at (1500, 2250)
    // units a second. It keeps the held size, since the scale is reset only on the way to a
    // placement.
    Disable();
    isBeingThrown = true;
    velocity *= ThrowSpeedUp;
    return;
  }
  GetNode()->SetLocalScale(IdentityScale());
  HandlePlacement();
}

void Sticker::OnTick() {
  if (!isBeingThrown) return;
  const Ref<Node> node = GetNode();
  node->SetLocalPosition(node->LocalPosition() + ToVec3(velocity * Time::Delta()));
  node->Rotate(Euler(0, 0, velocity.x * Time::Delta() * ThrowSpin));
  if (!Wenmoor::GameUtils::UIExtensions::IsPartiallyVisible(Get<UiRect>(), game->UICamera())) {
    // Cleared before the event, because the game's handler destroys this node.
    isBeingThrown = false;  // reported once
    onThrownFromScreen.Invoke(this);
  }
}

void Sticker::TransferTouch(PointerEvent pointer) {
  const Ref<UiRect> parent = GetNode()->Parent() ? GetNode()->Parent()->Get<UiRect>() : nullptr;
  // The sticker is put under the finger first, so that the touch is handed over with its new
  // position.
  if (const std::optional<Vec2> point = parent ? parent->ScreenToLocal(pointer->position) : std::nullopt)
    GetNode()->SetLocalPosition(ToVec3(*point));
  const Vec3 position = GetNode()->LocalPosition();
  touchInput->TransferTouch(pointer, {position.x, position.y});
}

void Sticker::Disable() {
  // Cancelling drops the finger that is down now; the lock keeps out later ones.
  touchInput->CancelTouch(true);
  touchInput->SetTouchable(false);
}

void Sticker::Signal() {
  if (!isBeingThrown && !isBeingHoovered) HandleTap(nullptr);
}

void Sticker::HandlePlacement() {
  // The exchange returns the old flag, so a later drop ends here. The first goes on as a tap
  // without a pointer, which raises onTap as well.
  if (std::exchange(hasBeenDropped, true)) return;
  HandleTap(nullptr);
}

}  // namespace KanvoVesko::Stickers
