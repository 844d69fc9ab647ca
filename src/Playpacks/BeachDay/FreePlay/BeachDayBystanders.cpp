/*
 * Makes the figures around one figure laugh at it in a staggered row. PointAndLaugh chooses them
 * by distance at the time of the call, and the local Laugh checks each again when its turn comes,
 * since it may have been picked up or dropped meanwhile.
 */
#include "Playpacks/BeachDay/FreePlay/BeachDayBystanders.h"

#include "activity/voices/TokkelProvider.h"
#include "figures/Tokkel.h"
#include "foundation/extensions/ReactiveExtensions.h"
#include "input/touch/DragSettings.h"

namespace KanvoVesko::BeachDay::BeachDayBystanders {
namespace {

// Above the ground, as a jump or a drop leaves it.
constexpr float AirborneHeight = 0.1f;

void Laugh(Ref<Tokkel> bystander, Vec3 target) {
  if (!bystander || bystander->IsDragging()) return;
  const Ref<BrickConnectivity> brick = bystander->GetBrickConnectivity();
  // Tested before the height, or a figure on a high seat would be taken for one in the air and
  // never laugh.
  if (brick->HasHoleConnections()) return bystander->Laugh(true);
  const Ref<DragSettings> settings = bystander->GetDragSettings();
  const float ground = settings ? settings->minDragHeight : 0;
  // Over a minDragHeight of 0.5, a figure at 0.55 may turn and laugh, while one at 0.7 is skipped.
  if (bystander->Position().y > ground + AirborneHeight) return;
  bystander->TurnTo(target, {bystander, [bystander] { bystander->Laugh(true); }});
}

}  // namespace

void PointAndLaugh(Ref<Component> host, Ref<Tokkel> figure, float radius) {
  const auto provider = Tokkels::TokkelProvider::Instance();
  if (!host || !figure || !provider) return;
  const Vec3 target = figure->Position();
  std::vector<Ref<Tokkel>> bystanders;
  for (const Ref<Tokkel>& other : provider->AllTokkels()) {
    if (other && other != figure && Distance(other->Position(), target) <= radius) bystanders.push_back(other);
  }
  IEnumerableExtensions::SetInterval(bystanders, Interval, 0, 1).Subscribe(host, [target](Ref<Tokkel> bystander) {
    Laugh(bystander, target);
  });
}

}  // namespace KanvoVesko::BeachDay::BeachDayBystanders
