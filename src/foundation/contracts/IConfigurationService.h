#pragma once

#include "foundation/Prelude.h"
#include "foundation/collections/DataStore.h"

namespace Wenmoor::Core {

// The read-only configuration that the build put into the app. A missing entry reads as "".
class IConfigurationService : public IReadOnlyDataStore {
 public:
  virtual std::string BundleId() const = 0;
  virtual std::string AppStore() const = 0;
  virtual std::string Version() const = 0;
  virtual std::string BuildNumber() const = 0;
  // "staging" or "production", in any case; "staging" when none is configured.
  virtual std::string DeploymentTarget() const = 0;
};

}  // namespace Wenmoor::Core
