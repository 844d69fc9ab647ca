/*
 * Flips one frozen state and passes it to a list of elements gathered at creation, then announces
 * it to listeners. The player of the toy is the exception and is left, or set, free. Beside this
 * runs an idle wait that is restarted after each touch and ends in a prompt. Hop and prompt both
 * move the model from a rest pose recorded at start, so each stops a running hop before it begins.
 */
#include "Playpacks/AroundTheHouse/Backyard/MagicXylophone.h"

#include "Playpacks/AroundTheHouse/Backyard/MagicXylophoneTokkel.h"
#include "activity/props/Interactions.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/curves/Easing.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::AroundTheHouse {

using namespace Wenmoor::GameUtils;

void MagicXylophone::OnCreate() {
  HandAccessoryItem::OnCreate();
  freezables.clear();
  // Elements that do not implement IFreezable are dropped without a word.
  for (Ref<Component> element : freezableElements) {
    if (const Ref<IFreezable> freezable = element.As<IFreezable>()) freezables.push_back(freezable);
  }
}

void MagicXylophone::OnStart() {
  HandAccessoryItem::OnStart();
  // Read before any hop, since hops and RestGroup build on these values.
  if (group) {
    basePosition = group->LocalPosition();
    baseRotation = group->LocalEulerAngles();
  }
  ResetInternalTimeout();
}

void MagicXylophone::HandleTap(PointerEvent pointer) {
  HandAccessoryItem::HandleTap(pointer);
  Freeze();
  ResetInternalTimeout();
}

void MagicXylophone::HandleDragBegin(PointerEvent pointer) {
  HandAccessoryItem::HandleDragBegin(pointer);
  internalTimeoutCoroutine.Stop();
}

void MagicXylophone::HandleDragEnd(PointerEvent pointer) {
  HandAccessoryItem::HandleDragEnd(pointer);
  ResetInternalTimeout();
}

// Null while nothing is connected at the brick's holes, or when no backyard figure is among the
// parents.
Ref<MagicXylophoneTokkel> MagicXylophone::Holder() const {
  const Ref<BrickConnectivity> brick = GetBrickConnectivity();
  if (!brick->HasHoleConnections()) return nullptr;
  return GetNode()->GetInParent<MagicXylophoneTokkel>();
}

void MagicXylophone::Freeze() {
  isFrozen = !isFrozen;
  for (Ref<ParticleSystem> notes : soundParticles) {
    if (notes) notes->Play();
  }
  if (spartikle) spartikle->Play();
  if (!GetBrickConnectivity()->IsAttached()) Hop();

  const Ref<MagicXylophoneTokkel> holder = Holder();
  if (holder) holder->Laugh(true);
  for (Ref<IFreezable> freezable : freezables) {
    if (!freezable) continue;
    if (holder && freezable->transform() == holder->GetNode()) {
      // Whoever plays it is never frozen by it.
      if (holder->IsFrozen()) holder->Freeze(false);
      continue;
    }
    freezable->Freeze(isFrozen);
  }
  OnFreezeStateChanged.Invoke(isFrozen);
}

void MagicXylophone::Hop() {
  animateCoroutine.Stop();
  if (!group) return;
  const Vec3 axis{Random::Range(-2.f, -1.f), 0, Random::Range(1.f, 3.f) * Utils::SignedRandomValue()};
  animateCoroutine = StartRoutine(Utils::DoActionForDuration(
      HopDuration,
      {this,
       [this, axis](float t) {
         if (!group) return;
         const float u = Easing::Sinusoidal::In(t);
         // Offsets are added to the rest pose and not to the current one, so a hop cut short by
         // another leaves no drift.
         group->SetLocalPosition(basePosition + Up * Utils::Sin(Easing::Quadratic::Out(u), 1, 0.8f));
         group->SetLocalEulerAngles(baseRotation + axis * Utils::Sin(u, 1, 7));
       }},
      {this, &MagicXylophone::RestGroup}));
}

void MagicXylophone::RestGroup() {
  if (!group) return;
  group->SetLocalPosition(basePosition);
  group->SetLocalEulerAngles(baseRotation);
}

void MagicXylophone::HandleTimeout() {
  PlayPrompt();
  ResetInternalTimeout();
}

void MagicXylophone::PlayPrompt() {
  animateCoroutine.Stop();
  RestGroup();
  for (Ref<Effects::AbstractInteraction> interaction : timeoutInteractions) {
    if (interaction) interaction->Play();
  }
}

// The old wait is stopped first, so two prompts never run side by side.
void MagicXylophone::ResetInternalTimeout() {
  internalTimeoutCoroutine.Stop();
  internalTimeoutCoroutine = StartRoutine(IdleRoutine());
}

// The prompt restarts the wait, as HandleTimeout does.
Routine MagicXylophone::IdleRoutine() {
  // Calls PlayPrompt and not HandleTimeout, which would stop this very routine through
  // ResetInternalTimeout.
  while (true) {
    co_await WaitForSeconds(IdleTimeout);
    PlayPrompt();
  }
}

}  // namespace KanvoVesko::AroundTheHouse
