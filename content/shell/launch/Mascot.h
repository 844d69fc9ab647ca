#pragma once

#include "content/kit/MeshKit.h"

// Zorbin's head by itself, pulling faces: it greets the child on the splash, the loading screen and the dialogs.
namespace Content::Mascot {

enum class Face { Smiling, Laughing, Winking, Wondering, Sorry };

// About 2.2 across, round its origin, looking along -z.
MeshPtr Head(Face face);
SpritePtr Picture(Face face);

}  // namespace Content::Mascot
