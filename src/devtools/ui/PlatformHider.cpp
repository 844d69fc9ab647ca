/*
 * Switches its node on or off by the configured store name, at each lifecycle moment whose flag is
 * set.
 */
#include "devtools/ui/PlatformHider.h"

#include "engine/formats/Texts.h"
#include "foundation/contracts/IConfigurationService.h"
#include "foundation/services/ServiceContainer.h"

namespace Wenmoor::UI {

bool PlatformHider::ShouldHide() const {
  if (!googleNBO) return false;
  const auto configuration = ServiceContainer::GetService<IConfigurationService>();
  return configuration && Texts::EqualsIgnoringCase(configuration->AppStore(), GoogleNboStore);
}

void PlatformHider::ApplyIf(bool wanted) {
  // This works both ways: a node that need not hide is made active.
  if (wanted) GetNode()->SetActive(!ShouldHide());
}

}  // namespace Wenmoor::UI
