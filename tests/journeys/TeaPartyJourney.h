#pragma once

#include "Playpacks/00_TeaParty/TeaPartyTokkel.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {

// Plays the tea party as a child does. A test begins in the garden, opened from the home screen, as soon as it takes
// touches; it fails at its end if anything was asked for that does not exist.
//
//   using CourseJourney = TeaPartyJourney;
//   TEST_F(CourseJourney, Starts) { PanTo(15); app.Tap("StartCourse"); }
class TeaPartyJourney : public testing::Test {
 protected:
  enum class Exit { HomeButton, BackKey };

  void SetUp() override;
  void TearDown() override;

  // From the home screen.
  void OpenGarden();
  void PanTo(float x) { app.PanTo(x); }
  // Ends on the home screen, and expects none of the garden's sounds to go on there.
  void LeaveGarden(Exit exit);
  // Use this and not the driver's, which would lose what is missing.
  Drive::JournalPage TakeJournal();

  template <class T>
  static Ref<T> Find(const Drive::Target& target) {
    return target.RequireNode()->Get<T>();
  }
  static Ref<TeaParty::TeaPartyTokkel> Zorbin() { return Find<TeaParty::TeaPartyTokkel>("Zorbin"); }
  static Ref<TeaParty::TeaPartyTokkel> Ramsa() { return Find<TeaParty::TeaPartyTokkel>("Ramsa"); }

  Drive::Driver app{"SCN_MainMenu"};
};

}  // namespace Testing
