/*
 * Builds a small scene in which bricks can be dragged and snapped. Nodes are made dormant, given
 * their components and then woken, so that they wake complete. Seated bricks start out as loose
 * ones and are then connected by code.
 */
#pragma once

#include "content/toybox/BrickRig.h"
#include "engine/render/Camera.h"

namespace Testing {

using namespace Content;

// A camera, a base plate and invisible bricks, for tests and benchmarks of snapping.
class BrickYard {
 public:
  explicit BrickYard(int plateStuds = 8) {
    const auto eye = Node::Create("Camera");
    eye->SetTag(Camera::MainTag);
    eye->SetPosition({0, 7, -9});
    eye->LookAt(Up);
    camera = eye->Add<Camera>([](Camera& lens) { lens.fieldOfView = 36; });

    // Sunk by its own height, so its top lies at y = 0 and a brick seated on it has y = 0 too.
    const auto node = root->AddDormantChild("Plate", Down * PlateHeight);
    plate = AddBrickRig(node, {plateStuds, plateStuds, PlateHeight});
    plate->isGroundBrick = true;
    node->Wake();
  }

  Ref<BrickConnectivity> Loose(const std::string& name, Vec3 position, BrickSize size = {}) const {
    const auto node = root->AddDormantChild(name, position);
    const auto brick = AddBrickRig(node, size);
    MakeDraggable(node);
    node->Get<DragSettings>()->dragAngles = {};
    node->Wake();
    return brick;
  }

  // Seats a brick's first hole on a peg of `lower`.
  Ref<BrickConnectivity> Seated(const std::string& name, Ref<BrickConnectivity> lower, int peg,
                                BrickSize size = {}) const {
    const auto brick = Loose(name, {}, size);
    // The false keeps this connection out of the events: a watched plate hears nothing of it.
    brick->Connect(lower->pegs.at(peg), brick->holes.front(), false);
    return brick;
  }

  Ref<Node> root = Node::Create("Yard");
  Ref<Camera> camera;
  Ref<BrickConnectivity> plate;
};

}  // namespace Testing
