#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::AssetValidation {

// What the validator's tab in the debug window offers.
class IRuntimeSceneValidator {
 public:
  virtual ~IRuntimeSceneValidator() = default;
  virtual std::string LastValidationResult() const = 0;
  virtual void RunSceneValidation() = 0;
};

// Logs the badly configured components of each scene that loads. It does so only in a developer's run
// (Device::IsEditor); in any other it removes itself when it starts.
class RuntimeSceneValidator : public Component, public IRuntimeSceneValidator {
 public:
  static Ref<IRuntimeSceneValidator> Create();

  // Of the last run.
  const std::vector<Ref<Component>>& InvalidComponents() const { return invalidComponents; }
  std::string LastValidationResult() const override;
  void RunSceneValidation() override { ValidateScene(true); }
  void ValidateScene(bool shouldLogErrors);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static inline Ref<RuntimeSceneValidator> instance;
  std::vector<Ref<Component>> invalidComponents;
};

}  // namespace Wenmoor::AssetValidation
