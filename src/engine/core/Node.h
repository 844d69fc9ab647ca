#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace Engine {

class Scene;
template <class T>
class Template;

namespace Internal {
struct TemplateDefinition;
}

// What stays the same when a node changes parent.
enum class Keep { WorldPose, LocalPose };

// A named place in a scene, with a pose, children and components. It is not a base class: behaviour goes in components.
// Its parent or its scene owns it, and Destroy ends it.
//
// A dormant tree runs no hooks, so that it can be configured in any order; waking it then creates its components in
// the order they were added. Lists are returned as copies, so they can be walked while the tree changes.
class Node final : public Object {
 public:
  // A root of the active scene.
  static Ref<Node> Create(std::string name);
  static Ref<Node> CreateDormant(std::string name);
  // The child starts on this node's layer.
  Ref<Node> AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = Identity);
  // The same, for configuring under a live parent: call Wake when done.
  Ref<Node> AddDormantChild(std::string name, Vec3 localPosition = {}, Quat localRotation = Identity);
  void Wake();

  // ---- Identity
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // "Root/Child/This".
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  int Layer() const { return layer; }
  void SetLayer(int value);
  void SetLayerRecursively(int value);
  // The template that this node is the root of an instance of, if any.
  Template<Node> Source() const;

  // ---- Activity
  bool IsActiveSelf() const { return activeSelf; }
  // Awake, and active with all its ancestors.
  bool IsActive() const { return active; }
  void SetActive(bool value);

  // ---- Hierarchy
  Ref<Node> Parent() const { return parent; }
  Ref<Node> Root() const;
  // Appends to the new parent's children; an empty parent makes it a root of its scene.
  void SetParent(Ref<Node> newParent, Keep keep = Keep::WorldPose);
  std::vector<Ref<Node>> Children() const { return {children.begin(), children.end()}; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<Node> Child(int index) const;
  // By name or by a path "A/B" of names, inactive children included.
  Ref<Node> Find(std::string_view path) const;
  // By name at any depth.
  Ref<Node> FindDescendant(std::string_view name) const;
  // True for the node itself too.
  bool IsWithin(Ref<Node> ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  Ref<Scene> GetScene() const;
  // Each of these makes the node a root. A persistent one survives scene loads.
  void MoveToScene(Ref<Scene> destination);
  void MakePersistent();

  // ---- Pose. A value that is not finite is refused with a logged error.
  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  Vec3 LocalEulerAngles() const { return Engine::EulerAngles(localRotation); }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalScale(Vec3 value);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const {
    WorldMatrix();
    return worldRotation;
  }
  Vec3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
  // Exact unless a turned node sits under an unevenly scaled one.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(Vec3 position, Quat rotation);

  Vec3 Right() const { return Rotation() * Engine::Right; }
  Vec3 Up() const { return Rotation() * Engine::Up; }
  Vec3 Forward() const { return Rotation() * Engine::Forward; }

  // In world space.
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }
  void RotateWorld(Quat turn) { SetRotation(turn * Rotation()); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  // About the node's own axes.
  void Rotate(Quat turn) { SetLocalRotation(localRotation * turn); }
  // Looking at its own position changes nothing.
  void LookAt(Vec3 point, Vec3 up = Engine::Up);

  const Mat4& WorldMatrix() const {
    if (stale) RefreshWorldPose();
    return worldMatrix;
  }
  // Points move, turn and scale; vectors turn and scale; directions only turn. An axis of scale 0 inverts to 0.
  Vec3 TransformPoint(Vec3 local) const { return MultiplyPoint(WorldMatrix(), local); }
  Vec3 TransformVector(Vec3 local) const { return MultiplyVector(WorldMatrix(), local); }
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformPoint(Vec3 world) const { return InverseTransformVector(world - Position()); }
  Vec3 InverseTransformVector(Vec3 world) const;
  Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

  // ---- Components. On an active node OnCreate and OnEnable run inside Add, after `configure(T&)`.
  template <class T, class Configure>
  Ref<T> Add(Configure configure) {
    T* component = new T();
    Attach(component, Component::TraitsOf<T>());
    const Ref<T> added = component;
    configure(*component);
    WakeComponent(*component);
    return added;
  }
  template <class T>
  Ref<T> Add() {
    return Add<T>([](T&) {});
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? existing : Add<T>();
  }

  // T is a class or an interface. Searches begin with this node, active or not; downward ones go depth first.
  // Inside a dormant tree, only nodes switched off by SetActive count as inactive.
  template <class T>
  Ref<T> Get() const {
    return Search(Scope::Self, IncludeInactive::Yes, &Matches<T>, nullptr).template As<T>();
  }
  template <class T>
  Ref<T> GetInParent(IncludeInactive inactive = IncludeInactive::No) const {
    return Search(Scope::Upward, inactive, &Matches<T>, nullptr).template As<T>();
  }
  template <class T>
  Ref<T> GetInChildren(IncludeInactive inactive = IncludeInactive::No) const {
    return Search(Scope::Downward, inactive, &Matches<T>, nullptr).template As<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return SearchAll<T>(Scope::Self, IncludeInactive::Yes);
  }
  template <class T>
  std::vector<Ref<T>> GetAllInParent(IncludeInactive inactive = IncludeInactive::No) const {
    return SearchAll<T>(Scope::Upward, inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(IncludeInactive inactive = IncludeInactive::No) const {
    return SearchAll<T>(Scope::Downward, inactive);
  }

  // Goes up whenever a component is added to any node, so that a cache of look-ups knows when to look again. A
  // component that is destroyed tests as none at once, and needs no count.
  static std::uint64_t ComponentsAdded() { return componentsAdded; }

  // This node and everything below it, depth first.
  std::vector<Ref<Node>> Subtree(IncludeInactive inactive = IncludeInactive::No) const;

 private:
  friend struct Internal::Lifecycle;
  friend struct Internal::TemplateDefinition;

  enum class Scope { Self, Upward, Downward };
  using Matcher = bool (*)(Component&);

  explicit Node(std::string name) : name(std::move(name)) {}
  ~Node() override = default;

  template <class T>
  static bool Matches(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
  }
  // The first match; or, given `all`, every match.
  Ref<Component> Search(Scope scope, IncludeInactive inactive, Matcher matches, std::vector<Ref<Component>>* all) const;
  template <class T>
  std::vector<Ref<T>> SearchAll(Scope scope, IncludeInactive inactive) const {
    std::vector<Ref<Component>> found;
    Search(scope, inactive, &Matches<T>, &found);
    std::vector<Ref<T>> result(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) result[i] = found[i].As<T>();
    return result;
  }

  void Attach(Component* component, Component::Traits traits);
  static void WakeComponent(Component& component);
  void Relink(Node* newParent, Ref<Scene> newScene, Keep keep);
  std::vector<Node*>& Siblings() const;
  bool Accepts(bool finite, const char* what) const;
  void MarkMoved();
  void RefreshWorldPose() const;

  static inline std::uint64_t componentsAdded = 0;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale = One;
  mutable bool stale = true;  // if set, it is set on every descendant too
  bool watchedForMoves = false;
  bool activeSelf = true, active = false, dormant = false, destroying = false;
  int layer = Layers::Default;
  mutable Mat4 worldMatrix;
  mutable Quat worldRotation;

  Node* parent = nullptr;
  Ref<Scene> scene;  // of a root
  std::vector<Node*> children;
  std::vector<Component*> components;
  std::string name;
  std::string tag;
  std::shared_ptr<Internal::TemplateDefinition> source;
};

// Destroys a node with its descendants, or one component, at the end of the step. Harmless when repeated or empty.
void Destroy(Ref<Object> object);
void DestroyAfter(Ref<Object> object, float seconds);
void DestroyNow(Ref<Object> object);

// The node of a component that is held by an interface; empty when the component is gone.
template <class T>
Ref<Node> NodeOf(const Ref<T>& component) {
  const Ref<Component> found = component.template As<Component>();
  return found ? found->GetNode() : nullptr;
}

template <class T>
Ref<T> Component::Get() const {
  return node->Get<T>();
}
template <class T>
Ref<T> Component::GetInParent(IncludeInactive inactive) const {
  return node->GetInParent<T>(inactive);
}
template <class T>
Ref<T> Component::GetInChildren(IncludeInactive inactive) const {
  return node->GetInChildren<T>(inactive);
}
template <class T>
std::vector<Ref<T>> Component::GetAllInChildren(IncludeInactive inactive) const {
  return node->GetAllInChildren<T>(inactive);
}

}  // namespace Engine
