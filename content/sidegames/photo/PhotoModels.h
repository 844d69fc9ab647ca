#pragma once

#include "content/kit/MeshKit.h"

// The photo game's toys.
namespace Content::Photo::Models {

// A round trampoline for one bear, 1.8 across: legs and a candy-striped padded rim, without its mat.
MeshPtr Trampoline();
// The mat, 1.44 across, on its origin: it sags as a bear lands.
MeshPtr TrampolineMat();
inline constexpr float TrampolineRim = 0.2f;
// A square mat of nine bright tiles to dance on, 1.7 across and flat on its origin.
MeshPtr DanceMat();
// A stick with a ring at its top, held at its foot: the ring, facing +z, is RingHeight above it.
MeshPtr BubbleWand();
inline constexpr float RingHeight = 0.3f;

}  // namespace Content::Photo::Models
