#pragma once

#include "devtools/window/members/DataProviders.h"

namespace Wenmoor::DebugWindow::DataProviders {

// Facts about the build, timing, memory, the device and its graphics.
class AppDetailsMemberProvider : public StaticClassMemberProviderBase {
 public:
  AppDetailsMemberProvider();
  std::string Title() const override { return "App Info"; }
};

}  // namespace Wenmoor::DebugWindow::DataProviders
