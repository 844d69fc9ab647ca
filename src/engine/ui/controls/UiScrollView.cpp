/*
 * Moves content through a viewport by finger, by wheel and by its own momentum. A drag sets the
 * content's position as it comes in; OnLateTick measures the velocity while a finger holds on, and
 * otherwise lets Glide move each axis, then updates the thumb and reports scrolling. Ends,
 * progress and thumb are all measured against the range of anchored positions from TravelOn.
 * During a drag, pulledTo holds where the finger has taken the content, which differs from the
 * position shown while an elastic end gives way.
 */
#include "engine/ui/controls/UiScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/layout/UiLayout.h"

namespace Engine {
namespace {

constexpr float SpeedLeftAfterASecond = 0.1f;
constexpr float RestingSpeed = 5;          // canvas units a second
constexpr float SpringSeconds = 0.1f;      // the smoothing time of the way back from beyond an end
constexpr float SettledDistance = 0.05f;   // canvas units
constexpr float FingerSpeedBlend = 0.35f;  // of each step's speed into the velocity
constexpr float WheelShare = 0.3f;         // of the wheel's remaining distance, each step
constexpr float ElasticGive = 0.55f;
constexpr float MinThumbShare = 0.08f;

// How far content follows a finger that is `pull` beyond the end: ever less, and never as far as `limit`.
float Stretched(float pull, float limit) { return pull * ElasticGive / (1 + std::abs(pull) * ElasticGive / limit); }

// The inverse of Stretched. With a limit of 500, a pull of 100 shows as about 49.5, and that gives
// 100 again. The floor of 0.01 keeps the divisor above zero when the stretch reaches the limit.
float PullFor(float stretch, float limit) {
  return stretch / ElasticGive / std::max(1 - std::abs(stretch) / limit, 0.01f);
}

}  // namespace

Ref<UiRect> UiScrollView::Viewport() const { return viewport ? viewport : Get<UiRect>(); }

UiScrollView::Travel UiScrollView::TravelOn(int axis) const {
  // Seen from where the content starts, which is the right in a mirrored view.
  const Rect view = Viewport()->LayoutRect();
  const float length = content->Size()[axis], pivot = content->Pivot()[axis];
  const float start = Viewport()->LayoutPoint(XY(content->GetNode()->LocalPosition()))[axis] - pivot * length;
  // The anchored position at which the low edges of content and view meet.
  const float flush = content->AnchoredPosition()[axis] + view.Min()[axis] - start;
  const float hidden = length - view.Size()[axis];
  // Content of 800 in a view of 300 hides 500, so it travels from flush - 500 to flush. Content
  // that fits has a single position, chosen by its pivot: 200 in 300 with a pivot of 1 rests at
  // flush + 100, with the high edges together.
  if (hidden > SettledDistance) return {flush - hidden, flush};
  return {flush - hidden * pivot, flush - hidden * pivot};
}

Vec2 UiScrollView::Progress() const {
  Vec2 progress;
  for (int axis : {0, 1}) {
    const Travel travel = TravelOn(axis);
    // Counts from the high end: 125 below it in a travel of 500 is 0.25. Beyond an end the result
    // leaves the range of 0 to 1.
    const float fromStart = travel.high - content->AnchoredPosition()[axis];
    if (!Scrolls(axis) || travel.low == travel.high || std::abs(fromStart) < SettledDistance) continue;
    progress[axis] = fromStart / (travel.high - travel.low);
  }
  return progress;
}

Vec2 UiScrollView::NormalizedPosition() {
  // Pending layouts can still change the content's size, and with it the travel.
  UiLayouts::Flush();
  return content ? Progress() : Vec2();
}

void UiScrollView::SetNormalizedPosition(Vec2 progress) {
  if (!content) return;
  UiLayouts::Flush();
  StopMoving();
  Vec2 position = content->AnchoredPosition();
  for (int axis : {0, 1}) {
    const Travel travel = TravelOn(axis);
    if (Scrolls(axis)) position[axis] = LerpUnclamped(travel.high, travel.low, progress[axis]);
  }
  // Setting pulledTo as well lets a drag that is under way go on from here.
  content->SetAnchoredPosition(pulledTo = position);
}

void UiScrollView::StopMoving() { velocity = wheelLeft = {}; }

void UiScrollView::OnPotentialDrag(PointerEvent) { StopMoving(); }

void UiScrollView::OnBeginDrag(PointerEvent pointer) {
  // Where the finger was before this step's movement, so the first OnDrag counts that movement
  // too.
  const auto point = Viewport()->ScreenToLocal(pointer->position - pointer->delta);
  if (!content || !point) return;
  UiLayouts::Flush();
  draggedBy = pointer;
  draggedFrom = pointer->dragTarget;
  fingerPoint = Viewport()->LayoutPoint(*point);
  pulledTo = lastPosition = content->AnchoredPosition();
  if (ends != ScrollEnds::Elastic) return;
  for (int axis : {0, 1}) {
    const float end = TravelOn(axis).Nearest(pulledTo[axis]);
    // Content caught beyond an end gets the pull that belongs to its stretch; otherwise it would
    // jump at the first movement.
    pulledTo[axis] = end + PullFor(pulledTo[axis] - end, std::max(Viewport()->Size()[axis], 1.f));
  }
}

void UiScrollView::OnDrag(PointerEvent pointer) {
  if (pointer != draggedBy || !content) return;
  const auto point = Viewport()->ScreenToLocal(pointer->position);
  if (!point) return;
  const Vec2 seen = Viewport()->LayoutPoint(*point);
  pulledTo += seen - std::exchange(fingerPoint, seen);

  Vec2 position = content->AnchoredPosition();
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    // Without ends the difference is zero and the content follows exactly. Clamped content forgets
    // the pull beyond the end, so it moves as soon as the finger turns back.
    const float end = ends == ScrollEnds::None ? pulledTo[axis] : TravelOn(axis).Nearest(pulledTo[axis]);
    if (ends == ScrollEnds::Clamped) pulledTo[axis] = end;
    position[axis] = end + Stretched(pulledTo[axis] - end, std::max(Viewport()->Size()[axis], 1.f));
  }
  content->SetAnchoredPosition(position);
}

void UiScrollView::OnEndDrag(PointerEvent pointer) {
  if (pointer == draggedBy) draggedBy = nullptr;
}

void UiScrollView::OnWheel(Vec2 notches) {
  // Lets an ordinary wheel move a view that only scrolls sideways.
  if (!vertical && notches.x == 0) notches = {-notches.y, 0};
  velocity = {};
  wheelLeft -= notches * wheelStep;
}

void UiScrollView::OnLateTick() {
  if (!content) return;
  // A finger that was handed to another node never ends its drag here, and it may still be dragging there.
  if (draggedBy && (!draggedBy->dragging || draggedBy->dragTarget != draggedFrom)) draggedBy = nullptr;

  Vec2 position = content->AnchoredPosition();
  if (draggedBy) {
    if (coasts) velocity = Lerp(velocity, (position - lastPosition) / Time::UnscaledDelta(), FingerSpeedBlend);
  } else {
    for (int axis : {0, 1}) {
      if (Scrolls(axis)) position[axis] = Glide(axis, position[axis]);
    }
    content->SetAnchoredPosition(position);
  }
  ShowThumb();
  if (std::exchange(lastPosition, position) != position) onScroll.Invoke(Progress());
}

// Returning from beyond an end goes before the wheel, and the wheel before coasting.
float UiScrollView::Glide(int axis, float position) {
  const Travel travel = ends == ScrollEnds::None ? Travel{-Infinity, Infinity} : TravelOn(axis);
  const float delta = Time::UnscaledDelta(), end = travel.Nearest(position);
  float& speed = velocity[axis];

  if (std::abs(position - end) > SettledDistance) {
    wheelLeft[axis] = 0;
    if (ends == ScrollEnds::Elastic) {
      const float sprung = SmoothDamp(position, end, speed, SpringSeconds, Infinity, delta);
      if (std::abs(sprung - end) > SettledDistance) return sprung;
    }
    // Clamped content goes straight to the end, elastic content once its spring is close enough.
    speed = 0;
    return end;
  }

  if (std::abs(wheelLeft[axis]) > SettledDistance) {
    // Of 100 units left, the steps move 30, 21, 14.7 and so on.
    const float move = wheelLeft[axis] * WheelShare;
    wheelLeft[axis] -= move;
    return travel.Nearest(position + move);
  }

  // Raising to the step's duration makes the loss independent of the frame rate: 1000 units a
  // second fall to 100 after a second.
  speed = std::abs(speed) < RestingSpeed ? 0 : speed * std::pow(SpeedLeftAfterASecond, delta);
  position += speed * delta;
  // Elastic content can coast past an end here; the next step's spring brings it back.
  return ends == ScrollEnds::Clamped && speed != 0 ? travel.Nearest(position) : position;
}

void UiScrollView::ShowThumb() {
  if (!thumb) return;
  const int axis = vertical ? 1 : 0;
  const Travel travel = TravelOn(axis);
  thumb->GetNode()->SetActive(travel.low < travel.high);
  if (travel.low == travel.high) return;

  const float share = std::max(Viewport()->Size()[axis] / content->Size()[axis], MinThumbShare);
  Vec2 min = thumb->AnchorMin(), max = thumb->AnchorMax();
  // A view of 300 on content of 1200 gives a share of 0.25, so halfway the thumb covers 0.375 to
  // 0.625. Clamping keeps it on its track while the content is stretched.
  min[axis] = Clamp01(Progress()[axis]) * (1 - share);
  max[axis] = min[axis] + share;
  thumb->SetAnchors(min, max);
}

void UiScrollView::OnDisable() {
  // Later drag events of that finger are then ignored.
  draggedBy = nullptr;
  StopMoving();
}

}  // namespace Engine
