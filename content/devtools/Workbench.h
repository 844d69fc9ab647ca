#pragma once

#include "content/Content.h"

namespace Content::DeveloperTools {

// Replaces the debug service by one that has the window, a log history and every marked member.
void InstallDebugWindow();

// The showcase, with the debug window and the screenshot tool over it. Both stay through later scenes.
void BuildWorkbench(Ref<Node> stage);

}  // namespace Content::DeveloperTools
