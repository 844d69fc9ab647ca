#pragma once

#include <string>
#include <vector>

namespace Wenmoor::AssetValidation {

// A component that the scene validator looks at. Implement one of the two below.
class IValidatableBase {
 public:
  virtual ~IValidatableBase() = default;
};

class IValidatable : public virtual IValidatableBase {
 public:
  virtual bool IsValid(std::vector<std::string>& errorMessages) = 0;
};

// Asks for a check of the fields that the class describes with Reflection::SerializeField.
class IValidatableSerializedFields : public virtual IValidatableBase {};

}  // namespace Wenmoor::AssetValidation
