#pragma once

#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {

// Plays the beach as a child does. A test begins on the beach, opened from the home screen by its cover, as soon as
// it takes touches; it fails at its end if anything was asked for that does not exist.
class BeachJourney : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // From the home screen, by touch. Ends when the home screen has gone.
  void OpenBeach();
  // Use this and not the driver's, which would lose what is missing.
  Drive::JournalPage TakeJournal();

  Drive::Driver app{"SCN_MainMenu"};
  float revealedAt = -1;  // when the beach began to show, and its play to run
};

}  // namespace Testing
