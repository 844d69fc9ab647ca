#pragma once

#include "content/common/Carousel.h"

// What the house's four activity scenes share.
namespace Content::House {

// In the carousel the master scene gives an activity its camera, its light and the country round it. Played alone,
// `./play --scene SCN_AroundTheHouse_Bedroom`, the activity brings its own: a lamp-lit room indoors, the sunny
// countryside outdoors.
void AddViewWhenAlone(Ref<Node> root, const CarouselActivity& activity);

// The light an activity fades the master's to: the rooms' lamps indoors, the sun outdoors.
Lighting LightingOf(bool indoors);

}  // namespace Content::House
