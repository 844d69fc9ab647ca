/*
 * Switches the dimming overlay on and off together with its camera, the elements' own vignettes
 * and the sprites along the paths between them. TurnOn adds a fresh set of sprites to spawned, so
 * it is to be paired with TurnOff. That one destroys them and empties the list.
 */
#include "Playpacks/00_TeaParty/course/ObstacleCourseFocusVignette.h"

#include "activity/scenery/FocusVignette.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace KanvoVesko::TeaParty {

void ObstacleCourseFocusVignette::TurnOn() {
  Effects::FitTargetToScreen(vignetteCamera);
  Show(true);
}

void ObstacleCourseFocusVignette::TurnOff() {
  Show(false);
  DestroySplineVignetteElements(spawned);
}

void ObstacleCourseFocusVignette::Show(bool shown) {
  SetCourseElementsVignettesActive(shown);
  vignetteCamera->GetNode()->SetActive(shown);
  vignetteUISceneObject->SetActive(shown);
}

void ObstacleCourseFocusVignette::SetCourseElementsVignettesActive(bool active) {
  for (Ref<CourseElement> element : obstacleCourseTrack->CourseElements()) {
    element->SetFocusVignetteActive(active);
    // UpdateSplines gives the start element no path, so it is passed over.
    if (active && element->InPath()) SpawnSplineVignetteElements(*element->InPath());
  }
}

ObstacleCourseFocusVignette::Sprites ObstacleCourseFocusVignette::SpawnSplineVignetteElements(const Spline& spline) {
  // A spline of 4 units gives 8, so a step is an eighth of it, or half a unit.
  const int count = RoundToInt(2 * spline.Length());
  Sprites sprites;
  for (int i = 1; i <= count + 1; ++i) {
    const float fraction = i < count ? static_cast<float>(i) / count : 1;
    sprites.push_back(splineVignetteElementTemplate.Instantiate(spline.PointAt(fraction), Identity, GetNode()));
  }
  spawned.insert(spawned.end(), sprites.begin(), sprites.end());
  return sprites;
}

void ObstacleCourseFocusVignette::DestroySplineVignetteElements(Sprites& sprites) {
  for (Ref<SpriteRenderer> sprite : std::exchange(sprites, {})) Destroy(NodeOf(sprite));
}

}  // namespace KanvoVesko::TeaParty
