#pragma once

#include "content/Content.h"

namespace Content {

// The two pop-ups that an ActivityLearningGoalDisplay shows, and the icon of each goal.
void RegisterLearningGoalScreens();

}  // namespace Content
