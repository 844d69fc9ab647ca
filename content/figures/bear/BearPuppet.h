#pragma once

#include "content/Content.h"

namespace Engine {
class Animator;
}

namespace Content {

// Finishes each pose that the animator makes. Clips only say where a paw goes: this stretches the arm there. It also
// carries the sockets along, which lie outside the body so that held things are never scaled or squashed with it.
class BearPuppet : public Component {
 public:
  static constexpr int Order = EngineOrder;

  struct Arm {
    Ref<Node> reach, limb, paw;  // children of the torso
    Ref<Node> grip;
  };
  struct Follower {
    Ref<Node> socket, joint;
    Vec3 offset;
  };

  Ref<Animator> animator;
  Arm left, right;
  Ref<Node> bothHands;
  std::vector<Follower> followers;
  float pace = 1;  // short legs take quicker steps

  void Follow();

 protected:
  void OnEnable() override { isOutOfStep = false; }
  void OnTick() override;
  void OnLateTick() override { Follow(); }

 private:
  bool isOutOfStep = false;
};

}  // namespace Content
