/*
 * Keeps a fixed pool of framed pictures and reuses the slots in a ring, guided by a running
 * counter. Each slot has one animation, flying in or leaving, and a single clearing routine sends
 * the shown pictures off one by one. Starting any of these stops its predecessor, so no two
 * routines move the same picture. OnStart must have filled the pool before a picture is added.
 */
#include "activity/photos/PicturePile.h"

#include "engine/render/Camera.h"
#include "foundation/curves/Easing.h"
#include "foundation/geometry/GeometryClasses.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {

void PicturePile::OnStart() {
  for (int i = 0; i < picturePoolSize; ++i) {
    const Ref<Node> picture = framedPictureTemplate.Instantiate(GetNode());
    picture->SetActive(false);
    slots.push_back({picture->Get<UiRect>()});
  }
}

void PicturePile::OnPointerUp(PointerEvent pointer) {
  constexpr float ShortestSwipe = 0.05f;  // of the screen's height
  const Vec2 swipe = pointer->position - pointer->pressPosition;
  // On a screen 1080 high, a move shorter than 54 counts as a tap.
  Magnitude(swipe) < ShortestSwipe* Screen::Size().y ? SendAway() : StartClearing(0, swipe, false);
}

void PicturePile::AddPicture(const std::function<Routine(int slot)>& flyIn) {
  constexpr float SecondsOnShow = 3.5f;
  // In a pool of 5, the sixth picture takes slot 1 from the first, even if that one still shows.
  const int slot = ++counter % picturePoolSize;
  flash.Stop();
  flash = StartRoutine(FlashRoutine());
  slots.at(slot).animation.Stop();
  slots[slot].animation = StartRoutine(flyIn(slot));
  // Restarts the wait, so the pile stays until 3.5 seconds after the latest picture.
  StartClearing(SecondsOnShow, {-1, 0}, true);
}

bool PicturePile::IsAnyPictureShown() const {
  return std::ranges::any_of(slots, [](const Slot& slot) { return slot.picture->GetNode()->IsActiveSelf(); });
}

Routine PicturePile::FlashRoutine() {
  flashImage->GetNode()->SetActive(true);
  co_await Utils::DoActionForDuration(1,
                                      {this, [this](float t) { flashImage->color = Color::White.WithAlpha(1 - t); }});
  flashImage->GetNode()->SetActive(false);
}

Routine PicturePile::FlyInRoutine(int slot, Vec3 origin) {
  constexpr float Seconds = 0.5f, StartScale = 0.15f, MostTilt = 10;
  const Ref<UiRect> rect = slots[slot].picture;
  const Ref<Node> picture = rect->GetNode();
  picture->SetActive(true);
  picture->SetAsLastSibling();

  const Vec2 start = GeometryClasses::WorldToCanvasPosition(origin, canvasScaler, Camera::MainEvenIfOff());
  // A reference height of 1080 and an aspect of 16:9 give (960, 648).
  const Vec2 target = ReferenceHeight() * Vec2{Camera::MainEvenIfOff()->Aspect() / 2, 0.6f};
  const float turns = Random::Range(2, 3), startAngle = turns * 360 * Sign(Utils::SignedRandomValue());
  const float tilt = Random::Range(-MostTilt, MostTilt);
  const auto fly = [&](float t) {
    const float travel = Easing::Quadratic::Out(t);
    rect->SetAnchoredPosition(Lerp(start, target, travel));
    // Blends plain degrees rather than rotations, so that the whole turns are really spun.
    picture->SetLocalEulerAngles(Forward * Lerp(startAngle, tilt, travel));
    // Growth lags behind travel: halfway through the time, the picture has covered 0.75 of the way
    // at a scale of about 0.36.
    picture->SetLocalScale(One * Lerp(StartScale, 1, Easing::Quadratic::In(t)));
  };
  co_await Utils::DoActionForDuration(Seconds, {this, fly});
}

void PicturePile::StartClearing(float delay, Vec2 direction, bool eased) {
  clearing.Stop();
  clearing = StartRoutine(ClearRoutine(delay, Normalized(direction), eased));
}

// Newest first; a swipe sends them off faster and faster.
Routine PicturePile::ClearRoutine(float delay, Vec2 direction, bool eased) {
  constexpr float EasedGap = 0.2f, SwipedGap = 0.1f;
  co_await WaitForSeconds(delay);
  int sent = 0;
  for (int age = 0; age < picturePoolSize; ++age) {
    // Mod wraps negative differences: with the counter at 2 and a pool of 5, the order is 2, 1, 0,
    // 4, 3.
    const int slot = Utils::Mod(counter - age, picturePoolSize);
    if (!Picture(slot)->IsActiveSelf()) continue;
    slots[slot].animation.Stop();
    slots[slot].animation = StartRoutine(LeaveRoutine(slot, direction, eased));
    ++sent;
    // Swiped gaps shrink from 0.1 to 0.05 to 0.033 seconds. Hidden slots cost no wait.
    co_await WaitForSeconds(eased ? EasedGap : SwipedGap / sent);
  }
}

Routine PicturePile::LeaveRoutine(int slot, Vec2 direction, bool eased) {
  constexpr float Reach = 1.5f, SwipedSpeed = 1.5f;
  const Ref<UiRect> rect = slots[slot].picture;
  const Ref<Node> picture = rect->GetNode();
  const Vec2 start = rect->AnchoredPosition(), travel = direction * ReferenceHeight() * Reach;
  const float startAngle = picture->LocalEulerAngles().z, turn = Random::Range(-360, 360);
  HandlePictureLeaving();

  const auto fly = [&](float t) {
    // Halfway through, an eased picture has gone 0.125 of its travel and a swiped one 0.75.
    const float gone = eased ? Easing::Cubic::In(t) : SwipedSpeed * t;
    rect->SetAnchoredPosition(start + travel * gone);
    picture->SetLocalEulerAngles(Forward * (startAngle + turn * gone));
  };
  co_await Utils::DoActionForDuration(1, {this, fly});
  // Hidden before the hook runs, because the hook may ask whether any picture still shows.
  picture->SetActive(false);
  HandlePictureGone(slot);
}

}  // namespace KanvoVesko::Effects
