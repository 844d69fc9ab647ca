#pragma once

#include "activity/props/Interactions.h"
#include "activity/sound/AudioPlayer.h"
#include "content/Content.h"
#include "input/touch/TouchInput.h"

// How a prop answers a tap.
//
//   auto body = pot->AddChild("Body");
//   AddModel(body, Models::Tulip());
//   PlayOnTap(MakeTappable(pot, {1, 1, 1}), {AddHop(body), AddSquish(body)}, "sfx_hop");
namespace Content {

Ref<AudioPlayer> AddSound(Ref<Node> node, std::string id);

// For a node that has its collider already. It takes taps and no drags.
Ref<TouchInput> AddTapInput(Ref<Node> node);
// The same with a box of that size, standing on the node's origin.
Ref<TouchInput> MakeTappable(Ref<Node> node, Vec3 size);

// These move `body`, which must rest at no offset, no rotation and unit scale. A hop, a squish and a punch can share
// one.
Ref<HopInteraction> AddHop(Ref<Node> body, float height = 0.5f);
Ref<SquishInteraction> AddSquish(Ref<Node> body);
Ref<PunchRotationInteraction> AddPunch(Ref<Node> body, Vec3 degrees = {0, 0, 16});
Ref<WobbleInteraction> AddWobble(Ref<Node> body);
Ref<ParticleInteraction> AddSparkles(Ref<Node> parent, Vec3 position = {});

void PlayOnTap(Ref<TouchInput> input, const std::vector<Ref<AbstractInteraction>>& reactions, std::string sound = {});

// Makes an unturned node rock on its foot when it is tapped.
Ref<TapWobble> AddTapWobble(Ref<Node> node, Vec3 size, std::string sound = "sfx_wobble");

}  // namespace Content
