/*
 * Takes a picture when the toy camera's holder is tapped. BeachDayCamera picks the subject and the
 * distance, the collection passes them on, and the photo camera places itself, aims and hands the
 * shot to the effect. The in-use flag holds off further taps until the busy time is over, even
 * when no picture was taken.
 */
#include "Playpacks/BeachDay/FreePlay/BeachDayCamera.h"

#include "activity/photos/PhotoEffects.h"
#include "activity/voices/TokkelProvider.h"
#include "engine/render/Camera.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::BeachDay {

// ---- The photo camera

void BeachDaySnapHappyCamera::SetDistance(float newDistance) {
  if (newDistance <= 0) {
    throw std::out_of_range(fmt::format("newDistance: Distance must be greater than zero. ({})", newDistance));
  }
  distance = newDistance;
}

void BeachDaySnapHappyCamera::TakePhoto() {
  if (!cameraTarget) return;
  if (!camera) camera = Get<Camera>();
  const Vec3 target = cameraTarget->Position();
  // The offset doesn't follow the way the target faces. At a distance of 4 the camera stands 5
  // back and 1.5 up, looking down at about 17 degrees.
  const Vec3 position = target + Backward * (distance + 1) + Up * Rise;
  GetNode()->SetPositionAndRotation(position, LookRotation(target - position));
  if (photoEffect && toyCamera) photoEffect->TakePhoto(toyCamera->Position(), camera);
}

void BeachDaySnapHappyCamCollection::OnCreate() {
  const auto main = Camera::Main();
  // The overlay is added only if absent, so a second collection with the same camera doesn't list
  // it twice.
  if (main && snapHappyOverlayCamera && !Contains(main->overlays, snapHappyOverlayCamera)) {
    main->overlays.push_back(snapHappyOverlayCamera);
  }
}

void BeachDaySnapHappyCamCollection::TakePhotoOf(Ref<Node> target) {
  if (!snapHappyCam) return;
  snapHappyCam->cameraTarget = target;
  snapHappyCam->TakePhoto();
}

void BeachDaySnapHappyCamCollection::TakePhotoOf(Ref<Node> target, float distance) {
  if (!snapHappyCam) return;
  // The distance stays set, so a later call without one uses it again. A refused distance throws
  // here, before the target changes.
  snapHappyCam->SetDistance(distance);
  TakePhotoOf(target);
}

// ---- The toy camera

void BeachDayCamera::PerformHeldTapAction() {
  if (IsInUse()) return;
  SetIsInUse(true);
  const auto provider = TokkelProvider::Instance();
  if (provider && HoldingTokkel && camCollection) TakePhoto(*provider);
  StartRoutine(Utils::DoAfter(BusySeconds, {this, [this] { SetIsInUse(false); }}));
}

void BeachDayCamera::TakePhoto(const TokkelProvider& provider) {
  const Vec3 holderAt = HoldingTokkel->Position();
  // Both points are put at the same height, so only the distance across the ground counts.
  const auto groundDistance = [&](Ref<Tokkel> figure) {
    const float height = figure->GetDragSettings()->minDragHeight;
    return Distance(WithY(figure->Position(), height), WithY(holderAt, height));
  };
  Ref<Tokkel> subject;
  float photoDistance = SelfieDistance;
  for (Ref<Tokkel> figure : provider.SelectTokkels()) {
    if (figure == HoldingTokkel || !Utils::IsVisibleByCamera(figure->Position(), MainCamera)) continue;
    const float distance = groundDistance(figure);
    // The first figure in range is taken even beyond the starting value of 4; after that only a
    // nearer one replaces it. Figures at 9, 6 and 8 leave the one at 6.
    if (distance <= SubjectRange && (!subject || distance < photoDistance)) {
      subject = figure;
      photoDistance = distance;
    }
  }
  if (!subject) subject = HoldingTokkel;
  // A subject right above or below the holder is as far as no subject at all.
  if (photoDistance <= 0) photoDistance = SelfieDistance;
  if (const auto head = subject->HeadBrick()) camCollection->TakePhotoOf(head->GetNode(), photoDistance);
}

}  // namespace KanvoVesko::BeachDay
