/*
 * Runs the scene check when the component starts and again after each scene load, and keeps the
 * failing components for the debug window to report. OnCreate lets only one instance live, and
 * OnStart lets it go on only in the editor. The checking itself is done by
 * Utilities::IsActiveSceneValid.
 */
#include "devtools/validation/RuntimeSceneValidator.h"

#include "devtools/reflection/Describe.h"
#include "devtools/validation/AssetValidation.h"
#include "engine/platform/Device.h"

namespace Wenmoor::AssetValidation {
namespace {

// The constant exists for its initializer, which registers the interface's members before they are
// looked up by name.
[[maybe_unused]] const auto members =
    Describe<IRuntimeSceneValidator>()
        .Property("LastValidationResult", &IRuntimeSceneValidator::LastValidationResult, nullptr)
        .Method("RunSceneValidation", &IRuntimeSceneValidator::RunSceneValidation);

}  // namespace

Ref<IRuntimeSceneValidator> RuntimeSceneValidator::Create() {
  const Ref<Node> node = Node::Create("RuntimeSceneValidator");
  node->MakePersistent();
  return node->Add<RuntimeSceneValidator>();
}

std::string RuntimeSceneValidator::LastValidationResult() const {
  if (invalidComponents.empty()) return "Previous scene validation passed";
  return fmt::format("{0} Invalid items", invalidComponents.size());
}

void RuntimeSceneValidator::ValidateScene(bool shouldLogErrors) {
  // The list of failing components is refreshed even when logging is off. Only the log lines
  // depend on the flag.
  if (Utilities::IsActiveSceneValid(&invalidComponents, shouldLogErrors) || !shouldLogErrors) return;
  Log::Error("<color=\"#FF6666\">SCENE CONFIG IS INVALID!</color> {0} error(s), see above logs above for details",
             invalidComponents.size());
}

void RuntimeSceneValidator::OnCreate() {
  if (instance) {
    Log::Warning("Multiple RuntimeSceneValidator instances found, this one will be destroyed");
    return DestroyNow(this);
  }
  instance = this;
}

void RuntimeSceneValidator::OnStart() {
  if (!Device::IsEditor()) {
    Log::Warning("RuntimeSceneValidator should not be used outside of the editor");
    return DestroyNow(this);
  }
  GetNode()->MakePersistent();
  // Covers the scenes that are already loaded, for which the event below won't come.
  RunSceneValidation();
  Scenes::OnLoaded().Add(this, &RuntimeSceneValidator::RunSceneValidation);
}

}  // namespace Wenmoor::AssetValidation
