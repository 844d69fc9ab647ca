#pragma once

#include "activity/scenery/BlobShadows.h"
#include "activity/scenery/ScrollingBackground.h"
#include "activity/scenery/TappableSky.h"
#include "content/Content.h"

// The tappable sky, endless hedgerows and blob shadows. Sizes are diameters.
namespace Content {

enum class SunKind { Fixed, TravelsWithCamera };
Ref<ImmobileSun> AddSun(Ref<Node> parent, Vec3 position, float size = 4, SunKind kind = SunKind::TravelsWithCamera);
Ref<SpriteMoon2022> AddMoon(Ref<Node> parent, Vec3 position, float size = 3);
Ref<Cloud2022> AddRainCloud(Ref<Node> parent, Vec3 position, float size = 4);

// Trees, bushes and fence that pass from right to left through `center`, over a `span` of up to 90.
Ref<ScrollingBackgroundController> AddScrollingHedgerow(Ref<Node> parent, Vec3 center, float span, float speed);

// A sibling of the caster, for things that cast no real shadow or stand on what takes none.
Ref<ScalingShadow> AddScalingShadow(Ref<Node> caster, float size);
Ref<Shadow> AddShrinkingShadow(Ref<Node> caster, float size);

}  // namespace Content
