#pragma once

#include "content/Content.h"

// The joints that clips can name, and where they are on a bear of size 1. Each is on the right; the left mirrors it.
//
//   Body                     bounces and squashes about the root
//     Stance                 the posture: seated, on all fours, tumbled over
//       LegLeft, LegRight
//       Torso
//         ReachLeft, ReachRight   move one to place that paw, and turn it to tip what the paw holds
//         Neck                    turned by looking
//           Head                  turned by acting
//             Face                its material values are the expression (BearMaterials.h)
//               EarLeft, EarRight
namespace Content::BearSkeleton {

// From the feet.
inline constexpr Vec3 Hip{0.185f, 0.42f, 0}, Waist{0, 0.4f, 0};
inline constexpr float BottomHeight = 0.25f;

// From the waist.
inline constexpr Vec3 Shoulder{0.27f, 0.47f, 0}, PawAtRest{0.51f, 0.14f, 0.08f}, Neck{0, 0.6f, 0};
inline constexpr float ArmLength = 0.41f;

// From the neck.
inline constexpr Vec3 HeadCentre{0, 0.4f, 0.02f};

// From the centre of the head.
inline constexpr Vec3 Crown{0, 0.47f, 0}, Mouth{0, -0.2f, 0.55f}, EarRoot{0.33f, 0.3f, -0.02f};
inline constexpr float EarSplay = 34;

}  // namespace Content::BearSkeleton
