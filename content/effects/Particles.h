#pragma once

#include "content/Content.h"
#include "content/Palette.h"
#include "engine/particles/ParticleSystem.h"

// Ready-made emitters. Each adds a child of `parent` that waits for Play. Scale its node to size the effect, and change
// any field to taste.
namespace Content::Particles {

// Stars that pop out and twinkle away, about 2 across: something went right.
Ref<ParticleSystem> AddSparkleBurst(Ref<Node> parent, Vec3 position = {}, Color color = Palette::Yellow);
// A steady twinkle round something special, until Stop.
Ref<ParticleSystem> AddTwinkle(Ref<Node> parent, Vec3 position = {}, float radius = 0.6f,
                               Color color = Palette::Yellow);
// A ring of round clouds, about 2 across: something came, went or landed.
Ref<ParticleSystem> AddPuff(Ref<Node> parent, Vec3 position = {}, Color color = Palette::White);
// A splash of drops, about 1 high.
Ref<ParticleSystem> AddDroplets(Ref<Node> parent, Vec3 position = {}, Color color = Palette::Water);
// A cannon of paper in the toy colours, reaching about 4 along `direction`, until Stop.
Ref<ParticleSystem> AddConfetti(Ref<Node> parent, Vec3 position = {}, Vec3 direction = Up);
// The same paper drifting down from a line along x, until Stop.
Ref<ParticleSystem> AddConfettiRain(Ref<Node> parent, Vec3 position = {}, float width = 10);

// For the template of a one-shot effect: it plays as it appears, and then destroys `root`.
//   Template<Node> poof("Poof", [](Ref<Node> root) { Particles::AddPuff(root), Particles::PlayOnce(root); });
void PlayOnce(Ref<Node> root);

// What a brick flicked out of the scene leaves: a puff where it went, made upside down as the brick's rotation is
// given, and stars along its way, as a child of the brick.
Template<Node> FlickPoof();
Template<Node> FlickTrail();

}  // namespace Content::Particles
