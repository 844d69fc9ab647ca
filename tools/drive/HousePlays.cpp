/*
 * Plays the bedroom as a chain of nested coroutines, each of which yields once per app step. A
 * call that finds bricks in the room only clears them; a call that finds none reads the model off
 * the sign and places its bricks in list order. The first brick is aimed from the plinth, and the
 * others from where that first one came to rest. Reveal, Place and the waits in Hands throw a
 * Failure when something does not come about, which ends the whole play.
 */
#include "tools/drive/HousePlays.h"

#include "Playpacks/AroundTheHouse/Bedroom/BedroomInspiration.h"
#include "content/house/BedroomModels.h"
#include "engine/render/Renderer.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Hands.h"

namespace Drive::HousePlays {
namespace {

using namespace KanvoVesko;
using namespace KanvoVesko::AroundTheHouse;

std::string ItemOf(const Content::BrickKind& kind) { return "Content/" + Content::House::BedroomBrickName(kind); }

// The list scrolls to the item, if it is out of sight.
Moves Reveal(std::string item) {
  // Looks seven times with six drags between the looks, and gives the list half a second to settle
  // after each.
  for (int tries = 0; !Target(item).TryPressPoint(); ++tries) {
    if (tries == 6) throw Failure(item + " is not in the list");
    for (Moves drag = Hands::Drag("Tray/List", "0.2,0.91", 0.4f); drag.Next();) co_yield NextStep;
    for (Moves rest = Hands::Pause(0.5f); rest.Next();) co_yield NextStep;
  }
}

}  // namespace

Moves PlayBedroom(Bedroom bedroom) {
  // The run ends after the hoover, so building takes another call that finds the room empty.
  if (bedroom->BricksInScene().Count() > 0) {
    for (Moves tap = Hands::Tap("Hoover"); tap.Next();) co_yield NextStep;
    for (Moves rest = Hands::Pause(2); rest.Next();) co_yield NextStep;
    co_return;
  }
  const Content::BrickModel model = ModelOnSign(bedroom);
  std::optional<Vec3> firstPivot;
  for (const Content::PlacedBrick& placed : model) {
    // Measured from the first brick's real position, so an error in its seat is not repeated as a
    // gap between bricks. With the first at x 10 and offsets 1 and 3, this one goes to x 12.
    const Vec3 pivot = firstPivot ? *firstPivot + placed.Offset() - model.front().Offset() : PivotOf(bedroom, placed);
    for (Moves place = Place(bedroom, placed.kind, pivot); place.Next();) co_yield NextStep;
    // Relies on Place leaving its brick as the last item.
    if (!firstPivot) firstPivot = bedroom->BricksInScene().Items().back()->Position();
  }
  for (Moves rest = Hands::Pause(3); rest.Next();) co_yield NextStep;
}

Content::BrickModel ModelOnSign(Bedroom bedroom) {
  const SpritePtr shown = bedroom->inspirationSign->signRenderer->sprite;
  for (const BedroomSceneController::BuildStacks& stacks : bedroom->BlueprintBuildDataRandomized()) {
    if (stacks.GetInspirationSprite() != shown) continue;
    const std::string stack = stacks.GetStackTemplate(0).Name();
    for (const Content::House::BedroomModel& model : Content::House::BedroomModels()) {
      // The "Stack" after the name keeps a model called Car from answering to CarpetStack.
      if (stack.starts_with(model.name + "Stack")) return model.bricks;
    }
  }
  throw Failure("no model on the sign");
}

Vec3 PivotOf(Bedroom bedroom, const Content::PlacedBrick& placed) {
  const Ref<BrickConnectivity> plinth = bedroom->plinth;
  // The first peg's centre, moved back by half a stud along x and z. The offsets count from this
  // corner.
  const Vec3 corner = plinth->pegs.at(0)->Position() - Vec3{1, 0, 1} * Content::StudPitch / 2;
  Vec3 pivot = corner + placed.Offset();
  // Overwrites the z of both corner and offset, so only x and y come from the model.
  pivot.z = plinth->Position().z;
  return pivot;
}

Moves Place(Bedroom bedroom, Content::BrickKind kind, Vec3 pivot) {
  const Vec3 middle = Up * kind.size.height / 2;
  Vec3 aim = pivot;
  for (Moves reveal = Reveal(ItemOf(kind)); reveal.Next();) co_yield NextStep;
  // Counted before the drag, as the wait below tells the new brick only by the count going up.
  const int before = bedroom->BricksInScene().Count();
  for (Moves drag = Hands::Drag(ItemOf(kind), aim + middle, Finger::DragSeconds); drag.Next();) co_yield NextStep;
  const auto added = [=] { return bedroom->BricksInScene().Count() > before; };
  for (Moves wait = Hands::WaitUntil(added, 0.5f, "brick out of the list"); wait.Next();) co_yield NextStep;
  const Ref<BaseDraggableBrick> brick = bedroom->BricksInScene().Items().back();
  const auto settled = [=] { return !brick->IsDragging() && brick->GetBrickConnectivity()->IsAttached(); };
  for (Moves wait = Hands::WaitUntil(settled, 1, "brick clicked in"); wait.Next();) co_yield NextStep;
  for (int tries = 0;; ++tries) {
    const Vec3 off = brick->Position() - pivot;
    if (std::abs(off.x) < Content::StudPitch / 2 && std::abs(off.z) < Content::StudPitch / 2) co_return;
    if (tries == 5) throw Failure(Content::House::BedroomBrickName(kind) + " never clicked in where it belongs");
    // Measured from the last aim, not from the pivot, so corrections do not pile up. If pivot and
    // aim are at x 10 and the brick lands at 11, the next aim is 9. Height is left out.
    const Vec3 fellBeside = brick->Position() - aim;
    aim = pivot - Vec3{fellBeside.x, 0, fellBeside.z};
    // Up out of its place first, as a short drag would be none at all.
    const Vec2 start = Target(brick->Position() + middle).Middle();
    for (Moves drag = Hands::Stroke({start, start + Vec2{0, -100}, aim + middle}, 0.25f); drag.Next();)
      co_yield NextStep;
    for (Moves wait = Hands::WaitUntil(settled, 1, "brick clicked in"); wait.Next();) co_yield NextStep;
  }
}

}  // namespace Drive::HousePlays
