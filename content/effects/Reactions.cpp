/*
 * Fits nodes with the components that answer a tap and wires them together. MakeTappable or
 * AddTapInput supplies the input, the Add functions put interactions on a body, and PlayOnTap
 * connects the input's onTap to their Play and to a sound.
 */
#include "content/effects/Reactions.h"

#include "content/SceneLayers.h"
#include "content/effects/Particles.h"
#include "engine/physics/Collider.h"

namespace Content {

Ref<AudioPlayer> AddSound(Ref<Node> node, std::string id) {
  const auto player = node->Add<AudioPlayer>();
  player->oneshotSFX = std::move(id);
  return player;
}

// Leaves layer and collider as they are, unlike MakeTappable, which sets both first.
Ref<TouchInput> AddTapInput(Ref<Node> node) {
  const auto input = node->Add<TouchInput>();
  input->isDraggable = false;
  return input;
}

Ref<TouchInput> MakeTappable(Ref<Node> node, Vec3 size) {
  node->SetLayer(SceneLayers::Props);
  const auto box = node->Add<BoxCollider>();
  box->size = size;
  // Raises the box by half its height: one 2 high gets its centre at 1 and reaches from 0 to 2.
  box->center = Up * size.y / 2;
  return AddTapInput(node);
}

Ref<HopInteraction> AddHop(Ref<Node> body, float height) {
  const auto hop = body->Add<HopInteraction>();
  hop->hopMultiplier = height;
  hop->duration = 0.4f;
  return hop;
}

Ref<SquishInteraction> AddSquish(Ref<Node> body) {
  const auto squish = body->Add<SquishInteraction>();
  // Begins and ends at 0, so the body returns to its rest shape. The swings between shrink from
  // -0.2 over 0.18 to -0.06.
  squish->squishCurve = {{0, 0}, {0.18f, -0.2f}, {0.5f, 0.18f}, {0.78f, -0.06f}, {1, 0}};
  return squish;
}

Ref<PunchRotationInteraction> AddPunch(Ref<Node> body, Vec3 degrees) {
  const auto punch = body->Add<PunchRotationInteraction>();
  punch->rotation = degrees;
  return punch;
}

Ref<WobbleInteraction> AddWobble(Ref<Node> body) { return body->Add<WobbleInteraction>(); }

Ref<ParticleInteraction> AddSparkles(Ref<Node> parent, Vec3 position) {
  const auto sparkles = parent->Add<ParticleInteraction>();
  sparkles->particleSystems = {Particles::AddSparkleBurst(parent, position)};
  return sparkles;
}

void PlayOnTap(Ref<TouchInput> input, const std::vector<Ref<AbstractInteraction>>& reactions, std::string sound) {
  for (Ref<AbstractInteraction> reaction : reactions) input->onTap.Wire(reaction, &AbstractInteraction::Play);
  // An empty id adds no player. Otherwise each call puts another AudioPlayer on the input's node.
  if (!sound.empty()) input->onTap.Wire(AddSound(input->GetNode(), std::move(sound)), &AudioPlayer::PlayAudio3D);
}

Ref<TapWobble> AddTapWobble(Ref<Node> node, Vec3 size, std::string sound) {
  // The list of reactions is empty because only the sound is wired here. TapWobble is added once
  // the collider and the input are in place.
  PlayOnTap(MakeTappable(node, size), {}, std::move(sound));
  return node->Add<TapWobble>();
}

}  // namespace Content
