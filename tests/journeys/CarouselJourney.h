#pragma once

#include "activity/carousel/SceneTransitionController.h"
#include "content/common/CarouselEntry.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {

// What a journey needs to know of a carousel playpack.
struct CarouselPack {
  int cover;  // its place among the home screen's covers
  const char* master;
  std::vector<Content::CarouselEntry> activities;
  // Parts of the ids of its own sounds, none of which may go on at home.
  Strings ownSounds;
};

// A carousel playpack as a child reaches it: from the home screen by its cover, then by the arrows to an activity.
//
//   DriveApp app{Content::GoForADrive::Statue.index};  // the statue, on show and taking touches
class CarouselApp : public Drive::Driver {
 public:
  enum class Exit { HomeButton, BackKey };

  // Opens the playpack, and slides the shorter way to that activity.
  CarouselApp(CarouselPack pack, int activity);

  void Open();
  // Taps that arrow and waits until the activity it leads to is on show and its neighbours are loaded.
  void SlideRight() { Slide("RightArrow"); }
  void SlideLeft() { Slide("LeftArrow"); }
  void SlideTo(int activity);
  // Ends on the home screen, and expects none of the playpack's sounds to go on there.
  void Leave(Exit exit);

  static Ref<SceneTransitionController> Carousel() { return SceneTransitionController::Instance(); }
  static int Current() { return Carousel()->CurrentTransitionIndex(); }
  // The activity scenes that are loaded, in the carousel's order.
  Strings LoadedActivities() const;
  // The activity and its two neighbours, in the carousel's order: what is loaded while it is on show.
  Strings AroundOf(int activity) const;
  static Strings MusicPlaying();

  // From the first activity, round the carousel to the right and back to the left, each activity with its own loaded
  // neighbours and playing only its own music: one piece for each, in the carousel's order.
  void ExpectGoesRoundBothWays(const Strings& music);
  // A few seconds in, leaves by that way, and expects the home screen alone, in silence.
  void ExpectLeavesInSilence(Exit exit);

  const CarouselPack pack;

 private:
  void Slide(const char* arrow);
  void WaitUntilSettled();
};

class DriveApp : public CarouselApp {
 public:
  explicit DriveApp(int activity = 0);
};

class HouseApp : public CarouselApp {
 public:
  explicit HouseApp(int activity = 0);
};

}  // namespace Testing
