#pragma once

#include "activity/carousel/AbstractSceneController.h"
#include "activity/carousel/SceneTransitionController.h"
#include "activity/ui/LearningGoals.h"
#include "content/Content.h"
#include "engine/render/Lighting.h"

// The two kinds of scene that a carousel playpack is made of.
namespace Content {

// From one activity to the next, along x. The carousel wraps half a gap past each end, so the backdrop must look the
// same in those two places.
inline constexpr float CarouselGap = 50;

// The master scene: the carousel, the only main camera, the two arrows and the home button. `gap` is the distance
// between neighbouring activities, the same as each activity's own.
Ref<SceneTransitionController> AddCarousel(Ref<Node> stage, std::vector<std::string> activityAddresses,
                                           float gap = CarouselGap);

// A node for what the master scene lays round the whole row, such as the country that the activities look out on: it
// is switched off while the camera rests at a walled-in activity, so that it costs those pictures nothing.
Ref<Node> AddBackdrop(Ref<Node> stage, std::string name);

struct CarouselActivity {
  std::string address;
  int index = 0;            // its place in the master scene's list
  float gap = CarouselGap;  // its origin is at x index * gap
  // Relative to the activity's own origin.
  Vec3 viewpoint{0, 4.5f, -10.5f};
  Vec3 pivot{0, 1.3f, 0};
  // They must differ from its neighbours', or they fade out as it slides in.
  std::string ambientLoop, musicLoop;
  bool indoors = false;
  // Whether its walls hide the master scene's backdrop from its camera at rest (see AddBackdrop).
  bool walledIn = false;
  // What the master scene's light fades to as it slides in; none keeps the light as it is.
  std::optional<Lighting> lighting;
  // The term of what to play at home, and the two goals, for the pop-up of the first visit. None without a term.
  std::string playIdeaId;
  std::array<Effects::LearningGoal, 2> learningGoals{};
};

// The activity's origin, to build it under.
Ref<Node> AddActivityRoot(Ref<Node> stage, const CarouselActivity& activity);
// Gives a controller on that node its place in the carousel, its sound and its three transitions.
Ref<TransitionData> WireActivity(Ref<SceneControllerBase> controller, const CarouselActivity& activity);

template <class Controller>
Ref<Controller> AddActivity(Ref<Node> stage, const CarouselActivity& activity) {
  const Ref<Controller> controller = AddActivityRoot(stage, activity)->template Add<Controller>();
  WireActivity(controller, activity);
  return controller;
}

}  // namespace Content
