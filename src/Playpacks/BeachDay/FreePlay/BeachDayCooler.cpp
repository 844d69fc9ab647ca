/*
 * Opens the cool box's lid after a delay and refills the box whenever the lid opens. Spawning
 * hangs on the lid's event alone, so the timed opening and a later one take the same path. A treat
 * counts towards the total until its first drag or tap, which strikes it off the list and makes
 * room for a new one at the next opening.
 */
#include "Playpacks/BeachDay/FreePlay/BeachDayCooler.h"

#include "activity/props/TappableWindowOrDoor.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::BeachDay {

void BeachDayCooler::OnCreate() {
  if (lid) lid->onOpen.Add(this, &BeachDayCooler::HandleLidOpen);
}

void BeachDayCooler::OnStart() {
  StartRoutine(Utils::DoAfter(OpenDelay, {this, [this] {
                                            if (lid) lid->Open();
                                          }}));
}

void BeachDayCooler::OnDestroy() {
  if (lid) lid->onOpen.Remove(this, &BeachDayCooler::HandleLidOpen);
}

void BeachDayCooler::HandleLidOpen(Ref<Effects::TappableWindowOrDoor>) {
  std::erase_if(treats, [](const Ref<BeachDayHandAccessory>& treat) { return !treat; });
  // Tops up rather than replaces: with one treat left, one is added. The check on the templates
  // keeps an empty list from being drawn from.
  while (std::ssize(treats) < TreatCount && !treatTemplates.empty()) {
    const Template<BeachDayHandAccessory> chosen = RandomElement(treatTemplates);
    const bool isBanana = static_cast<bool>(chosen.Prototype()->Get<BeachDayBanana>());
    const Ref<Node> place = isBanana ? bananaSpawnPoint : spawnPoint;
    const Ref<BeachDayHandAccessory> treat = chosen.InstantiateDormant(GetNode());
    treat->GetNode()->SetPositionAndRotation(place->Position(), place->Rotation());
    // The spawn point gives the other two coordinates; only x is spread, from 0.3 to 0.62 in the
    // box's own space, so this has to follow the world placement.
    if (!isBanana) {
      const Vec3 local = treat->GetNode()->LocalPosition();
      treat->GetNode()->SetLocalPosition({Random::Range(TreatMinX, TreatMaxX), local.y, local.z});
    }
    treat->GetNode()->Wake();
    const Ref<TouchInput> input = treat->GetTouchInput();
    input->onDragBegin.Add(this, [this, treat](PointerEvent) { HandleTaken(treat); });
    input->onTap.Add(this, [this, treat](PointerEvent) { HandleTaken(treat); });
    treats.push_back(treat);
  }
}

void BeachDayCooler::HandleTaken(Ref<BeachDayHandAccessory> treat) {
  if (treat) RemoveTreat(treat);
}

void BeachDayCooler::RemoveTreat(Ref<BeachDayHandAccessory> treat) {
  const Ref<TouchInput> input = treat->GetTouchInput();
  input->onDragBegin.RemoveAllOf(this);
  input->onTap.RemoveAllOf(this);
  std::erase(treats, treat);
}

}  // namespace KanvoVesko::BeachDay
