#pragma once

#include "engine/math/Spline.h"
#include "engine/render/Camera.h"
#include "input/touch/TouchInput.h"

namespace Engine {
class NavigationObstacle;
class ParticleSystem;
class SpriteRenderer;
class UiRect;
}  // namespace Engine

namespace KanvoVesko::TeaParty {

using SplinePtr = std::shared_ptr<const Spline>;

// A part of a piece of the course. It is awake during a run.
class ICourseElement {
 public:
  virtual ~ICourseElement() = default;
  virtual void ResetCourseElement() {}
  virtual void Sleep() {}
  virtual void WakeUp() {}
};

// What every piece of the course has: the start, each obstacle and the finish. Awake, it is outlined and figures walk
// through it; asleep, they walk round it. Its node carries a TouchInput, and the obstacle's own rules.
class CourseElement : public Component, public ICourseElement {
 public:
  Ref<Node> entry, exit;  // where the path meets it, facing the way of the run
  std::vector<Ref<NavigationObstacle>> navMeshObstacles;
  std::vector<Ref<SpriteRenderer>> focusModeVignettSprites;

  // These are optional. The check mark's parent covers the screen.
  Ref<Node> uiCheckmarkRef, uiCheckMarkParent;
  Template<UiRect> uiCheckMarkTemplate;
  Ref<ParticleSystem> particles;
  Ref<SpriteRenderer> focusCircle;

  Event<Ref<CourseElement>> onSuccess;
  bool isCompleted = false;

  Ref<Node> Entry() const { return entry; }
  Ref<Node> Exit() const { return exit; }
  Ref<TouchInput> GetTouchInput() const { return Get<TouchInput>(); }
  // The segment of the path that leads here.
  const SplinePtr& InPath() const { return inPath; }
  void SetInPath(SplinePtr value) { inPath = std::move(value); }
  // From the finger to the element, on the screen.
  Vec2 DragOffset() const { return dragOffset; }
  void SetDragOffset(Vec2 value) { dragOffset = value; }

  void HandleSuccess();
  void ResetCourseElement() override;
  void Sleep() override;
  void WakeUp() override;

  // As of the last step.
  bool HasActiveNavMeshObstacles() const { return hasActiveNavMeshObstacles; }
  void SetNavMeshObstaclesActive(bool active);
  // Cuts its footprint out of the ground without waiting to stand still.
  void CarveNow();
  // Whether it stands on open ground. Its own obstacles must be off.
  bool TestCurentNavmeshFitment() const;

  void SetFocusVignetteActive(bool active);
  void SetHighlightFocusCircleActive(bool active);
  void PlayParticles();
  void SetMeshRenderersLayer(int layer);

 protected:
  void OnStart() override;
  void OnLateTick() override;

 private:
  Routine PulseHighLightFocusCircleRoutine();

  SplinePtr inPath;
  Vec2 dragOffset;
  MainCameraRef mainCam;  // found at start, and kept while it is switched off
  Ref<UiRect> uiCheckmarkRect;
  bool navObstaclesEnabled = true, hasActiveNavMeshObstacles = true;
  Vec3 focusCircleInitScale = One;
  Color focuscircleInitColor;
  RoutineHandle pulse;
};

}  // namespace KanvoVesko::TeaParty
