#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Node.h"

namespace Engine {
namespace Internal {

struct TemplateDefinition : std::enable_shared_from_this<TemplateDefinition> {
  TemplateDefinition(std::string name, std::function<void(Ref<Node>)> build);
  ~TemplateDefinition();

  Ref<Node> BuildDormant(Ref<Node> parent, std::optional<Pose> worldPose);
  Ref<Node> Prototype();

  std::string name;
  std::function<void(Ref<Node>)> build;
  Ref<Node> prototype;
};

[[noreturn]] void ThrowEmptyTemplate();

}  // namespace Internal

// A named builder of a node tree whose root has a T (a class, an interface, or Node itself). Nothing is ever cloned:
// each instance is built afresh, dormant, and then woken. Copies are cheap and compare equal.
//
//   Template<Ball> ball("Ball", [](Ref<Node> root) { root->Add<Ball>()->radius = 2; });
template <class T>
class Template {
 public:
  Template() = default;
  Template(std::nullptr_t) {}
  Template(std::string name, std::function<void(Ref<Node> root)> build)
      : definition(std::make_shared<Internal::TemplateDefinition>(std::move(name), std::move(build))) {}
  template <class U>
    requires(!std::same_as<U, T> && (std::same_as<T, Node> || std::convertible_to<U*, T*>))
  Template(const Template<U>& other) : definition(other.definition) {}

  // The same builder, giving another of its root's components.
  template <class U>
  Template<U> As() const {
    return Template<U>(definition);
  }

  explicit operator bool() const { return definition != nullptr; }
  template <class U>
  bool operator==(const Template<U>& other) const {
    return definition == other.definition;
  }
  const std::string& Name() const { return Definition().name; }

  // The root keeps the local pose it was built with. Without a parent it joins the active scene. Under a dormant
  // parent it stays dormant until that wakes.
  Ref<T> Instantiate(Ref<Node> parent = {}) const { return Woken(Definition().BuildDormant(parent, {})); }
  Ref<T> Instantiate(Vec3 position, Quat rotation = Identity, Ref<Node> parent = {}) const {
    return Woken(Definition().BuildDormant(parent, Pose{position, rotation}));
  }
  // For configuring an instance before its hooks run: call Wake on its node when done.
  Ref<T> InstantiateDormant(Ref<Node> parent = {}) const { return Pick(Definition().BuildDormant(parent, {})); }

  // An instance that never wakes and belongs to no scene, to read configured fields from.
  Ref<T> Prototype() const { return Pick(Definition().Prototype()); }

 private:
  template <class>
  friend class Template;
  friend class Node;

  explicit Template(std::shared_ptr<Internal::TemplateDefinition> definition) : definition(std::move(definition)) {}

  Internal::TemplateDefinition& Definition() const {
    if (!definition) Internal::ThrowEmptyTemplate();
    return *definition;
  }
  static Ref<T> Pick(Ref<Node> root) {
    if constexpr (std::same_as<T, Node>) {
      return root;
    } else {
      return root->Get<T>();
    }
  }
  static Ref<T> Woken(Ref<Node> root) {
    const Ref<T> picked = Pick(root);
    root->Wake();
    return picked;
  }

  std::shared_ptr<Internal::TemplateDefinition> definition;
};

}  // namespace Engine
