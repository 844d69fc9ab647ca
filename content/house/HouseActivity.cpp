/*
 * Picks light from an indoor flag, and builds a standalone view on an activity's root.
 */
#include "content/house/HouseActivity.h"

#include "content/house/HouseRoom.h"
#include "content/scenery/Outdoors.h"

namespace Content::House {

Lighting LightingOf(bool indoors) { return indoors ? Indoors() : Outdoors::Day(); }

void AddViewWhenAlone(Ref<Node> root, const CarouselActivity& activity) {
  // A live controller stands for the carousel's master scene; going on would add a second camera
  // and light.
  if (SceneTransitionController::Instance()) return;
  if (activity.indoors) {
    Outdoors::AddLighting(root, Indoors());
  } else {
    Outdoors::AddCountryside(root);
  }
  Outdoors::AddCamera(root, activity.viewpoint, activity.pivot);
}

}  // namespace Content::House
