#pragma once

namespace Content::DeveloperTools {

// The only place where the debug window shows: nothing in the app opens this scene.
inline constexpr const char* WorkbenchScene = "SCN_Workbench";

// The debug window's template and factories, the debug server's pages, and the scene above.
void Register();

}  // namespace Content::DeveloperTools
