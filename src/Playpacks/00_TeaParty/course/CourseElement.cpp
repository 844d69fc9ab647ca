/*
 * Runs the common state of a course piece: completion with its check mark, the obstacles that
 * block navigation, the outline layer and the pulsing focus circle. Start records the circle's
 * scale and colour and creates the check mark, hidden until success. Success shows it, and the
 * late tick then keeps it over its place in the world until a reset.
 */
#include "Playpacks/00_TeaParty/course/CourseElement.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyUi.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/curves/Easing.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::TeaParty {

void CourseElement::OnStart() {
  mainCam = Camera::Main();
  if (uiCheckmarkRef && uiCheckMarkTemplate) {
    uiCheckmarkRect = uiCheckMarkTemplate.Instantiate(uiCheckMarkParent);
    uiCheckmarkRect->GetNode()->SetActive(false);
  }
  if (focusCircle) {
    focusCircleInitScale = focusCircle->GetNode()->LocalScale();
    focuscircleInitColor = focusCircle->color;
  }
}

void CourseElement::OnLateTick() {
  if (isCompleted && uiCheckmarkRect) {
    TeaPartyWorldToCanvasPos::SetUIRectAnchor(uiCheckmarkRect, uiCheckmarkRef->Position(), mainCam);
  }
  // Published only here, so a change made during a step becomes visible to readers at its late
  // tick.
  hasActiveNavMeshObstacles = navObstaclesEnabled;
}

void CourseElement::HandleSuccess() {
  Log::Info("{}: SUCCESS!!!!", Name());
  isCompleted = true;
  if (uiCheckmarkRect) uiCheckmarkRect->GetNode()->SetActive(true);
  PlayParticles();
  SoundPlayer::Instance()->PlaySound(TeaParty_AudioID::SFX::tp_obstacle_course_check_point_clear);
  // Listeners already find the piece completed. The circle goes off after them, so one that turns
  // it on here has no lasting effect.
  onSuccess.Invoke(this);
  SetHighlightFocusCircleActive(false);
}

void CourseElement::ResetCourseElement() {
  isCompleted = false;
  if (uiCheckmarkRect) uiCheckmarkRect->GetNode()->SetActive(false);
  SetHighlightFocusCircleActive(false);
}

void CourseElement::Sleep() {
  SetNavMeshObstaclesActive(true);
  SetMeshRenderersLayer(Layers::Default);
}

void CourseElement::WakeUp() {
  SetNavMeshObstaclesActive(false);
  SetMeshRenderersLayer(Layers::Index("Outlined"));
}

void CourseElement::SetNavMeshObstaclesActive(bool active) {
  for (Ref<NavigationObstacle> obstacle : navMeshObstacles) obstacle->SetEnabled(active);
  navObstaclesEnabled = active;
}

void CourseElement::CarveNow() {
  for (Ref<NavigationObstacle> obstacle : navMeshObstacles) {
    // Carving while moving lasts until the next frame; then each obstacle, enabled or not, goes
    // back to carving only when still.
    if (obstacle->IsEnabled()) obstacle->SetCarvesOnlyWhenStill(false);
    StartRoutine(Utils::DoNextFrame({obstacle, [=] { obstacle->SetCarvesOnlyWhenStill(true); }}));
  }
}

bool CourseElement::TestCurentNavmeshFitment() const {
  constexpr float SearchRadius = 1, Tolerance = 0.1f;
  return std::ranges::all_of(navMeshObstacles, [](Ref<NavigationObstacle> obstacle) {
    // Height plays no part in the distance. If the nearest ground is 0.3 to the side, it is found
    // within the search radius but exceeds the tolerance, so the piece does not fit. With no
    // obstacles the answer is true.
    const Vec3 foot = WithY(obstacle->Position(), 0);
    const auto ground = NavMesh::NearestPoint(foot, SearchRadius);
    return ground && Distance(XZ(*ground), XZ(foot)) <= Tolerance;
  });
}

void CourseElement::SetFocusVignetteActive(bool active) {
  for (Ref<SpriteRenderer> sprite : focusModeVignettSprites) sprite->GetNode()->SetActive(active);
}

void CourseElement::SetHighlightFocusCircleActive(bool active) {
  if (!focusCircle) return;
  focusCircle->GetNode()->SetActive(active);
  // The old pulse must end first, or two would write the circle's scale and colour. Turning on an
  // active circle starts the pop again.
  pulse.Stop();
  if (active) pulse = StartRoutine(PulseHighLightFocusCircleRoutine());
}

// It pops up, and then shrinks and fades once a second.
Routine CourseElement::PulseHighLightFocusCircleRoutine() {
  constexpr float PopSeconds = 0.4f, BeatSeconds = 1, Swell = 1.2f, FaintestAlpha = 0.1f;
  // Endless, so it runs until the handle is stopped.
  for (float time = 0;; time += Time::Delta()) {
    const float pop = Easing::Back::Out(Clamp01(time / PopSeconds)), beat = Repeat(time / BeatSeconds, 1);
    // Both values are worked out from the recorded ones, so nothing builds up from beat to beat.
    // At 0.5 seconds the pop is over and the beat is 0.5: the eased swell is 1.05, and an alpha of
    // 1 has faded to 0.55.
    focusCircle->GetNode()->SetLocalScale(focusCircleInitScale * pop * Lerp(Swell, 1, Easing::Quadratic::Out(beat)));
    focusCircle->color = Lerp(focuscircleInitColor, focuscircleInitColor.WithAlpha(FaintestAlpha), beat);
    co_await NextFrame();
  }
}

void CourseElement::PlayParticles() {
  if (particles) particles->Play();
}

void CourseElement::SetMeshRenderersLayer(int layer) {
  for (Ref<MeshRenderer> renderer : GetAllInChildren<MeshRenderer>()) renderer->GetNode()->SetLayer(layer);
}

}  // namespace KanvoVesko::TeaParty
