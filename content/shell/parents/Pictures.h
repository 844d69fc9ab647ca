#pragma once

#include "engine/render/Resources.h"

// The parent centre's pictures, rendered from the toys themselves. Each is made once.
namespace Content::Parents::Pictures {

// The five bears side by side, about 5:2, on nothing.
Engine::SpritePtr Family();

// The tea party's activities, in a cover's shape.
Engine::SpritePtr TeaTime();
Engine::SpritePtr ObstacleCourse();
Engine::SpritePtr Restaurant();
Engine::SpritePtr BigTree();

// The drive's.
Engine::SpritePtr Packing();
Engine::SpritePtr OnTheRoad();
Engine::SpritePtr WindowGame();
Engine::SpritePtr GiantStatue();

// The house's.
Engine::SpritePtr BedroomBuilders();
Engine::SpritePtr SpinAndFind();
Engine::SpritePtr FloorIsLava();
Engine::SpritePtr MagicXylophone();

// The beach's.
Engine::SpritePtr OnTheSand();
Engine::SpritePtr Sandcastle();
Engine::SpritePtr RidingTheWaves();
Engine::SpritePtr TreasureHunt();

}  // namespace Content::Parents::Pictures
