#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "tests/support/Fingers.h"

namespace Testing {

// A main camera ten units before the origin, looking at it. At that depth a unit is a tenth of the screen's height.
inline Ref<Camera> AddFlatCamera(Ref<Node> parent) {
  auto node = parent->AddChild("Camera", Backward * 10);
  node->SetTag(Camera::MainTag);
  return node->Add<Camera>([](Camera& camera) { camera.orthographic = true; });
}

inline Ref<Node> AddTouchBox(Ref<Node> parent, std::string name, Vec3 position = {}, Vec3 size = One * 2) {
  auto node = parent->AddChild(std::move(name), position);
  node->Add<BoxCollider>([&](BoxCollider& box) { box.size = size; });
  return node;
}

// Writes down the names of events as they are raised.
class Heard {
 public:
  template <class... Args>
  void Note(Event<Args...>& event, std::string name) {
    event.Add(Unowned, [this, name] { Add(name); });
  }
  void Add(std::string name) { names.push_back(std::move(name)); }
  Strings Take() { return std::exchange(names, {}); }

 private:
  Strings names;
};

}  // namespace Testing
