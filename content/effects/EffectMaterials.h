#pragma once

#include "content/Content.h"
#include "engine/render/Material.h"

// The shaders of the effects. Each material is shared, and takes its colour from the renderer.
namespace Content::EffectMaterials {

// For VolumetricLiquid, on a closed mesh that is "_Height" tall and centred on its origin.
const MaterialPtr& Liquid();
// Shades a line as a round, glossy tube.
const MaterialPtr& Tube();
// The same with streaks of spray, which "_TextureOffset" scrolls along it.
const MaterialPtr& RunningWater();
// A level surface with light dancing on it.
const MaterialPtr& StillWater();
const MaterialPtr& SoapFilm();
// Three wavy wisps that rise up a card.
const MaterialPtr& Smell();
// Eyes and a mouth on a clear card. Set the renderer's "_Face" to one of HumanExpression.
const MaterialPtr& Face();

}  // namespace Content::EffectMaterials
