#pragma once

#include "activity/carousel/SceneTransitionController.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {

// The drive as a child reaches it: from the home screen by its cover, then by the arrows to an activity.
//
//   DriveApp app{Content::GoForADrive::Statue.index};  // the statue, on show and taking touches
class DriveApp : public Drive::Driver {
 public:
  enum class Exit { HomeButton, BackKey };

  // Opens the drive, and slides the shorter way to that activity.
  explicit DriveApp(int activity = 0);

  void OpenDrive();
  // Taps that arrow and waits until the activity it leads to is on show and its neighbours are loaded.
  void SlideRight() { Slide("RightArrow"); }
  void SlideLeft() { Slide("LeftArrow"); }
  void SlideTo(int activity);
  // Ends on the home screen, and expects none of the drive's sounds to go on there.
  void Leave(Exit exit);

  static Ref<SceneTransitionController> Carousel() { return SceneTransitionController::Instance(); }
  static int Current() { return Carousel()->CurrentTransitionIndex(); }
  // The activity scenes that are loaded, in the carousel's order.
  Strings LoadedActivities() const;

 private:
  void Slide(const char* arrow);
  void WaitUntilSettled();
};

}  // namespace Testing
