#pragma once

#include "content/Content.h"

namespace Engine {
class Animator;
class Renderer;
class Texture;
struct Portrait;
}  // namespace Engine

// How the five figures look and move. What makes one work is in FigureRig.h.
namespace Content {

enum class Bear { Zorbin, Tuvva, Koshel, Ramsa, Quorrin };

// Every node here lies below the root and at rest is unrotated (+z ahead, +y up). All but the neck and the wig keep
// unit scale however the bear squashes, so anything can be parented to them.
struct BearBody {
  Ref<Animator> animator;
  Ref<Node> neck;     // the joint that the two head rotation floats turn
  Ref<Node> head;     // moves with the head; the mouth is 0.3 ahead of it and 0.2 above
  Ref<Node> headTop;  // where a hat sits
  Ref<Node> wig;      // a tuft or a bow, hidden under a hat
  // Where the grip of a held item goes. They move with the paws, and keep an item upright in the holding pose.
  Ref<Node> leftHand, rightHand, bothHands;
  Ref<Node> mouth;  // crumbs fly from here
  // A blink swaps "_MainTex" on these: from the main texture of the first one's material to `eyesClosed`, and back.
  std::vector<Ref<Renderer>> faceRenderers;
  std::shared_ptr<Texture> eyesClosed;
  float height = 2;  // to the top of the head
};

// Builds the body under a dormant `root`, which is at the feet and faces +z, and adds the animator to `root` itself.
// The animator never moves the root. While "isSitting", the root is on the seat and the bear's bottom rests on it.
// It adds no collider and no connector.
BearBody AddBearBody(Ref<Node> root, Bear bear);

// A moment of an animation: `seconds` after an animator parameter was set to `value`.
struct BearPose {
  const char* parameter = "walkSpeed";
  float seconds = 0;
  float value = 1;
};

namespace BearPoses {
inline constexpr BearPose Standing{.value = 0}, Waving{"Wave", 0.5f}, Cheering{"Cheer", 0.42f}, Laughing{"Laugh", 0.5f};
inline constexpr BearPose Sitting{"isSitting", 1}, Running{"walkSpeed", 0.3f, 5}, Leaping{"isJumping", 0.4f};
}  // namespace BearPoses

// A statue: a body with no rig under a dormant `root`, frozen in the pose. Props can be added to its hands.
BearBody AddPosedBear(Ref<Node> root, Bear bear, BearPose pose = BearPoses::Waving);
// The same in a picture. At a yaw of 180 it faces a portrait's camera.
void AddToPortrait(Portrait& portrait, Bear bear, BearPose pose = BearPoses::Waving, Vec3 position = {},
                   float yaw = 180);

}  // namespace Content
