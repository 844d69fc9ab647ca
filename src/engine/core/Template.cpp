/*
 * Builds the node trees behind Template. BuildDormant makes a new dormant tree on each call, while
 * Prototype builds one on first use, parks it in the prototypes' scene and keeps it until the
 * definition is destroyed.
 */
#include "engine/core/Template.h"

#include "engine/core/internal/Lifecycle.h"

namespace Engine::Internal {

TemplateDefinition::TemplateDefinition(std::string name, std::function<void(Ref<Node>)> build)
    : name(std::move(name)), build(std::move(build)) {}

TemplateDefinition::~TemplateDefinition() { Destroy(prototype); }

Ref<Node> TemplateDefinition::BuildDormant(Ref<Node> parent, std::optional<Pose> worldPose) {
  const Ref<Node> root = parent ? parent->AddDormantChild(name) : Node::CreateDormant(name);
  // Needs a definition owned by a shared_ptr, as Template's constructor makes it.
  root->source = shared_from_this();
  root->layer = Layers::Default;  // an instance is the same wherever it is put
  try {
    build(root);
  } catch (...) {
    DestroyNow(root);
    throw;
  }
  // Comes after the builder, so the requested pose wins.
  if (worldPose) root->SetPositionAndRotation(worldPose->position, worldPose->rotation);
  return root;
}

Ref<Node> TemplateDefinition::Prototype() {
  if (!prototype) {
    prototype = BuildDormant(nullptr, {});
    prototype->source = nullptr;  // or the two would keep each other for ever
    prototype->MoveToScene(PrototypeScene());
  }
  return prototype;
}

void ThrowEmptyTemplate() { throw Error("Used an empty template"); }

}  // namespace Engine::Internal
