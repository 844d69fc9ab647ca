/*
 * Follows the runner from one fixed tick to the next and marks a gate as passed when that stretch
 * of movement crosses it. Start-up makes a gate for each cone, in order, and draws a dotted path
 * through the gaps. Each tick tests the open gates, moves the focus circle to the first one left,
 * and starts the success routine once all were found passed. The checkmarks are placed over their
 * cones in the late tick.
 */
#include "Playpacks/00_TeaParty/course/obstacles/SlalomObstacle.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyUi.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/extensions/MiscExtensions.h"

namespace KanvoVesko::TeaParty {

void SlalomObstacle::OnStart() {
  mainCam = Camera::Main();
  for (Ref<Node> cone : coneTransforms) {
    gates.push_back({cone, uiCheckmarkTemplate.Instantiate(uiCheckmarkParent)});
    gates.back().checkMark->GetNode()->SetActive(false);
  }
  dots->DrawDots({GenerateSpline()});
  courseElement->onSuccess.Add(this, &SlalomObstacle::StopAnimatingDots);
}

// It goes through the middle of each gap, to the left and to the right in turn.
SplinePtr SlalomObstacle::GenerateSpline() const {
  const Ref<Node> entry = courseElement->entry, exit = courseElement->exit;
  std::vector<Spline::Knot> knots{{.position = entry->Position(), .rotation = entry->Rotation()}};
  float reach = 0;
  for (int i = 0; i + 1 < CountOf(coneTransforms); ++i) {
    const Vec3 cone = coneTransforms[i]->Position(), next = coneTransforms[i + 1]->Position();
    const Vec3 middle = WithY((cone + next) / 2, entry->Position().y);
    reach = Distance(knots.back().position, middle);
    // This replaces the provisional tangent that a middle knot got when it was added. With
    // distances of 2 and then 3, the entry is left with 1, and the first middle is entered with 2
    // and left with 3.
    knots.back().tangentOut = Forward * (i == 0 ? reach / 2 : reach);
    const Quat across = LookRotation(next - cone) * AngleAxis(i % 2 ? 90 : -90, Up);
    knots.push_back({middle, Backward * reach, Forward * reach, across});
  }
  knots.push_back({exit->Position(), Backward * reach, Zero, exit->Rotation()});
  return std::make_shared<Spline>(std::move(knots));
}

int SlalomObstacle::GetCountOfPassedCones() const {
  return static_cast<int>(std::ranges::count(gates, true, &Gate::isPassed));
}

void SlalomObstacle::ResetCourseElement() {
  for (Gate& gate : gates) {
    gate.isPassed = false;
    gate.checkMark->GetNode()->SetActive(false);
  }
  // Without this, the first segment after a reset would start from an old position of the runner
  // and could cross gates on its way.
  prevPosOfRunningTokkel = Runner() ? Runner()->Position() : Zero;
}

void SlalomObstacle::WakeUp() {
  focusVignettesSprites = focusVignette->SpawnSplineVignetteElements(*GenerateSpline());
  AnimateDots();
}

void SlalomObstacle::Sleep() {
  ObstacleCourseFocusVignette::DestroySplineVignetteElements(focusVignettesSprites);
  StopAnimatingDots();
}

void SlalomObstacle::OnFixedTick() {
  if (courseElement->isCompleted || !Runner()) return;
  // Counted before this tick's crossings, so success follows on a later tick than the last
  // checkmark.
  if (GetCountOfPassedCones() == CountOf(gates)) StartRoutine(SuccessRoutine());

  const Vec3 to = Runner()->Position(), from = std::exchange(prevPosOfRunningTokkel, to);
  for (int i = 0; i < CountOf(gates); ++i) {
    if (!gates[i].isPassed && PassesGate(i, from, to)) Pass(gates[i]);
  }
  HighlightNextGate();
}

bool SlalomObstacle::PassesGate(int index, Vec3 from, Vec3 to) const {
  const Vec3 cone = gates.at(index).cone->Position();
  if (index + 1 < CountOf(gates)) {
    return LineCrossTrigger::DoSegmentsIntersect2D(cone, gates[index + 1].cone->Position(), from, to);
  }
  const Gate& before = gates.at(index - 1);
  const Vec3 aside = AngleAxis(90, Up) * (cone - before.cone->Position());
  return before.isPassed && LineCrossTrigger::DoSegmentsIntersect2D(cone + aside, cone - aside, from, to);
}

void SlalomObstacle::Pass(Gate& gate) {
  gate.isPassed = true;
  gate.checkMark->GetNode()->SetActive(true);
  gate.cone->GetInChildren<ParticleSystem>()->Play();
  SoundPlayer::Instance()->PlaySound(TeaParty_AudioID::SFX::tp_obstacle_course_check_point_clear);
}

void SlalomObstacle::HighlightNextGate() {
  const auto next = std::ranges::find(gates, false, &Gate::isPassed);
  const Ref<Node> cone = next == gates.end() ? nullptr : next->cone;
  if (cone) {
    const Ref<Node> circle = courseElement->focusCircle->GetNode();
    circle->SetPosition(WithY(cone->Position(), circle->Position().y));
    // Activated only when the target cone changes, not on every tick.
    if (cone != highlightedCone) courseElement->SetHighlightFocusCircleActive(true);
  }
  highlightedCone = cone;
}

Routine SlalomObstacle::SuccessRoutine() {
  constexpr float CheerDelay = 0.5f;
  courseElement->HandleSuccess();
  VoiceOf(Runner())->PlayLaugh(true);
  co_await WaitForSeconds(CheerDelay);
  SpectatorCheers();
}

void SlalomObstacle::OnLateTick() {
  constexpr Vec3 AboveCone = Up * 1.5f;
  for (const Gate& gate : gates) {
    if (!gate.isPassed) continue;
    // Worked out anew each frame, since the cone's place on the canvas shifts as the camera moves.
    TeaPartyWorldToCanvasPos::SetUIRectAnchor(gate.checkMark, gate.cone->Position() + AboveCone, mainCam);
  }
}

}  // namespace KanvoVesko::TeaParty
