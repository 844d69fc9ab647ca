#pragma once

#include "content/figures/Bear.h"
#include "content/kit/MeshKit.h"

namespace Content {

// What tells one bear from another, besides the details on its meshes.
struct BearLook {
  Color fur, shirt, iris, brows;
  float size = 1;
  float headSize = 1;  // a grown-up's is smaller for its body
  float browWidth = 0.011f;
  bool hasLashes = false, hasFreckles = false;
};

BearLook LookOf(Bear bear);

// Each has its origin at its joint (BearSkeleton.h).
namespace BearModels {

MeshPtr Head(Bear bear);
MeshPtr Wig(Bear bear);
MeshPtr Torso(Bear bear);

// One mesh serves both sides of all five bears: BearMaterials::Dress gives it its colours.
MeshPtr Ear();
MeshPtr Arm();
MeshPtr Paw();
MeshPtr Leg();

}  // namespace BearModels
}  // namespace Content
