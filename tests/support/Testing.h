#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Journal.h"
#include "foundation/Prelude.h"

// Every test has a process of its own, and fails if it logs an error or an exception that it has not taken with
// TakeErrors.
namespace Testing {

using namespace KanvoVesko;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Strings = std::vector<std::string>;

// Lets other threads finish before each step, as the driver does.
void Step(int count = 1);
void StepSeconds(float seconds);
// False when `limit` simulated seconds pass first.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float limit = 30);

// Each gives what has come since it was last called.
Strings TakeErrors();
Strings TakeWarnings();
Strings TakeInfos();
Strings TakeJournal(Journal::Kind kind);

// An empty folder of this test's own, removed when it ends.
const std::filesystem::path& TempFolder();

// EXPECT_TRUE(Near(node->Position(), {1, 2, 3}))
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
testing::AssertionResult NearRotation(Quat actual, Quat expected, float degrees = 0.2f);

}  // namespace Testing
