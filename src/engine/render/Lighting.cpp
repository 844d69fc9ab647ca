/*
 * Keeps a list of the enabled lighting components, and the one enabled last is what
 * Lighting::Current reads. Disabling takes a component out from wherever it stands, so the one
 * enabled before it takes over again. A fade rewrites the component's own lighting each frame, so
 * whoever reads Current sees it move.
 */
#include "engine/render/Lighting.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

// In the order they were enabled.
std::vector<Ref<SceneLighting>>& EnabledLightings() {
  static auto& lightings = *new std::vector<Ref<SceneLighting>>;
  return lightings;
}

}  // namespace

const Lighting& Lighting::Current() {
  static const Lighting defaults;
  return EnabledLightings().empty() ? defaults : EnabledLightings().back()->lighting;
}

Ref<SceneLighting> SceneLighting::Latest() { return EnabledLightings().empty() ? nullptr : EnabledLightings().back(); }

Lighting Lerp(const Lighting& from, const Lighting& to, float t) {
  Lighting result;
  // A field added to Lighting must join this list, or a blend gives its default.
  const auto blend = [&](auto... members) { ((result.*members = Lerp(from.*members, to.*members, t)), ...); };
  blend(&Lighting::toSun, &Lighting::sun, &Lighting::skyFill, &Lighting::groundFill, &Lighting::shadowStrength,
        &Lighting::shadowDistance, &Lighting::zenith, &Lighting::horizon, &Lighting::hazeStart, &Lighting::hazeEnd,
        &Lighting::outline, &Lighting::outlineWidth);
  return result;
}

void SceneLighting::FadeTo(const Lighting& goal, float seconds) {
  fade.Stop();
  if (GetNode()->IsActive()) {
    fade = StartRoutine(FadeRoutine(lighting, goal, seconds));
  } else {
    lighting = goal;
  }
}

Routine SceneLighting::FadeRoutine(Lighting from, Lighting to, float seconds) {
  // With zero seconds the body never runs, so nothing divides by zero and the goal is set at once.
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    lighting = Lerp(from, to, SmoothStep(0, 1, elapsed / seconds));
    co_await NextFrame();
  }
  lighting = to;
}

void SceneLighting::OnEnable() { EnabledLightings().push_back(this); }
void SceneLighting::OnDisable() { std::erase(EnabledLightings(), Ref<SceneLighting>(this)); }

}  // namespace Engine
