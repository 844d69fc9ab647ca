#pragma once

#include "content/figures/bear/BearModels.h"

namespace Content::BearMaterials {

// Paints for the meshes that all bears share. They are told from real colours by their alpha.
inline constexpr Color FurMark{1, 1, 1, 0}, ShirtMark{1, 1, 1, 0.5f};

// Gives a renderer of such a mesh one bear's colours. Limbs of every colour still draw together.
void Dress(Renderer& limb, Color fur, Color shirt);

// Draws eyes, brows, cheeks and mouth on a head, so that they are sharp at any size and can take any shape between:
//
//   _Joy     0..1   eyes squeezed into happy arches
//   _Alarm   0..1   wide eyes, worried brows
//   _Open    0..1   the mouth
//   _Round   0..1   from a smile to an "oh"
//   _Gaze   -1..1   the eyes glance to the bear's left or right
//
// Its main texture is one texel, which says whether the lids are open.
MaterialPtr Face(const BearLook& look);
TexturePtr EyesClosed();

}  // namespace Content::BearMaterials
