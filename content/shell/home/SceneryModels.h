#pragma once

#include "content/kit/MeshKit.h"
#include "engine/render/Texture.h"

// What the home screen's landscape has beyond the shared outdoors.
namespace Content::Home {

// A strip of hills that joins itself at both ends, standing on its pivot.
struct Ridge {
  Color crest, foot;
  int humps = 2;
  float phase = 0;
};
SpritePtr RidgeSprite(const Ridge& ridge);

MeshPtr BrickStack(int seed);  // 1.5 high
MeshPtr Snowman();             // 2
MeshPtr SnowyPine();           // 4
MeshPtr SnowDrift();           // 0.3
MeshPtr Present(Color paper);  // 0.8
MeshPtr Balloon(Color stripes, float altitude);
MeshPtr SleepyMoon();  // about its centre, 2 across
// Twinkling, over a rectangle about the origin.
void AddStars(Ref<Node> parent, Vec3 position, Vec2 size);

}  // namespace Content::Home
