/*
 * Builds a toy chair on a node: model, pegs, collider and navigation obstacle, which all take the
 * seat to be at ChairSeatHeight. RigToyChair calls RigSeat, which also works alone for a chair
 * with other looks.
 */
#include "content/figures/Chairs.h"

#include "content/SceneLayers.h"
#include "content/kit/MeshKit.h"
#include "content/toybox/BrickRig.h"
#include "engine/physics/Collider.h"
#include "figures/seats/TokkelSnapTarget.h"

namespace Content {
namespace {

constexpr Vec3 SeatSize{1, 0.16f, 0.9f};
constexpr float BackDepth = -0.5f;

MeshPtr ChairModel(Color color) {
  return Model(Key("ToyChair", color), [&](MeshKit& kit) {
    const Color frame = Palette::Lighter(color, 0.25f);
    kit.Box(SeatSize + Forward * 0.1f, 0.07f).At(0, ChairSeatHeight - SeatSize.y / 2, -0.05f).Paint(color);
    kit.Cylinder(0.12f, StudHeight, 0.02f).At(Up * ChairSeatHeight).Paint(color);
    kit.Cone(0.1f, 0.085f, ChairSeatHeight - 0.1f).At(0.36f, 0, 0.3f).Paint(frame).Mirror();
    kit.Capsule({0.36f, 0.08f, BackDepth + 0.04f}, {0.36f, 1, BackDepth}, 0.085f).Paint(frame).Mirror();
    kit.Extrude(Outlines::RoundedRect({1.04f, 0.52f}, 0.22f), 0.19f, 0.05f).At(0, 1.05f, BackDepth).Paint(color);
    kit.Extrude(Outlines::Heart(0.3f), 0.23f, 0.02f).At(0, 1.05f, BackDepth).Paint(Palette::Ivory);
  });
}

}  // namespace

void RigSeat(Ref<Chair> chair, Vec3 seatPosition) {
  const Ref<Node> node = chair->GetNode();
  // The chair and the snap target must hold the same peg, so that a drag aims at the place where
  // the chair seats a figure.
  chair->sitPeg = AddPeg(node->GetOrAdd<BrickConnectivity>(), seatPosition, ConnectionType::Logical);
  node->Add<TokkelSnapTarget>()->tokkelSnapPeg = chair->sitPeg;
}

void RigToyChair(Ref<Chair> chair, Color color) {
  const Ref<Node> node = chair->GetNode();
  node->SetLayer(SceneLayers::Props);
  AddModel(node, ChairModel(color));
  RigSeat(chair, Up * ChairSeatHeight);
  // Needs RigSeat first, which makes sure that the node has the connectivity.
  AddPeg(chair->GetBrickConnectivity(), Up * ChairSeatHeight);

  const auto box = node->Add<BoxCollider>();
  // Reaches from the ground to the seat, 0.48 high about a centre at 0.24, so the back above it is
  // left out.
  box->size = {SeatSize.x, ChairSeatHeight, SeatSize.z};
  box->center = Up * ChairSeatHeight / 2;
  const auto obstacle = node->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = box->size;
  obstacle->center = box->center;
}

}  // namespace Content
