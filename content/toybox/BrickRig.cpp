/*
 * Gives a node the holes, studs and boxes that let it act as a brick. AddBrickRig adds the
 * connectivity, walks the grid for connectors and then hands over to AddBrickColliders, which
 * makes the body box and passes the corners of the fit box on to AddFitBox. Whatever is made sits
 * on a child of the brick's node and is also recorded in a field of the BrickConnectivity.
 */
#include "content/toybox/BrickRig.h"

#include "content/SceneLayers.h"
#include "engine/physics/Collider.h"

namespace Content {
namespace {

// The fit box is smaller than the body, so that neighbours, and a brick on its way down onto studs, do not meet it.
constexpr float FitInset = 0.02f;

template <class Connector>
Ref<Connector> AddConnector(Ref<BrickConnectivity> brick, std::vector<Ref<Connector>>& list, const char* name,
                            Vec3 position, ConnectionType type) {
  const auto connector = brick->GetNode()->AddChild(name, position)->template Add<Connector>();
  connector->connectionType = type;
  list.push_back(connector);
  return connector;
}

Ref<BoxCollider> AddBox(Ref<Node> brick, const char* name, int layer, Vec3 min, Vec3 max) {
  const auto node = brick->AddChild(name);
  node->SetLayer(layer);
  const auto box = node->Add<BoxCollider>();
  box->center = (min + max) / 2;
  box->size = max - min;
  return box;
}

}  // namespace

Ref<Peg> AddPeg(Ref<BrickConnectivity> brick, Vec3 position, ConnectionType type) {
  return AddConnector(brick, brick->pegs, "Peg", position, type);
}

Ref<Hole> AddHole(Ref<BrickConnectivity> brick, Vec3 position, ConnectionType type) {
  return AddConnector(brick, brick->holes, "Hole", position, type);
}

void AddBrickColliders(Ref<BrickConnectivity> brick, Vec3 extent) {
  const Vec3 min{-extent.x / 2, 0, -extent.z / 2}, max = min + extent;
  // The top gives way by a stud's height, but by no more than half the body, so that a thin one
  // keeps some box. A body 0.1 high loses 0.05, not 0.08, and its fit box spans 0.02 to 0.05.
  const Vec3 fitMax = max - Vec3{FitInset, std::min(StudHeight, extent.y / 2), FitInset};
  brick->bodyCollider = AddBox(brick->GetNode(), "Body", Layers::Default, min, max);
  AddFitBox(brick, min + FitInset, fitMax);
}

void AddFitBox(Ref<BrickConnectivity> brick, Vec3 min, Vec3 max) {
  const auto fit = AddBox(brick->GetNode(), "Fit", SceneLayers::BrickFit, min, max);
  fit->isGauge = true;
  brick->penetrationTestColliders.push_back(fit);
}

Ref<BrickConnectivity> AddBrickRig(Ref<Node> node, BrickSize size, std::function<bool(int x, int z)> hasStud) {
  const auto brick = node->Add<BrickConnectivity>();
  brick->isGroundBrick = false;
  for (int z = 0; z < size.depth; ++z) {
    for (int x = 0; x < size.width; ++x) {
      AddHole(brick, size.Cell(x, z));
      // Calling an empty std::function throws, hence the test before the call.
      if (!hasStud || hasStud(x, z)) AddPeg(brick, size.Cell(x, z) + Up * size.height);
    }
  }
  AddBrickColliders(brick, size.Extent());
  return brick;
}

}  // namespace Content
