#pragma once

#include "content/figures/Bear.h"
#include "content/kit/MeshKit.h"
#include "engine/render/Portrait.h"

// The pictures of the playpacks, rendered from models.
namespace Content::CoverArt {

// Sky and ground for a cover, to which the subjects are added. The picture shows x from -2.1 to 2.1, and up to about
// y = 3.6, at z = 0; keep subjects within z = -1.5..2.5. The play button hides the middle of its bottom edge.
Portrait Stage(Color sky, Color ground);
void Place(Portrait& cover, MeshPtr mesh, Vec3 position, float yaw = 0, float scale = 1);
// Portraits have no shadows: this puts a darker patch on the ground.
void AddShade(Portrait& cover, Color ground, Vec3 position, float radius);

}  // namespace Content::CoverArt

namespace Content::Models {

// Both stand on their origin and face -z.
MeshPtr Cottage(Color walls, Color roof);  // 3.2 high
MeshPtr SmilingSun();                      // about its centre, 2 across

}  // namespace Content::Models
